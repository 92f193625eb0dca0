#pragma once

#include "NUQIPLMNavReference.h"

/// Leads from a product instance to the two references that it joins. Each is handed out with one reference; E_FAIL,
/// with null, when the instance is deleted or that reference is not loaded.
class NUQIPLMNavInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavInstance);

 public:
  virtual HRESULT GetFather(NUQIPLMNavReference*& father) const = 0;
  virtual HRESULT GetReferenceInstanceOf(NUQIPLMNavReference*& reference) const = 0;

  /// Appends its occurrence under each of its father's related occurrences.
  virtual HRESULT ListRelatedOccurrences(const NUQBaseUnknown* context,
                                         NUQListPtrNUQIPLMNavOccurrence& occurrences) const = 0;
  /// Its occurrence directly under `father`; E_FAIL when that is no occurrence of the reference that aggregates it.
  virtual HRESULT GetFirstLevelOccurrence(const NUQIPLMNavOccurrence* father,
                                          NUQIPLMNavOccurrence*& occurrence) const = 0;
};

using NUQIPLMNavInstance_var = NUQHandle<NUQIPLMNavInstance>;
using NUQNavInstanceSR = NUQOmxSR<NUQIPLMNavInstance>;
