#include "PLMReplaceReferenceAdapter.h"

#include "NUQEntity.h"
#include "NUQHyxTypeServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPsiPCCServices.h"

namespace {

NUQList<NUQUFOServiceOutput::Path> PathsOf(const NUQListPtrNUQIPLMNavInstance& instances) {
  NUQList<NUQUFOServiceOutput::Path> paths;
  for (const auto& instance : instances) {
    const NUQEntity* entity = NUQEntity::Loaded(instance.Get());
    if (entity && entity->Father()) paths.Append(NUQUFOServiceOutput::Path{entity->Father(), entity});
  }
  return paths;
}

}  // namespace

HRESULT PLMReplaceReferenceAdapter::ReplaceReference(const NUQListPtrNUQIPLMNavInstance& instances,
                                                     NUQIPLMNavReference* reference,
                                                     NUQListPtrNUQIPLMNavInstance& replaced) {
  return ReplaceAll({instances.begin(), instances.end()}, reference, replaced, nullptr);
}

HRESULT PLMReplaceReferenceAdapter::ReplaceReference(const NUQListPtrNUQIPLMNavInstance& instances,
                                                     NUQIPLMNavReference* reference,
                                                     NUQListPtrNUQIPLMNavInstance& replaced,
                                                     NUQUFOServiceOutput*& output) {
  if (output) return E_INVALIDARG;
  auto record = NUQMake<NUQUFOServiceOutput>(NUQUFOServiceOutput::Operation::Replace, PathsOf(instances));
  NUQ_RETURN_IF_FAILED(ReplaceAll({instances.begin(), instances.end()}, reference, replaced, record.Get()));
  record->Announce();
  output = record.Detach();
  return S_OK;
}

HRESULT PLMReplaceReferenceAdapter::ReplaceAll(const NUQListValNUQBaseUnknown_var& instances,
                                               NUQIPLMNavReference* reference, NUQListPtrNUQIPLMNavInstance& replaced,
                                               NUQUFOServiceOutput* output) {
  const auto isLoaded = [this](const NUQBaseUnknown_var& object) {
    return NUQPC2GetBaseEntity(object.Get(), GetModelerKey()) != nullptr;
  };
  if (instances.IsEmpty() || !isLoaded(reference) || !std::all_of(instances.begin(), instances.end(), isLoaded)) {
    return E_INVALIDARG;
  }

  NUQ_RETURN_IF_FAILED(CheckInstancesBeforeReplace(instances));
  for (const NUQIPLMNavInstance_var instance : instances) NUQ_RETURN_IF_FAILED(Validate(instance.Get(), reference));

  for (const NUQIPLMNavInstance_var instance : instances) {
    NUQ_RETURN_IF_FAILED(Repoint(instance.Get(), reference, output));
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

HRESULT PLMReplaceReferenceAdapter::Repoint(NUQIPLMNavInstance* instance, NUQIPLMNavReference* reference,
                                            NUQUFOServiceOutput* output) {
  NUQEntity& entity = NUQEntity::Of(instance);
  const NUQIPLMNavReference_var father = entity.Father();
  NUQ_RETURN_IF_FAILED(DoPreOperation(father.Get(), instance));
  NUQ_RETURN_IF_FAILED(entity.SetTarget(NUQEntity::Of(reference)));
  return output ? DoPostOperation(father.Get(), instance, output) : DoPostOperation(father.Get(), instance);
}
