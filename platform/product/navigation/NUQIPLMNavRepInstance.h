#pragma once

#include "NUQIPLMNavReference.h"
#include "NUQIPLMNavRepOccurrence.h"
#include "NUQIPLMNavRepReference.h"

/// Leads from a representation instance to the two references that it joins. Each is handed out with one reference;
/// E_FAIL, with null, when the instance is deleted or that reference is not loaded.
class NUQIPLMNavRepInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavRepInstance);

 public:
  virtual HRESULT GetFather(NUQIPLMNavReference*& father) const = 0;
  virtual HRESULT GetRepReferenceInstanceOf(NUQIPLMNavRepReference*& reference) const = 0;

  /// Appends its occurrence under each of its father's related occurrences.
  virtual HRESULT ListRelatedRepOccurrences(const NUQBaseUnknown* context,
                                            NUQListPtrNUQIPLMNavRepOccurrence& occurrences) const = 0;
};

using NUQIPLMNavRepInstance_var = NUQHandle<NUQIPLMNavRepInstance>;
using NUQNavRepInstanceSR = NUQOmxSR<NUQIPLMNavRepInstance>;
