#include "NUQComponentId.h"

#include "NUQEntityStore.h"

namespace {

HRESULT YesOrNo(bool answer) { return answer ? S_OK : S_FALSE; }

int BehaviorOf(NUQPLMCoreType type) {
  if (type == NUQPLMCoreType::Instance) return static_cast<int>(NUQCoreBehavior::Instance);
  return type == NUQPLMCoreType::RepInstance ? static_cast<int>(NUQCoreBehavior::RepInstance) : 0;
}

}  // namespace

NUQComponentId::NUQComponentId(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::From(object);
  if (!entity || entity->IsDeleted()) return;
  physicalId_ = entity->PhysicalId();
  type_ = &entity->GetType();
}

NUQComponentId::NUQComponentId(const NUQPLMID_Simple& id)
    : NUQComponentId(NUQEntityStore::FindIdentified(id.GetPhysicalId())) {}

HRESULT NUQComponentId::Get(const NUQBaseUnknown* object, NUQComponentId& id) {
  id = NUQComponentId(object);
  return id.IsNull() ? E_FAIL : S_OK;
}

HRESULT NUQComponentId::IsMatchingCoreBehavior(NUQCoreBehavior mask) const {
  return IsNull() ? E_FAIL : YesOrNo((BehaviorOf(type_->CoreType()) & static_cast<int>(mask)) != 0);
}

HRESULT NUQComponentId::IsAKindOf(const NUQPLMTypeH& type) const {
  return IsNull() ? E_FAIL : YesOrNo(type_->IsKindOf(type.GetName()));
}

HRESULT NUQComponentId::HasPLMOwner(NUQComponentId& owner) const {
  const NUQEntity* entity = NUQEntityStore::FindIdentified(physicalId_);
  if (!entity) return E_FAIL;
  owner = NUQComponentId(entity->Father());
  return YesOrNo(!owner.IsNull());
}

HRESULT NUQComponentId::GetTodoStatus(NUQPLMLogStatus& status) const {
  const NUQEntity* entity = NUQEntityStore::FindIdentified(physicalId_);
  if (!entity) return E_FAIL;
  status = entity->TodoStatus();
  return S_OK;
}

HRESULT NUQComponentId::QueryObjectInSession(const IID& iid, NUQBaseUnknown*& object) const {
  const NUQEntity* entity = NUQEntityStore::FindIdentified(physicalId_);
  return entity ? entity->QueryComponent(iid, object) : E_FAIL;
}
