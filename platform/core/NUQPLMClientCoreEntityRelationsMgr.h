#pragma once

#include "NUQIPLMClientCoreEntity.h"

/// The typed relations of an entity. Listings append those of the type and of its subtypes, in creation order.
class NUQPLMClientCoreEntityRelationsMgr {
 public:
  NUQPLMClientCoreEntityRelationsMgr(const NUQBaseUnknown* entity, NUQModelerKey) : entity_(entity) {}

  HRESULT ListRelationsFromEntity(NUQIAdpType& type, NUQListPtrNUQIPLMClientCoreSpecializedEntity& relations) const;
  HRESULT ListRelationsToEntity(NUQIAdpType& type, NUQListPtrNUQIPLMClientCoreSpecializedEntity& relations) const;

 private:
  NUQEntitySR entity_;
};
