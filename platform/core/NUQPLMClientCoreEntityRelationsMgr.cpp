/*
 * Lists the relations that start or end at an entity, filtered by type. The entity is looked up
 * again at each call, so one that is no longer loaded gives E_FAIL even if it was loaded when the
 * manager was made.
 */
#include "NUQPLMClientCoreEntityRelationsMgr.h"

#include "NUQEntity.h"

namespace {

// Finding nothing is a success too. The list is not cleared, so a caller can gather several types
// in one list.
HRESULT AppendOfType(NUQEntity::Range all, const NUQPLMType& type,
                     NUQListPtrNUQIPLMClientCoreSpecializedEntity& relations) {
  for (NUQEntity* relation : all) {
    if (relation->GetType().IsKindOf(type)) relations.Append(relation);
  }
  return S_OK;
}

}  // namespace

HRESULT NUQPLMClientCoreEntityRelationsMgr::ListRelationsFromEntity(
    NUQIAdpType& type, NUQListPtrNUQIPLMClientCoreSpecializedEntity& relations) const {
  const NUQEntity* entity = NUQEntity::Loaded(entity_.Get());
  return entity ? AppendOfType(entity->Children(NUQPLMCoreType::Relation), type, relations) : E_FAIL;
}

HRESULT NUQPLMClientCoreEntityRelationsMgr::ListRelationsToEntity(
    NUQIAdpType& type, NUQListPtrNUQIPLMClientCoreSpecializedEntity& relations) const {
  const NUQEntity* entity = NUQEntity::Loaded(entity_.Get());
  return entity ? AppendOfType(entity->IncomingRelations(), type, relations) : E_FAIL;
}
