#include <algorithm>

#include "NUQIInstanceExtension.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPrdExtensionServices.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMContinuousQuantityServicesAdapter.h"
#include "PLMIContinuousQuantityInternalServices.h"

/// The magnitude and the quantity of a product reference.
class PLMEContinuousQuantityServicesOnWEQRef final : public NUQPrdWithModelerKey<PLMContinuousQuantityServicesAdapter> {
  NUQ_DECLARE_CLASS;

 public:
  using PLMContinuousQuantityServicesAdapter::GetQuantity;
  using PLMContinuousQuantityServicesAdapter::SetQuantity;

  HRESULT GetQuantity(NUQIValue*& quantity) const override {
    const NUQIInstanceExtension_var attributes = QuantityAttributes();
    if (!attributes) return E_FAIL;
    quantity = attributes->GetValue(NUQAttr::kQuantity).Detach();
    return quantity ? S_OK : E_FAIL;
  }

  HRESULT SetQuantity(NUQIValue* quantity) override {
    const NUQIInstanceExtension_var attributes = QuantityAttributes();
    return attributes ? attributes->SetValue(NUQAttr::kQuantity, quantity) : E_FAIL;
  }

  HRESULT SetMagnitudeType(ContinuousMagnitude magnitude) {
    return IsMagnitudeCompatible(magnitude) && GetOrCreateQuantityExtension(magnitude) ? S_OK : E_FAIL;
  }

 private:
  NUQIInstanceExtension_var QuantityAttributes() const {
    NUQIPLMClientCoreExtension_var extension;
    return SUCCEEDED(RetrieveContinuousExtension(extension)) ? extension : nullptr;
  }

  bool IsMagnitudeCompatible(ContinuousMagnitude magnitude) const {
    return std::none_of(kMagnitudeExtensions.begin(), kMagnitudeExtensions.end(), [&](const MagnitudeExtension& other) {
      NUQOmxSR<NUQBaseUnknown> extension;
      // An absent extension leaves the handle null, which the next line tests.
      std::ignore = NUQPrdExtensionServices::TryGetExtension(this, NUQPLMTypeH(other.typeName), extension);
      return extension && other.magnitude != magnitude;
    });
  }

  NUQIPLMClientCoreExtension_var GetOrCreateQuantityExtension(ContinuousMagnitude magnitude) {
    NUQBaseUnknown_var extension;
    for (const MagnitudeExtension& candidate : kMagnitudeExtensions) {
      if (candidate.magnitude != magnitude) continue;
      // An extension that cannot be made leaves the handle null, which the caller tests.
      std::ignore = NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(this, candidate.typeName, extension);
    }
    return extension;
  }
};
NUQ_DEFINE_EXTENSION(PLMEContinuousQuantityServicesOnWEQRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(PLMIContinuousQuantityServices, PLMEContinuousQuantityServicesOnWEQRef);
NUQ_BIND_TIE(PLMIContinuousQuantityInternalServices, PLMEContinuousQuantityServicesOnWEQRef);
