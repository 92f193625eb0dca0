#include "NUQIInstance.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPrdIsContinuousQuantity.h"
#include "NUQPrdIsInAxisSystemOperation.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPositioningReaders.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQPsiAttributesServices.h"
#include "NUQPsiBusinessLogicServices.h"
#include "NUQRegistration.h"
#include "PLMReplaceReferenceAdapter.h"

namespace {

namespace Positioning = NUQPrdPositioningSRServices;
using Rules = NUQPsiBusinessLogicServices;
using Structure = NUQPLMBasicStructureServices;

/// The instantiation check includes the continuous-quantity rules.
bool Accepts(const NUQIPrdInstancesMgmt_var& father, NUQIPLMNavReference* reference, bool asContinuousQuantity) {
  return father && SUCCEEDED(father->CheckInstantiation({reference}, asContinuousQuantity));
}

}  // namespace

/// Puts the product rules and events around the platform's replacement.
class PLMEPrdReplaceReferenceOnPrdRef final : public NUQPrdWithModelerKey<PLMReplaceReferenceAdapter> {
  NUQ_DECLARE_CLASS;

 protected:
  HRESULT CheckInstancesBeforeReplace(const NUQListValNUQBaseUnknown_var& instances) const override;
  bool IsReplaceOperationValidated(NUQIPLMNavInstance* instance, NUQIPLMNavReference* oldReference,
                                   NUQIPLMNavReference* newReference) const override;
  HRESULT GetProposedType(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference,
                          NUQIType_var& type) const override;
  HRESULT DoPostOperation(NUQIPLMNavReference* father, NUQIPLMNavInstance* instance) override;
  HRESULT DoPostOperation(NUQIPLMNavReference* father, NUQIPLMNavInstance* instance, NUQUFOServiceOutput*) override {
    return DoPostOperation(father, instance);
  }
};

HRESULT PLMEPrdReplaceReferenceOnPrdRef::CheckInstancesBeforeReplace(
    const NUQListValNUQBaseUnknown_var& instances) const {
  // A father's consent outweighs the flag: an instance that may not be removed can still be replaced.
  HRESULT result = NUQPsiAttributesServices::CheckIsJRVLControlled(instances);
  for (const NUQBaseUnknown_var& instance : instances) {
    const NUQIPrdInstancesMgmt_var father = FatherOf(instance);
    if (!father) continue;
    result = father->CheckInstancesToRemove({instance});
    NUQ_RETURN_IF_FAILED(result);
  }
  return result;
}

bool PLMEPrdReplaceReferenceOnPrdRef::IsReplaceOperationValidated(NUQIPLMNavInstance* instance,
                                                                  NUQIPLMNavReference* oldReference,
                                                                  NUQIPLMNavReference* newReference) const {
  if (!NUQPrdIsInAxisSystemOperation(this) &&
      FAILED(Positioning::CheckIntegrityRulesBeforeReplace(instance, newReference))) {
    return false;
  }
  const NUQIPLMNavReference_var father = FatherOf(instance);
  if (father && !Accepts(father, newReference, NUQPrdIsContinuousQuantity(instance))) return false;

  constexpr bool kHonourSwitch = true;
  return SUCCEEDED(Rules::PrdRunCheckAggregation_WEQReferenceBLAggregation(father, newReference, kHonourSwitch)) &&
         SUCCEEDED(Rules::PrdRunCheckAggregation_3DPartBLAggregation(father, newReference, kHonourSwitch)) &&
         PLMReplaceReferenceAdapter::IsReplaceOperationValidated(instance, oldReference, newReference);
}

HRESULT PLMEPrdReplaceReferenceOnPrdRef::GetProposedType(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference,
                                                         NUQIType_var& type) const {
  if (!Structure::DoesObjectSupportsType(instance, NUQTypeName::kContinuousQuantityInstance)) {
    return PLMReplaceReferenceAdapter::GetProposedType(instance, reference, type);
  }
  type = NUQIInstance_var(instance)->Type();
  return S_OK;
}

HRESULT PLMEPrdReplaceReferenceOnPrdRef::DoPostOperation(NUQIPLMNavReference* father, NUQIPLMNavInstance* instance) {
  if (!father || !instance) return E_INVALIDARG;
  const NUQIPrdInstancesMgmt_var management = father;
  if (!management) return E_FAIL;

  const NUQListValNUQBaseUnknown_var replaced{instance};
  NUQ_RETURN_IF_FAILED(management->NotifyInstancesChanged(replaced, {}));
  NUQ_RETURN_IF_FAILED(Structure::ResetPMRAttrOnDuplicateInstances(replaced));
  if (Positioning::IsReferenceExtPos(father) && Positioning::IsReferenceExtPos(ReferenceOf(instance))) {
    // The replacement is made even if the instance cannot be marked fixed.
    std::ignore = Structure::SetIsFixedInstanceAttributeOnInstance(instance, true);
  }
  return S_OK;
}

NUQ_DEFINE_EXTENSION(PLMEPrdReplaceReferenceOnPrdRef, ClassKind::Stateless, NUQLateType::kReference,
                     NUQLateType::kDECReference, NUQLateType::kMCADAssembly, NUQLateType::kMCADComponent);
NUQ_BIND_BOA(PLMIReplaceReference, PLMEPrdReplaceReferenceOnPrdRef);
