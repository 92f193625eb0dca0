#include "PLMContinuousQuantityServicesAdapter.h"

#include "NUQEntity.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMTypeNames.h"

using Adapter = PLMContinuousQuantityServicesAdapter;

constinit const std::array<Adapter::MagnitudeExtension, 4> Adapter::kMagnitudeExtensions{{
    {ContinuousMagnitude::Length, NUQTypeName::kLengthExtension},
    {ContinuousMagnitude::Area, NUQTypeName::kAreaExtension},
    {ContinuousMagnitude::Volume, NUQTypeName::kVolumeExtension},
    {ContinuousMagnitude::Mass, NUQTypeName::kMassExtension},
}};

const Adapter::MagnitudeExtension* Adapter::FindCarried() const {
  for (const MagnitudeExtension& candidate : kMagnitudeExtensions) {
    if (NUQEntity::Of(this).FindExtension(candidate.typeName)) return &candidate;
  }
  return nullptr;
}

HRESULT Adapter::RetrieveContinuousExtension(NUQIPLMClientCoreExtension_var& extension) const {
  const MagnitudeExtension* carried = FindCarried();
  extension = carried ? NUQEntity::Of(this).FindExtension(carried->typeName) : nullptr;
  return extension ? S_OK : E_FAIL;
}

HRESULT Adapter::GetMagnitudeType(ContinuousMagnitude& magnitude) const {
  const MagnitudeExtension* carried = FindCarried();
  if (!carried) return E_FAIL;
  magnitude = carried->magnitude;
  return S_OK;
}

HRESULT Adapter::GetQuantity(double& quantity) const {
  NUQIPLMClientCoreExtension_var extension;
  NUQ_RETURN_IF_FAILED(RetrieveContinuousExtension(extension));
  const NUQPLMClientCoreAttrMgr attributes(extension.Get(), GetModelerKey());
  return attributes.IsValuated(NUQAttr::kQuantity) == S_OK ? attributes.GetDouble(NUQAttr::kQuantity, quantity)
                                                           : E_FAIL;
}

HRESULT Adapter::SetQuantity(double quantity) {
  NUQIPLMClientCoreExtension_var extension;
  NUQ_RETURN_IF_FAILED(RetrieveContinuousExtension(extension));
  return NUQPLMClientCoreAttrMgr(extension.Get(), GetModelerKey()).SetDouble(NUQAttr::kQuantity, quantity);
}
