#include "NUQEntityTable.h"

#include <algorithm>
#include <bit>

std::size_t NUQEntityTable::Home(std::uint64_t physicalId) const {
  // Identifiers come in sequence; multiplying spreads any stride among them over the table.
  return static_cast<std::size_t>((physicalId * 0x9E3779B97F4A7C15U) >> shift_);
}

std::size_t NUQEntityTable::Locate(std::uint64_t physicalId) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t position = Home(physicalId);; position = (position + 1) & mask) {
    const NUQEntity* entity = slots_[position].Get();
    if (!entity || entity->PhysicalId() == physicalId) return position;
  }
}

void NUQEntityTable::Rehash(std::size_t size) {
  std::vector<NUQOmxSR<NUQEntity>> old = std::exchange(slots_, std::vector<NUQOmxSR<NUQEntity>>(size));
  shift_ = 64 - std::countr_zero(size);
  for (NUQOmxSR<NUQEntity>& entity : old) {
    if (!entity) continue;
    const std::size_t position = Locate(entity->PhysicalId());
    slots_[position] = std::move(entity);
  }
}

void NUQEntityTable::Reserve() {
  if (8 * (count_ + 1) > 7 * slots_.size()) {
    Rehash(2 * slots_.size());
  } else if (slots_.size() > kSmallest && 8 * (count_ + 1) < slots_.size()) {
    Rehash(slots_.size() / 2);
  }
}

void NUQEntityTable::Insert(NUQOmxSR<NUQEntity> entity) {
  Reserve();
  // The identifier is not held, so the first free slot from its home is its place, and no other entity need be read.
  const std::size_t mask = slots_.size() - 1;
  std::size_t position = Home(entity->PhysicalId());
  while (slots_[position]) position = (position + 1) & mask;
  slots_[position] = std::move(entity);
  ++count_;
}

NUQOmxSR<NUQEntity> NUQEntityTable::Extract(std::uint64_t physicalId) {
  std::size_t position = Locate(physicalId);
  NUQOmxSR<NUQEntity> entity = std::move(slots_[position]);
  if (!entity) return entity;

  // A search ends at a free slot, so the entities that were pushed past this one move back.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t next = (position + 1) & mask; slots_[next]; next = (next + 1) & mask) {
    const bool wasPushedPast = ((next - Home(slots_[next]->PhysicalId())) & mask) >= ((next - position) & mask);
    if (wasPushedPast) slots_[std::exchange(position, next)] = std::move(slots_[next]);
  }
  --count_;
  return entity;
}

std::vector<NUQOmxSR<NUQEntity>> NUQEntityTable::All() const {
  std::vector<NUQOmxSR<NUQEntity>> all;
  all.reserve(count_);
  std::copy_if(slots_.begin(), slots_.end(), std::back_inserter(all), [](const auto& entity) { return !!entity; });
  std::sort(all.begin(), all.end(),
            [](const auto& left, const auto& right) { return left->PhysicalId() < right->PhysicalId(); });
  return all;
}
