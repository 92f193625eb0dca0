#pragma once

#include "NUQIPLMNavOccurrence.h"

class NUQIPLMNavRepInstance;

/// A representation instance under an occurrence. It answers as `NUQIPLMNavOccurrence` does.
class NUQIPLMNavRepOccurrence : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavRepOccurrence);

 public:
  virtual HRESULT GetFather(NUQIPLMNavOccurrence*& father) const = 0;
  virtual HRESULT GetRelatedRepInstance(NUQIPLMNavRepInstance*& repInstance) const = 0;
};
using NUQIPLMNavRepOccurrence_var = NUQHandle<NUQIPLMNavRepOccurrence>;
using NUQListPtrNUQIPLMNavRepOccurrence = NUQListPtr<NUQIPLMNavRepOccurrence>;
