/*
 * Stores a position matrix as one list attribute in a block on a semantic relation, and removes
 * the graphic property relations of an instance. Stored lengths are in metres while
 * NUQMathTransformation works in millimetres, so the translation is scaled on the way in and out.
 * Both NoTouch overloads end in WriteCoefficients; WritePMRMatrix adds the update stamp of the
 * owner.
 */
#include "NUQPrdAttributesServices.h"

#include "NUQDiagnostics.h"
#include "NUQIPCCSRAttributes.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"

namespace {

using Coefficients = NUQMathTransformation::Coefficients;

constexpr double kMetresPerMillimetre = 0.001;
constexpr double kMillimetresPerMetre = 1000;

const NUQPLMTypeH& PositionBlockType() {
  static const NUQPLMTypeH type(NUQPrdPGPConstants::EXT_PMR, NUQPLMRepositoryName_Null);
  return type;
}

Coefficients ScaleTranslation(Coefficients coefficients, double factor) {
  // The translation is the last three coefficients; the others carry no length and stay as they
  // are. A shift of 250 mm is stored as 0.25 and read back as 250.
  std::for_each(coefficients.end() - 3, coefficients.end(), [&](double& length) { length *= factor; });
  return coefficients;
}

HRESULT WriteCoefficients(const PLMLinkFacade& relation, const Coefficients& coefficients) {
  if (!relation.GetPointingObject()) return E_FAIL;
  NUQIPCCSRAttributes_var attributes;
  NUQ_RETURN_IF_FAILED(NUQIPCCSRAttributes::Bind(relation, attributes));

  NUQOmxKeyValueBlock block;
  NUQOmxAny::List values(coefficients.begin(), coefficients.end());
  NUQ_RETURN_IF_FAILED(block.SetValue(NUQPrdPGPConstants::ATTR_PMR, NUQOmxAny::CreateList(std::move(values))));
  return attributes->SetBlock(PositionBlockType(), std::move(block));
}

HRESULT RemovePGPSR(const PLMLinkFacade& relation) {
  NUQOmxList<NUQBaseUnknown> pointed;
  // A failure here is logged but does not stop the removal. The elements are read before the
  // relation is broken because the event below needs the last of them.
  if (const HRESULT result = relation.GetTargetComponents(pointed); FAILED(result)) {
    NUQOmx::LogError(NUQSeverity::DamagedData, "PRD_RemoveAllPGPSRs_BadSR1",
                     "GetTargetComponents returned" + std::to_string(static_cast<std::int32_t>(result)));
  }
  NUQ_RETURN_IF_FAILED(relation.Break());
  if (pointed.IsEmpty()) return S_OK;
  // A failed announcement is returned to the caller, although the relation is already broken, and
  // so ends the loop in RemoveAllPGPSRs.
  return NUQPLMCommonPrivateEventServices(kProductEventChannel)
      .LogPLMEvent(pointed.Last().Get(), NUQPLMModelerEventActionType::ModifyGraphicProperties);
}

}  // namespace

HRESULT NUQPrdAttributesServices::WritePMRMatrix(PLMLinkFacade&& relation, const NUQFLPValidTransfoMatrix& position) {
  // The owner is taken before the relation is moved away. It can be dereferenced below because
  // WriteCoefficients fails for a relation without a pointing object.
  const NUQBaseUnknown_var owner = relation.GetPointingObject();
  NUQ_RETURN_IF_FAILED(WritePMRMatrix_NoTouch(std::move(relation), position));
  return NUQPrdChangeUpdateStamp(*owner);
}

HRESULT NUQPrdAttributesServices::WritePMRMatrix_NoTouch(PLMLinkFacade&& relation,
                                                         const NUQFLPValidTransfoMatrix& position) {
  // The coefficients are requested in metres, so they need no scaling.
  return WriteCoefficients(relation, position.Coeffs(NUQFLP_InMeters, NUQFLP_RowMajorOrder));
}

HRESULT NUQPrdAttributesServices::WritePMRMatrix_NoTouch(PLMLinkFacade&& relation,
                                                         const NUQMathTransformation& position) {
  return WriteCoefficients(relation, ScaleTranslation(position.GetCoefficients(), kMetresPerMillimetre));
}

HRESULT NUQPrdAttributesServices::ReadPMRMatrix(const PLMLinkFacade& relation, NUQMathTransformation& position) {
  NUQIPCCSRAttributes_var attributes;
  NUQ_RETURN_IF_FAILED(NUQIPCCSRAttributes::Bind(relation, attributes));
  NUQOmxKeyValueBlock block;
  NUQ_RETURN_IF_FAILED(attributes->GetBlock(PositionBlockType(), block));

  Coefficients coefficients;
  const NUQOmxAny* stored = block.Find(NUQPrdPGPConstants::ATTR_PMR);
  // A shorter list is refused; surplus items in a longer one are ignored.
  if (!stored || stored->Size() < std::ssize(coefficients)) return E_FAIL;
  for (int index = 0; index < std::ssize(coefficients); ++index) {
    // The stored list counts from 1 and the array from 0.
    if (!stored->Get(index + 1).TryGetDouble(coefficients[index])) return E_FAIL;
  }
  // Assigned only when every coefficient has been read, so a failure leaves the caller's position
  // untouched.
  position = NUQMathTransformation(ScaleTranslation(coefficients, kMillimetresPerMetre));
  return S_OK;
}

HRESULT NUQPrdAttributesServices::RemoveAllPGPSRs(NUQIPLMProducts& instance) {
  NUQIPC2Component_var owner;
  int count = 0;
  NUQ_RETURN_IF_FAILED(NUQPrdSRServices::CountSRs(instance, NUQPrdPGPConstants::SR_ON_INST_PGP_PATH, owner, count));
  // Going downwards keeps the remaining indices valid: with three relations, breaking the third
  // leaves the first and second where they are.
  for (int index = count; index >= 1; --index) {
    NUQ_RETURN_IF_FAILED(RemovePGPSR(owner->GetSR(NUQPrdPGPConstants::SR_ON_INST_PGP_PATH, index)));
  }
  return S_OK;
}
