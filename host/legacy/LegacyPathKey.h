#pragma once

#include <vector>

#include "NUQEntity.h"

/// Names a path of instances by their physical identifiers, and so keeps none of them alive.
using LegacyPathKey = std::vector<std::uint64_t>;

/// Empty unless all elements are loaded product instances.
inline LegacyPathKey KeyOfInstances(const NUQListValNUQBaseUnknown_var& path) {
  LegacyPathKey key;
  key.reserve(path.size());
  for (const NUQBaseUnknown_var& element : path) {
    const NUQEntity* instance = NUQEntity::Loaded(element.Get());
    if (!instance || instance->CoreType() != NUQPLMCoreType::Instance) return {};
    key.push_back(instance->PhysicalId());
  }
  return key;
}
