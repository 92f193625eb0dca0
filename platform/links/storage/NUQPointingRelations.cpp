/*
 * Finds the relations that end at an entity, through one index for the whole session. Each
 * relation stores its own list position, so moving and erasing need no search within a list. The
 * key comes from the relation's path, which must therefore still be the indexed one when `Move` or
 * `Erase` is called.
 */
#include "NUQPointingRelations.h"

#include "NUQSession.h"

namespace {

// With 6 kinds, entity 7 takes the keys 42 to 47 and entity 8 starts at 48.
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
  Relations added{&relation};
  Relations& relations = relations_[KeyOf(relation.path.back().GetPhysicalId(), kind)];
  // Splicing keeps the iterator valid and cannot fail, so what allocates is done by now.
  relation.amongPointing = added.begin();
  relations.splice(relations.end(), added);
}

void NUQPointingRelations::Move(NUQSemanticRelation& relation, const NUQRelationKind& kind,
                                const NUQPLMID_Simple& last) {
  // This may insert and rehash, which would invalidate `found`, so it comes first.
  Relations& relations = relations_[KeyOf(last.GetPhysicalId(), kind)];
  const auto found = relations_.find(KeyOf(relation.path.back().GetPhysicalId(), kind));
  relations.splice(relations.end(), found->second, relation.amongPointing);
  // An emptied list goes, so that `EndingAt` answers null and not an empty list.
  if (found->second.empty()) relations_.erase(found);
}

void NUQPointingRelations::Erase(const NUQSemanticRelation& relation, const NUQRelationKind& kind) {
  const auto found = relations_.find(KeyOf(relation.path.back().GetPhysicalId(), kind));
  found->second.erase(relation.amongPointing);
  if (found->second.empty()) relations_.erase(found);
}
