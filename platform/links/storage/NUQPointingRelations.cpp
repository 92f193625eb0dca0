#include "NUQPointingRelations.h"

#include "NUQSession.h"

namespace {

std::uint64_t KeyOf(std::uint64_t physicalId, const NUQRelationKind& kind) {
  return physicalId * NUQRelationKind::All().size() + kind.Index();
}

}  // namespace

const NUQPointingRelations::Relations* NUQPointingRelations::EndingAt(const NUQEntity& entity,
                                                                      const NUQRelationKind& kind) {
  const auto* index = NUQSession::FindAnnex<NUQPointingRelations>();
  if (!index) return nullptr;
  const auto found = index->relations_.find(KeyOf(entity.PhysicalId(), kind));
  return found == index->relations_.end() ? nullptr : &found->second;
}

void NUQPointingRelations::Insert(NUQSemanticRelation& relation, const NUQRelationKind& kind) {
  Relations& relations = relations_[KeyOf(relation.path.back().GetPhysicalId(), kind)];
  relation.amongPointing = relations.insert(relations.end(), &relation);
}

void NUQPointingRelations::Erase(const NUQSemanticRelation& relation, const NUQRelationKind& kind) {
  const auto found = relations_.find(KeyOf(relation.path.back().GetPhysicalId(), kind));
  found->second.erase(relation.amongPointing);
  if (found->second.empty()) relations_.erase(found);
}
