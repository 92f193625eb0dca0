#pragma once

#include <unordered_map>

#include "NUQEntity.h"
#include "NUQRelationKind.h"
#include "NUQSemanticRelation.h"

/// The session's semantic relations by their kind and last pointed element.
class NUQPointingRelations final : public NUQAnnex {
 public:
  using Relations = std::list<const NUQSemanticRelation*>;

  /// Null when there is none.
  static const Relations* EndingAt(const NUQEntity& entity, const NUQRelationKind& kind);

  /// Inserting and moving either succeed or, when memory runs out, throw and change nothing; erasing never throws.
  void Insert(NUQSemanticRelation& relation, const NUQRelationKind& kind);
  /// To the relations that end at `last`, before the relation's path changes to end there.
  void Move(NUQSemanticRelation& relation, const NUQRelationKind& kind, const NUQPLMID_Simple& last);
  void Erase(const NUQSemanticRelation& relation, const NUQRelationKind& kind);

 private:
  std::unordered_map<std::uint64_t, Relations> relations_;
};
