#pragma once

#include "NUQIValue.h"
#include "NUQTie.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrdContinuousQuantityInternalSpec;

/// Guards the attributes of a continuous-quantity instance against knowledge writes.
class VARNHOLT_EXPORT NUQIPrdContinuousQuantityInternalSpec : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdContinuousQuantityInternalSpec);

 public:
  /// S_OK lets the write through; a failure refuses it.
  virtual HRESULT CheckValuation(const NUQUnicodeString& attribute, const NUQIValue_var& value) = 0;
};

using NUQIPrdContinuousQuantityInternalSpec_var = NUQHandle<NUQIPrdContinuousQuantityInternalSpec>;

template <class Implementation>
class TIENUQIPrdContinuousQuantityInternalSpec : public NUQTie<NUQIPrdContinuousQuantityInternalSpec, Implementation> {
 public:
  HRESULT CheckValuation(const NUQUnicodeString& attribute, const NUQIValue_var& value) override {
    return this->Target().CheckValuation(attribute, value);
  }
};
