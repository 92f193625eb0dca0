#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "NUQEntity.h"
#include "NUQInstancePathIds.h"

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

/// Lets an unordered container of keys be searched with a run of a path, which is not copied for it. A run that names
/// no instances must not be looked for.
struct LegacyPathKeyHash {
  using is_transparent = void;
  std::size_t operator()(const LegacyPathKey& key) const { return NUQInstancePathIds::HashOf(key); }
  std::size_t operator()(const NUQInstancePathIds::Run& run) const { return run.hash; }
};
struct LegacyPathKeyEqual {
  using is_transparent = void;
  static std::span<const std::uint64_t> IdsOf(const LegacyPathKey& key) { return key; }
  static std::span<const std::uint64_t> IdsOf(const NUQInstancePathIds::Run& run) { return run.ids; }
  template <class Left, class Right>
  bool operator()(const Left& left, const Right& right) const {
    return std::ranges::equal(IdsOf(left), IdsOf(right));
  }
};
