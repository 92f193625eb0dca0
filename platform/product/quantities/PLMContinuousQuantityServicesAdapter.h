#pragma once

#include "NUQIPLMClientCoreExtension.h"
#include "NUQPsiPrdModelerKeyRegistration.h"
#include "PLMIContinuousQuantityServices.h"

/// Keeps the magnitude of the extended reference as one extension, and its quantity as a number in that extension.
class PLMContinuousQuantityServicesAdapter : public PLMIContinuousQuantityServices {
 public:
  using PLMIContinuousQuantityServices::GetQuantity;
  using PLMIContinuousQuantityServices::SetQuantity;

  HRESULT GetMagnitudeType(ContinuousMagnitude& magnitude) const override;
  HRESULT GetQuantity(double& quantity) const override;
  HRESULT SetQuantity(double quantity) override;

 protected:
  struct MagnitudeExtension {
    ContinuousMagnitude magnitude;
    std::string_view typeName;
  };
  static const std::array<MagnitudeExtension, 4> kMagnitudeExtensions;

  virtual NUQModelerKey GetModelerKey() const = 0;

  /// E_FAIL, with null, when the reference has no magnitude.
  HRESULT RetrieveContinuousExtension(NUQIPLMClientCoreExtension_var& extension) const;

 private:
  const MagnitudeExtension* FindCarried() const;
};
