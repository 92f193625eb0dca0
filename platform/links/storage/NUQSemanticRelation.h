#pragma once

#include <list>

#include "NUQOmxKeyValueBlock.h"
#include "NUQPLMTypeH.h"
#include "PLMLinkFacade.h"

class NUQRelationCollection;

/// The stored form of a semantic relation. Facades share it, so a broken one lingers, emptied, until the last goes.
struct NUQSemanticRelation {
  static bool IsOlder(const NUQSemanticRelation* left, const NUQSemanticRelation* right) {
    return left->serial < right->serial;
  }

  /// Null once broken.
  NUQRelationCollection* collection = nullptr;
  /// Never empty until broken.
  NUQComplexId path;
  std::vector<std::pair<NUQPLMTypeH, NUQOmxKeyValueBlock>> blocks;

  /// Grows with the time of creation.
  std::uint64_t serial = 0;
  /// Where it stands in its collection, and among the relations that end at the same entity.
  std::size_t slot = 0;
  std::list<const NUQSemanticRelation*>::iterator amongPointing;
};
