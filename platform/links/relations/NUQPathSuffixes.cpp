/*
 * One backward pass gives every suffix hash: with three elements, hashes_[3] stays 0 and
 * hashes_[2] is made from it.
 */
#include "NUQPathSuffixes.h"

#include "NUQRelationCollection.h"

NUQPathSuffixes::NUQPathSuffixes(NUQObjectSpan path) : ids_(path.size()), hashes_(path.size() + 1) {
  for (std::size_t index = path.size(); index-- > 0;) {
    ids_[index] = NUQRelationCollection::PhysicalIdOf(path[index]);
    hashes_[index] = NUQRelationCollection::HashStep(hashes_[index + 1], ids_[index]);
  }
}
