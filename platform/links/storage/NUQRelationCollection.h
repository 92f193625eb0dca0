#pragma once

#include <span>
#include <unordered_map>

#include "NUQEntity.h"
#include "NUQPathSuffixes.h"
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
  /// The same for the elements of `suffixes` from `first` on, without reading them again.
  std::vector<PLMLinkFacade> PointingAt(const NUQPathSuffixes& suffixes, std::size_t first) const;

  /// A pointed path hashes from its last element up: each element with the hash of those after it, so that the
  /// suffixes of one path hash one after the other.
  static std::uint64_t HashStep(std::uint64_t rest, std::uint64_t physicalId) {
    return (rest ^ rest >> 32U ^ physicalId) * 0x9E3779B97F4A7C15U;
  }
  /// 0, which identifies nothing, for what is no entity.
  static std::uint64_t PhysicalIdOf(const NUQBaseUnknown* object) {
    const NUQEntity* entity = NUQEntity::From(object);
    return entity ? entity->PhysicalId() : 0;
  }

  /// The paths must not be empty. Appending and rerouting either succeed or, when memory runs out, throw and change
  /// nothing; removing never throws.
  NUQSemanticRelation& Append(NUQComplexId path);
  void Reroute(NUQSemanticRelation& relation, NUQComplexId path);
  void Remove(NUQSemanticRelation& relation);
  void Clear();

 private:
  using ByPath = std::unordered_multimap<std::uint64_t, const NUQSemanticRelation*>;

  /// Those of the hash whose pointed path `identifies` accepts, oldest first.
  template <class Identifies>
  std::vector<PLMLinkFacade> Pointing(std::uint64_t hash, Identifies identifies) const;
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
