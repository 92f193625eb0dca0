#include "NUQInstancePathIds.h"

#include <algorithm>

#include "NUQEntity.h"

namespace {

// A polynomial hash, modulo 2^64, of identifiers that are mixed first so that close numbers spread: the hash of a run
// is that of the beginning that ends with it, less that of the beginning before it, shifted by the run's length.
constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15U;

std::uint64_t Mix(std::uint64_t id) {
  id ^= id >> 33U;
  id *= 0xFF51AFD7ED558CCDU;
  id ^= id >> 33U;
  return id;
}

}  // namespace

void NUQInstancePathIds::Append(const NUQBaseUnknown* element) {
  const NUQEntity* instance = NUQEntity::Loaded(element);
  const bool isInstance = instance && instance->CoreType() == NUQPLMCoreType::Instance;
  const std::uint64_t id = isInstance ? instance->PhysicalId() : 0;
  // All four grow first, so that what throws leaves them agreeing.
  if (ids_.size() == ids_.capacity()) {
    const std::size_t capacity = std::max<std::size_t>(8, 2 * ids_.size());
    ids_.reserve(capacity);
    hashes_.reserve(capacity + 1);
    powers_.reserve(capacity + 1);
    strangers_.reserve(capacity + 1);
  }
  if (hashes_.empty()) {
    hashes_.push_back(0);
    powers_.push_back(1);
    strangers_.push_back(0);
  }

  ids_.push_back(id);
  hashes_.push_back(hashes_.back() * kBase + Mix(id));
  powers_.push_back(powers_.back() * kBase);
  strangers_.push_back(strangers_.back() + (isInstance ? 0 : 1));
}

NUQInstancePathIds::Run NUQInstancePathIds::Of(std::size_t first, std::size_t last) const {
  if (last == first) return {};
  return {.ids = std::span(ids_).subspan(first, last - first),
          .hash = hashes_[last] - hashes_[first] * powers_[last - first],
          .namesInstances = strangers_[last] == strangers_[first]};
}

std::uint64_t NUQInstancePathIds::HashOf(std::span<const std::uint64_t> ids) {
  std::uint64_t hash = 0;
  for (const std::uint64_t id : ids) hash = hash * kBase + Mix(id);
  return hash;
}
