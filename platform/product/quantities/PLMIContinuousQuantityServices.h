#pragma once

#include "NUQIValue.h"

/// The quantity of a product reference that is measured rather than counted. Every operation gives E_FAIL until the
/// reference has a magnitude.
class PLMIContinuousQuantityServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIContinuousQuantityServices);

 public:
  enum class ContinuousMagnitude { Length = 0, Area = 1, Volume = 2, Mass = 3 };

  virtual HRESULT GetMagnitudeType(ContinuousMagnitude& magnitude) const = 0;

  /// `quantity` receives one reference.
  virtual HRESULT GetQuantity(NUQIValue*& quantity) const = 0;
  virtual HRESULT GetQuantity(double& quantity) const = 0;
  virtual HRESULT SetQuantity(NUQIValue* quantity) = 0;
  virtual HRESULT SetQuantity(double quantity) = 0;
};

using PLMIContinuousQuantityServices_var = NUQHandle<PLMIContinuousQuantityServices>;
