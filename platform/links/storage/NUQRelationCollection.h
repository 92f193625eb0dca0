#pragma once

#include <unordered_map>

#include "NUQEntity.h"
#include "NUQRelationKind.h"
#include "NUQSemanticRelation.h"

class NUQPointingRelations;

/// The semantic relations of one owner and kind: in the order of their creation, and hashed by pointed path.
class NUQRelationCollection {
 public:
  NUQRelationCollection(NUQEntity& owner, const NUQRelationKind& kind);
  NUQRelationCollection(const NUQRelationCollection&) = delete;
  NUQRelationCollection& operator=(const NUQRelationCollection&) = delete;
  ~NUQRelationCollection() { Clear(); }

  NUQEntity& Owner() const { return owner_; }
  const NUQRelationKind& Kind() const { return kind_; }

  int Size() const { return static_cast<int>(byPath_.size()); }
  /// Counts from 1; the empty facade for a bad position.
  PLMLinkFacade At(int position);
  PLMLinkFacade FacadeOf(const NUQSemanticRelation& relation) const { return PLMLinkFacade(slots_[relation.slot]); }
  /// Both answer the oldest first.
  std::vector<PLMLinkFacade> All() const;
  std::vector<PLMLinkFacade> PointingAt(NUQObjectSpan path) const;

  /// The paths must not be empty. Appending and rerouting either succeed or, when memory runs out, throw and change
  /// nothing; removing never throws.
  NUQSemanticRelation& Append(NUQComplexId path);
  void Reroute(NUQSemanticRelation& relation, NUQComplexId path);
  void Remove(NUQSemanticRelation& relation);
  void Clear();

 private:
  using ByPath = std::unordered_multimap<std::uint64_t, const NUQSemanticRelation*>;

  void Index(NUQSemanticRelation& relation);
  void Unindex(const NUQSemanticRelation& relation);
  ByPath::const_iterator FindEntry(const NUQSemanticRelation& relation) const;
  void CloseGaps();

  NUQEntity& owner_;
  const NUQRelationKind& kind_;
  /// The session drops it only after all entities.
  NUQPointingRelations& pointing_;
  /// A removal leaves a gap, so that any order of removals takes linear time. The last slot is never a gap.
  std::vector<std::shared_ptr<NUQSemanticRelation>> slots_;
  ByPath byPath_;
};
