#include "NUQOwnedRelations.h"

namespace {

bool PassesOn(const NUQRelationCollection& collection, const NUQEntity& copy) {
  using Copied = NUQRelationKind::Copied;
  const Copied copied = collection.Kind().copied;
  return copied == Copied::Always ||
         (copied == Copied::WithSameReference && copy.Target() == collection.Owner().Target());
}

}  // namespace

NUQRelationCollection* NUQOwnedRelations::Find(const NUQBaseUnknown* owner, const NUQRelationKind* kind) {
  const NUQEntity* entity = NUQEntity::Loaded(owner);
  NUQOwnedRelations* relations = entity ? entity->FindAnnex<NUQOwnedRelations>() : nullptr;
  if (!relations) return nullptr;
  for (NUQRelationCollection& collection : relations->collections_) {
    if (&collection.Kind() == kind) return &collection;
  }
  return nullptr;
}

NUQRelationCollection& NUQOwnedRelations::Get(NUQEntity& owner, const NUQRelationKind& kind) {
  if (NUQRelationCollection* collection = Find(&owner, &kind)) return *collection;
  return owner.Annex<NUQOwnedRelations>().collections_.emplace_front(owner, kind);
}

void NUQOwnedRelations::CopyTo(NUQEntity& copy) const {
  for (const NUQRelationCollection& collection : collections_) {
    if (!PassesOn(collection, copy)) continue;
    for (const PLMLinkFacade& link : collection.All()) {
      const NUQSemanticRelation& original = *link.GetRelation();
      Get(copy, collection.Kind()).Append(original.path).blocks = original.blocks;
    }
  }
}
