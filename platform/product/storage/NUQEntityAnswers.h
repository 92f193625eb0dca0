#pragma once

#include "NUQEntity.h"
#include "NUQPLMCommonPrivateEventServices.h"

/// The steps by which adaptors turn stored entities into their answers.
namespace NUQEntityAnswers {

/// Null for anything but a loaded entity of the core type.
inline NUQEntity* LoadedAs(NUQPLMCoreType type, const NUQBaseUnknown* object) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  return entity && entity->CoreType() == type ? entity : nullptr;
}

/// The loaded reference that an object stands for: an instance's target, or a reference itself. Null when there is
/// none.
inline NUQEntity* ReferenceOf(const NUQBaseUnknown* object) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity) return nullptr;
  const NUQPLMCoreType type = entity->CoreType();
  return type == NUQPLMCoreType::Reference || type == NUQPLMCoreType::RepReference ? entity : entity->Target();
}

/// These hand out an interface of the entity with one reference; E_FAIL, with null, without a loaded entity.
inline HRESULT HandOut(const NUQEntity* entity, NUQBaseUnknown*& out, const IID& iid) {
  out = nullptr;
  return entity ? entity->QueryComponent(iid, out) : E_FAIL;
}
template <class Interface>
HRESULT HandOut(const NUQEntity* entity, Interface*& out) {
  out = nullptr;
  return entity && !entity->IsNull() ? entity->QueryInterface(out) : E_FAIL;
}

template <class Handle>
void AppendEach(NUQEntity::Range entities, NUQList<Handle>& list) {
  list.ReserveMore(entities.Size());
  for (const NUQEntity* entity : entities) {
    if (Handle view{entity}) list.Append(std::move(view));
  }
}

/// Appends those of the entities that answer the list's interface.
template <class Handle>
void AppendAll(NUQEntity::Range entities, NUQList<Handle>& list) {
  // The leaves of a walk have none, and cost it no more than this test.
  if (!entities.IsEmpty()) AppendEach(entities, list);
}

/// `NUQEntity::Write`, followed on success by one `ModifyAttributes` event on the channel "Product".
inline HRESULT WriteAndAnnounce(NUQEntity& entity, std::string_view attribute, NUQOmxAny value) {
  NUQ_RETURN_IF_FAILED(entity.Write(attribute, std::move(value)));
  return NUQPLMCommonPrivateEventServices(kProductEventChannel)
      .LogPLMEvent(&entity, NUQPLMModelerEventActionType::ModifyAttributes);
}

}  // namespace NUQEntityAnswers
