#include "NUQPLMLifeCycle.h"

#include "NUQEntityStore.h"

namespace {

NUQEntity* CopyAsVersion(const NUQEntity& original, NUQEntity* father) {
  NUQEntity* copy = NUQEntityStore::Current().Copy(original, father, original.Target());
  if (copy) copy->SetLogicalId(original.PLMID().GetLogicalIdAsString());
  return copy;
}

}  // namespace

HRESULT NUQPLMLifeCycle::MarkSaved(NUQBaseUnknown* entity) { return SetTodoStatus(entity, NUQPLMLogStatus::Saved); }

HRESULT NUQPLMLifeCycle::SetTodoStatus(NUQBaseUnknown* object, NUQPLMLogStatus status) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity) return E_INVALIDARG;
  entity->SetTodoStatus(status);
  return S_OK;
}

bool NUQPLMLifeCycle::IsModified(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  return entity && entity->IsModified();
}

HRESULT NUQPLMLifeCycle::Unload(NUQBaseUnknown* object) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity) return E_INVALIDARG;
  NUQEntityStore::Current().Unload(*entity);
  return S_OK;
}

HRESULT NUQPLMLifeCycle::CreateVersion(NUQBaseUnknown* reference, NUQEntitySR& version) {
  const NUQEntity* original = NUQEntity::Loaded(reference);
  NUQEntity* copy = original && !original->Father() ? CopyAsVersion(*original, nullptr) : nullptr;
  if (!copy) return E_INVALIDARG;

  for (const NUQPLMCoreType type : {NUQPLMCoreType::Instance, NUQPLMCoreType::RepInstance}) {
    for (const NUQEntity* child : original->Children(type)) {
      if (CopyAsVersion(*child, copy)) continue;
      NUQEntityStore::Current().DeleteEntities({copy}, NUQDeletionContext::Forced);
      return E_FAIL;
    }
  }
  version = copy;
  return S_OK;
}

HRESULT NUQPLMClientCoreProtected::IdentificationHandler::AssignLogicalId(NUQIPLMClientCoreSpecializedEntity* object,
                                                                          std::string_view logicalId) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity || logicalId.empty()) return E_INVALIDARG;
  entity->SetLogicalId(logicalId);
  return S_OK;
}
