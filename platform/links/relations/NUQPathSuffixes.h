#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "NUQObjectSpan.h"

/// A path, read once for a search that asks the relations about each of its suffixes in turn
/// (`PLMLinkFacade::GetLinksForSourceRoleAndTargetSuffix`): the identifier of each element and the hash of each suffix,
/// made from the last element up in time linear in the path. The search then costs as much as the path, not its
/// square. Only identifiers are kept, so the elements may go meanwhile.
class NUQPathSuffixes {
 public:
  NUQPathSuffixes() = default;
  explicit NUQPathSuffixes(NUQObjectSpan path);

  std::size_t Size() const { return ids_.size(); }
  /// The physical identifiers of the elements from `first` on, which may be one past the last; 0 for what is no
  /// entity.
  std::span<const std::uint64_t> IdsFrom(std::size_t first) const { return std::span(ids_).subspan(first); }
  /// The hash of the elements from `first` on, as the relations hash a pointed path of the same identifiers. Not of one
  /// made by default.
  std::uint64_t HashFrom(std::size_t first) const { return hashes_[first]; }

 private:
  std::vector<std::uint64_t> ids_;
  /// One more than the elements, that of the empty suffix last; none in one made by default, which allocates nothing.
  std::vector<std::uint64_t> hashes_;
};
