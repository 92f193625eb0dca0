#include "PLMReplaceReferenceAdapter.h"

#include "NUQEntity.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPsiPCCServices.h"

HRESULT PLMReplaceReferenceAdapter::ReplaceReference(const NUQListPtrNUQIPLMNavInstance& instances,
                                                     NUQIPLMNavReference* reference,
                                                     NUQListPtrNUQIPLMNavInstance& replaced) {
  const auto isLoaded = [this](const NUQBaseUnknown_var& object) {
    return NUQPC2GetBaseEntity(object.Get(), GetModelerKey()) != nullptr;
  };
  const NUQListValNUQBaseUnknown_var objects(instances.begin(), instances.end());
  if (objects.IsEmpty() || !isLoaded(reference) || !std::all_of(objects.begin(), objects.end(), isLoaded)) {
    return E_INVALIDARG;
  }

  NUQ_RETURN_IF_FAILED(CheckInstancesBeforeReplace(objects));
  for (const auto& instance : instances) NUQ_RETURN_IF_FAILED(Validate(instance.Get(), reference));

  for (const auto& instance : instances) {
    NUQ_RETURN_IF_FAILED(Repoint(instance.Get(), reference));
    replaced.Append(instance);
  }
  return S_OK;
}

HRESULT PLMReplaceReferenceAdapter::GetProposedType(NUQIPLMNavInstance*, NUQIPLMNavReference*,
                                                    NUQIType_var& type) const {
  return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kInstance, type);
}

HRESULT PLMReplaceReferenceAdapter::Validate(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference) const {
  const NUQEntity& entity = NUQEntity::Of(instance);
  const NUQIPLMNavReference_var oldReference = entity.Target();
  if (!IsReplaceOperationValidated(instance, oldReference.Get(), reference)) return E_FAIL;

  NUQIType_var type;
  NUQ_RETURN_IF_FAILED(GetProposedType(instance, reference, type));
  return type && entity.GetType().IsKindOf(type->Name()) ? S_OK : E_FAIL;
}

HRESULT PLMReplaceReferenceAdapter::Repoint(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference) {
  NUQEntity& entity = NUQEntity::Of(instance);
  const NUQIPLMNavReference_var father = entity.Father();
  NUQ_RETURN_IF_FAILED(DoPreOperation(father.Get(), instance));
  NUQ_RETURN_IF_FAILED(entity.SetTarget(NUQEntity::Of(reference)));
  return DoPostOperation(father.Get(), instance);
}
