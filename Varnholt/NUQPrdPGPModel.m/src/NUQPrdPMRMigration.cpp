#include "NUQPrdPMRMigration.h"

#include "NUQPrdAttributesServices.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"

namespace PMR::internals {
namespace {

template <class Position>
HRESULT AddOverload(const NUQOmxList<NUQIPLMComponent>& path, const Position& position) {
  if (path.Size() < 2) return E_INVALIDARG;
  PLMLinkFacade relation =
      NUQPrdSRServices::GetOrCreateSR(path.First().Get(), NUQObjectSpan(path).From(1),
                                      NUQPrdPGPConstants::SR_ON_INST_PMR_ROLE, NUQPrdPGPConstants::SR_ON_INST_PMR_PATH);
  return relation ? NUQPrdAttributesServices::WritePMRMatrix_NoTouch(std::move(relation), position) : E_FAIL;
}

}  // namespace

HRESULT AddOverloadForMigration_unsafe(const NUQOmxList<NUQIPLMComponent>& path,
                                       const NUQFLPValidTransfoMatrix& position) {
  return AddOverload(path, position);
}

HRESULT AddOverloadForMigration_unsafe(const NUQOmxList<NUQIPLMComponent>& path,
                                       const NUQMathTransformation& position) {
  return AddOverload(path, position);
}

HRESULT AddRepositionabilityForMigration_unsafe(const NUQOmxList<NUQIPLMComponent>& path) {
  if (path.IsEmpty()) return E_INVALIDARG;
  const NUQNavReferenceSR father = FatherOf(path.First());
  if (!father) return E_FAIL;
  const PLMLinkFacade relation = NUQPrdSRServices::GetOrCreateSR(
      father.Get(), path, NUQPrdPGPConstants::SR_ON_REF_PMR_ROLE, NUQPrdPGPConstants::SR_ON_REF_PMR_PATH);
  return relation ? S_OK : E_FAIL;
}

}  // namespace PMR::internals
