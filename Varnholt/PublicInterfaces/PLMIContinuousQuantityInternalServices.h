#pragma once

#include "NUQTie.h"
#include "PLMIContinuousQuantityServices.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_PLMIContinuousQuantityInternalServices;

/// Declares what a product reference is measured in.
class VARNHOLT_EXPORT PLMIContinuousQuantityInternalServices : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(PLMIContinuousQuantityInternalServices);

 public:
  /// S_OK when the reference carries the extension of that magnitude afterwards; E_FAIL when it has another one, or
  /// none can be made.
  virtual HRESULT SetMagnitudeType(PLMIContinuousQuantityServices::ContinuousMagnitude magnitude) = 0;
};

using PLMIContinuousQuantityInternalServices_var = NUQHandle<PLMIContinuousQuantityInternalServices>;

template <class Implementation>
class TIEPLMIContinuousQuantityInternalServices
    : public NUQTie<PLMIContinuousQuantityInternalServices, Implementation> {
 public:
  HRESULT SetMagnitudeType(PLMIContinuousQuantityServices::ContinuousMagnitude magnitude) override {
    return this->Target().SetMagnitudeType(magnitude);
  }
};
