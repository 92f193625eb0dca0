#pragma once

#include "NUQHandle.h"

class NUQIPLMNavInstance;
class NUQIPLMNavReference;

/// A root reference, or a product instance at one place of its expanded tree. Pointers that are handed out carry one
/// reference; where there is nothing to give they are null and the answer is E_FAIL.
class NUQIPLMNavOccurrence : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavOccurrence);

 public:
  /// A root has neither father nor instance.
  virtual HRESULT GetFather(NUQIPLMNavOccurrence*& father) const = 0;
  virtual HRESULT GetRelatedInstance(NUQIPLMNavInstance*& instance) const = 0;
  virtual HRESULT GetRelatedReference(NUQIPLMNavReference*& reference) const = 0;
};
using NUQIPLMNavOccurrence_var = NUQHandle<NUQIPLMNavOccurrence>;
using NUQListPtrNUQIPLMNavOccurrence = NUQListPtr<NUQIPLMNavOccurrence>;
