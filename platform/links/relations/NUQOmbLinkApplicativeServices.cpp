/*
 * Collects the relations that end at an entity, kind by kind, then filters them and reduces them
 * to their owners. The filters look at the relation's path and at the owner's type.
 */
#include "NUQOmbLinkApplicativeServices.h"

#include <unordered_set>

#include "NUQOwnedRelations.h"
#include "NUQPointingRelations.h"

namespace {

std::vector<const NUQSemanticRelation*> RelationsEndingAt(const NUQEntity& entity) {
  std::vector<const NUQSemanticRelation*> relations;
  for (const NUQRelationKind& kind : NUQRelationKind::All()) {
    if (const auto* ofKind = NUQPointingRelations::EndingAt(entity, kind)) {
      relations.insert(relations.end(), ofKind->begin(), ofKind->end());
    }
  }
  // The lists of the kinds are joined one after the other, so only this sort gives one order of
  // age across them.
  std::sort(relations.begin(), relations.end(), NUQSemanticRelation::IsOlder);
  return relations;
}

}  // namespace

NUQListValNUQBaseUnknown_var NUQOmbLinkApplicativeServices::FindPointingObjectsInSessionV2(
    const NUQILinkableObject_var& pointed, const NUQOmbFilterOnInverseLink& filter) {
  const NUQEntity* entity = NUQEntity::Loaded(pointed.Get());
  if (!entity || filter.linkType_ != NUQOmbLinkType::Semantic) return {};

  NUQListValNUQBaseUnknown_var owners;
  std::unordered_set<const NUQEntity*> seen;
  for (const NUQSemanticRelation* relation : RelationsEndingAt(*entity)) {
    const NUQEntity& owner = relation->collection->Owner();
    if (relation->path.size() > 1 && !filter.includesVirtualObjects_) continue;
    if (!filter.lateType_.empty() && !owner.GetMetaObject()->IsAKindOf(filter.lateType_)) continue;
    // An owner counts as seen only after the filters. If its oldest link is filtered out, its next
    // accepted one decides its place.
    if (seen.insert(&owner).second) owners.Append(&owner);
  }
  return owners;
}
