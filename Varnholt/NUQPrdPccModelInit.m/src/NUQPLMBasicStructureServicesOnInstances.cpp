// The basic-structure services that write the flags of instances and clear what the legacy stores keep of them.

#include "NUQDiagnostics.h"
#include "NUQIPLMRepositionableDefinition.h"
#include "NUQIPsiModelAttributes.h"
#include "NUQIRepositionableFactory.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"

namespace {

// The loop stops at the first failure, so the instances before it stay cleared and those after it
// are not touched. An entry that does not answer the attributes interface counts as a failure with
// E_FAIL, and an empty list gives S_OK.
HRESULT ClearFlag(const NUQListValNUQBaseUnknown_var& instances, std::string_view flag) {
  HRESULT result = S_OK;
  for (const NUQIPsiModelAttributes_var attributes : instances) {
    result = attributes ? attributes->SetBooleanSva(flag, false) : E_FAIL;
    if (FAILED(result)) break;
  }
  return result;
}

// Only the head of the path is compared: for the path A, B, C the answer is true for A and false
// for B.
bool BeginsWith(const NUQListValNUQIPrdObject_var& path, const NUQIPrdInstance* instance) {
  if (path.IsEmpty()) return false;
  const NUQIPrdInstance_var first = path.First();
  if (!first) NUQFatalErrorSimple("!!hFirstInstance");
  // The handle is tested again so that a null first entry still gives false if the fatal report
  // returns.
  return first && first->IsEqual(instance);
}

HRESULT UnsetRepositionable(const NUQListValNUQIPrdObject_var& path) {
  const NUQIRepositionableFactory_var factory = NUQGetRepositionableFactory();
  return factory ? factory->UnsetRepositionable({path.begin(), path.end()}) : E_FAIL;
}

}  // namespace

HRESULT NUQPLMBasicStructureServices::ResetPMRAttrOnDuplicateInstances(const NUQListValNUQBaseUnknown_var& instances) {
  return ClearFlag(instances, NUQAttr::kHasInstanciationValue);
}

HRESULT NUQPLMBasicStructureServices::ResetPGPAttrOnDuplicateInstances(const NUQListValNUQBaseUnknown_var& instances) {
  return ClearFlag(instances, NUQAttr::kHasPGPRep);
}

// The two flags are cleared in turn. If the first pass fails, no instance has its second flag
// touched, and what the first pass had already cleared stays cleared.
HRESULT NUQPLMBasicStructureServices::ResetAttributesOnDuplicateInstances(
    const NUQListValNUQBaseUnknown_var& instances) {
  NUQ_RETURN_IF_FAILED(ResetPMRAttrOnDuplicateInstances(instances));
  return ResetPGPAttrOnDuplicateInstances(instances);
}

HRESULT NUQPLMBasicStructureServices::SetIsFixedInstanceAttributeOnInstance(const NUQBaseUnknown_var& instance,
                                                                            bool isFixed) {
  if (!instance) return E_FAIL;
  const NUQIPsiModelAttributes_var attributes = instance;
  bool stored = false;
  // The stored value is read first, so that the attribute is written only when it would change. An
  // attribute that cannot be read is left as it is and counts as success, so S_OK does not prove
  // that the instance now holds `isFixed`.
  if (FAILED(attributes->GetBooleanSva(NUQAttr::kIsFixedInstance, stored)) || stored == isFixed) return S_OK;
  NUQ_RETURN_IF_FAILED(attributes->SetBooleanSva(NUQAttr::kIsFixedInstance, isFixed));
  return S_OK;
}

HRESULT NUQPLMBasicStructureServices::RemovePersistentComponent(NUQIPrdInstance* instance,
                                                                PLMOccurrenceSelectiveActivity activity) {
  if (!instance) return E_INVALIDARG;
  const NUQIScopingObjectForOldPGPPMRPrivateReps_var scope = instance;
  if (!scope) return E_FAIL;

  switch (activity) {
    case PLMOccurrenceSelectiveActivity::GraphicProperties:
      return scope->RemoveLegacyGraphicProperties();
    case PLMOccurrenceSelectiveActivity::Positions:
      return scope->RemoveLegacyPositions();
  }
  // Reached only with a value that has no case above, for which nothing is removed.
  return E_FAIL;
}

// Takes the movable sub-paths of the definition that start at `instance` and unsets each one as a
// whole. A sub-path that is null, gives no path or starts elsewhere is passed over without
// changing the result.
HRESULT NUQPLMBasicStructureServices::UnsetRepositionableImpactedObjects(
    const NUQIPLMRepositionableDefinition_var& definition, NUQIPrdInstance* instance) {
  NUQIPrdIterator_var subPaths;
  HRESULT result = definition->IterateMovableSubPaths(subPaths);
  if (FAILED(result) || !subPaths) return result;

  for (const NUQIPLMMovableSubPath_var subPath : subPaths->TakeRest()) {
    NUQListValNUQIPrdObject_var path;
    if (!subPath || FAILED(subPath->GetInstancePath(path)) || !BeginsWith(path, instance)) continue;
    const HRESULT answer = UnsetRepositionable(path);
    // The first failure is kept while the loop goes on: answers of S_OK, E_FAIL and S_OK unset
    // what they can of all three paths and return E_FAIL.
    if (SUCCEEDED(result)) result = answer;
  }
  return result;
}
