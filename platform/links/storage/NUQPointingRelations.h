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

  void Insert(NUQSemanticRelation& relation, const NUQRelationKind& kind);
  void Erase(const NUQSemanticRelation& relation, const NUQRelationKind& kind);

 private:
  std::unordered_map<std::uint64_t, Relations> relations_;
};
