#pragma once

#include <deque>

#include "NUQOccurrence.h"

/// Yields the occurrences of a product reference in the trees that exist, making each when its turn comes: tree by
/// tree, and in a tree in the order of the instances. Starting costs one walk over the references that contain it.
class NUQOccurrenceSearch {
 public:
  /// A `context` confines the search: an occurrence to itself and what lies under it, a reference to its own trees.
  NUQOccurrenceSearch(NUQEntity& reference, const NUQBaseUnknown* context);

  /// Null at the end.
  NUQOmxSR<NUQOccurrence> Next();

 private:
  struct Visit {
    NUQOmxSR<NUQOccurrence> node;
    std::size_t nextWay = 0;
  };

  NUQOmxSR<NUQEntity> reference_;
  /// For each reference that contains the wanted one, its instances that lead there.
  std::unordered_map<const NUQEntity*, std::vector<NUQOmxSR<NUQEntity>>> ways_;
  /// The branch being searched, its lowest node first, then the tops that are still to come.
  std::deque<Visit> pending_;
};
