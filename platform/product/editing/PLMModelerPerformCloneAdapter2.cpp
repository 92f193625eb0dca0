#include "PLMModelerPerformCloneAdapter2.h"

#include "NUQEntityStore.h"
#include "NUQIPLMInstanceNameManager.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPsiPCCServices.h"

HRESULT PLMModelerPerformCloneAdapter2::PerformClone(const NUQListPtrNUQIPLMComponent& components,
                                                     NUQICfgFilterable_var& filterable,
                                                     NUQListPtrNUQIPLMComponent& clones) {
  return Clone(/*isLogical=*/false, components, filterable, clones);
}

HRESULT PLMModelerPerformCloneAdapter2::PerformLogicalClone(const NUQListPtrNUQIPLMComponent& components,
                                                            NUQICfgFilterable_var& filterable,
                                                            NUQListPtrNUQIPLMComponent& clones) {
  return Clone(/*isLogical=*/true, components, filterable, clones);
}

HRESULT PLMModelerPerformCloneAdapter2::Clone(bool isLogical, const NUQListPtrNUQIPLMComponent& components,
                                              NUQICfgFilterable_var& filterable, NUQListPtrNUQIPLMComponent& clones) {
  const NUQList<NUQICfgFilterableModelerDelegation_var> others(components.begin(), components.end());
  if (others.Contains(nullptr)) return E_INVALIDARG;

  NUQ_RETURN_IF_FAILED(CloneInstance(isLogical, filterable));
  NUQListPtrNUQIPLMComponent none;
  NUQ_RETURN_IF_FAILED(isLogical ? PostPerformLogicalClone({}, filterable, none)
                                 : PostPerformClone({}, filterable, none));
  NUQ_RETURN_IF_FAILED(NUQPLMCommonPrivateEventServices(kProductEventChannel)
                           .LogPLMEvent(filterable.GetImpl(), NUQPLMModelerEventActionType::Create));

  for (const NUQICfgFilterableModelerDelegation_var& other : others) {
    NUQICfgFilterable_var clone;
    NUQ_RETURN_IF_FAILED(isLogical ? other->PerformLogicalClone({}, clone, none)
                                   : other->PerformClone({}, clone, none));
    clones.Append(NUQIPLMComponent_var(clone));
  }
  return S_OK;
}

HRESULT PLMModelerPerformCloneAdapter2::CloneInstance(bool isLogical, NUQICfgFilterable_var& filterable) const {
  const NUQEntity* original = NUQEntity::From(NUQPC2GetBaseEntity(this, GetModelerKey()).Get());
  const NUQIPLMInstanceNameManager_var names = original ? original->Father() : nullptr;
  if (!names || !original->Target()) return E_FAIL;

  NUQUnicodeString name;
  NUQ_RETURN_IF_FAILED(names->ComputeUniqueName(original->Target(), name));
  NUQEntity* clone = NUQEntityStore::Current().Copy(*original, original->Father(), original->Target());
  if (!clone) return E_FAIL;

  filterable = clone;
  if (isLogical) clone->SetLogicalId(original->PLMID().GetLogicalIdAsString());
  return clone->Write(NUQAttr::kExternalId, name);
}
