#include "NUQICollectionAlias.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPositioningSRServices.h"
#include "NUQPrdTestEnvironment.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQPsiBusinessLogicServices.h"
#include "NUQRegistration.h"
#include "PLMIFreeze3DPositionedObject.h"
#include "PLMModelerPerformCloneAdapter2.h"

namespace {

using Components = NUQListPtrNUQIPLMComponent;

HRESULT CheckBeforeClone(const NUQIPLMNavInstance_var& instance) {
  using Rules = NUQPsiBusinessLogicServices;
  const NUQNavReferenceSR father = FatherOf(instance);
  const NUQNavReferenceSR reference = ReferenceOf(instance);
  if (!father || !reference) return E_FAIL;

  constexpr bool kHonourSwitch = true;
  if (FAILED(Rules::PrdRunCheckAggregation_WEQReferenceBLAggregation(father, reference, kHonourSwitch)) ||
      FAILED(Rules::PrdRunCheckAggregation_3DPartBLAggregation(father, reference, kHonourSwitch))) {
    return E_FAIL;
  }
  return NUQPrdPositioningSRServices::CheckIntegrityRulesBeforeClone(instance);
}

/// The platform names a clone past the father's name server, which, where it does the naming, would give that name
/// again.
void TellNameServer(const NUQIPLMIdentifierSet_var& clone) {
  if (!NUQPrdIsTestEnvironment()) return;
  // The alias list only speeds up naming; a clone that is missing from it is still named.
  if (const NUQICollectionAlias_var alias = FatherOf(NUQIPLMNavInstance_var(clone)))
    std::ignore = alias->AddAlias(clone.Get());
}

HRESULT ResetClones(const NUQICfgFilterable_var& filterable, const Components& clones) {
  const PLMIFreeze3DPositionedObject_var freeze = filterable;
  bool isFrozen = false;
  if (freeze && SUCCEEDED(freeze->Is3DPositionedObjectFrozen(isFrozen)) && isFrozen) {
    // A clone that stays frozen is still reset.
    std::ignore = freeze->UnFreeze3DPositionedObject();
  }

  NUQListValNUQBaseUnknown_var instances;
  if (filterable) instances.Append(filterable);
  for (const auto& clone : clones) {
    if (NUQPLMBasicStructureServices::IsPrdInstance(clone)) instances.Append(clone);
  }
  return NUQPLMBasicStructureServices::ResetAttributesOnDuplicateInstances(instances);
}

}  // namespace

/// Puts the product rules before the platform's cloning of an instance, and frees the clone after it.
class NUQECfgFilterableModelerProductDelegation final : public NUQPrdWithModelerKey<PLMModelerPerformCloneAdapter2> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT PerformClone(const Components& components, NUQICfgFilterable_var& filterable, Components& clones) override {
    NUQ_RETURN_IF_FAILED(CheckBeforeClone(this));
    return PLMModelerPerformCloneAdapter2::PerformClone(components, filterable, clones);
  }

  HRESULT PerformLogicalClone(const Components& components, NUQICfgFilterable_var& filterable,
                              Components& clones) override {
    NUQ_RETURN_IF_FAILED(CheckBeforeClone(this));
    return PLMModelerPerformCloneAdapter2::PerformLogicalClone(components, filterable, clones);
  }

  HRESULT PostPerformClone(const Components&, NUQICfgFilterable_var& filterable, Components& clones) override {
    TellNameServer(filterable);
    return ResetClones(filterable, clones);
  }

  HRESULT PostPerformLogicalClone(const Components&, NUQICfgFilterable_var& filterable, Components& clones) override {
    TellNameServer(filterable);
    return ResetClones(filterable, clones);
  }
};
NUQ_DEFINE_EXTENSION(NUQECfgFilterableModelerProductDelegation, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQICfgFilterableModelerDelegation, NUQECfgFilterableModelerProductDelegation);
