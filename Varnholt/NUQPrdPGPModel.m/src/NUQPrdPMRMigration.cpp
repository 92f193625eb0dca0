/*
 * Writes reposition data for migration straight to its relations, without the frozen, legacy-model
 * and ancestor checks that NUQPrdPMRTargetBaseImpl makes before it writes. A position sits on the
 * relation from the path's first instance to the rest; repositionability is the relation itself,
 * from the first instance's father to the whole path. Callers must therefore have settled
 * beforehand that the path may be changed.
 */
#include "NUQPrdPMRMigration.h"

#include <tuple>

#include "NUQPrdAttributesServices.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"

namespace PMR::internals {
namespace {

template <class Position>
HRESULT AddOverload(const NUQOmxList<NUQIPLMComponent>& path, const Position& position) {
  // A position needs an owner and at least one element below it: for a path a, b, c the relation
  // goes from a to b, c.
  if (path.Size() < 2) return E_INVALIDARG;
  NUQBaseUnknown* owner = path.First().Get();
  const NUQObjectSpan pointed = NUQObjectSpan(path).From(1);
  std::unique_ptr<PLMLinkFacade> found;
  if (FAILED(NUQPrdSRServices::FindSR(owner, pointed, NUQPrdPGPConstants::SR_ON_INST_PMR_ROLE, found))) return E_FAIL;
  // Remembered so that a failed write removes only a relation made here and leaves an existing one
  // alone.
  const bool isNew = !found;
  const PLMLinkFacade relation =
      found ? *found : NUQPrdSRServices::CreateSR(owner, pointed, NUQPrdPGPConstants::SR_ON_INST_PMR_PATH);
  if (!relation) return E_FAIL;
  const HRESULT result = NUQPrdAttributesServices::WritePMRMatrix_NoTouch(PLMLinkFacade(relation), position);
  // A relation without a matrix would fail every later read of the occurrence.
  if (FAILED(result) && isNew) std::ignore = relation.Break();  // the write's failure is the one to report
  return result;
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
  // Repeating the call finds the first call's relation and adds no second one.
  const PLMLinkFacade relation = NUQPrdSRServices::GetOrCreateSR(
      father.Get(), path, NUQPrdPGPConstants::SR_ON_REF_PMR_ROLE, NUQPrdPGPConstants::SR_ON_REF_PMR_PATH);
  return relation ? S_OK : E_FAIL;
}

}  // namespace PMR::internals
