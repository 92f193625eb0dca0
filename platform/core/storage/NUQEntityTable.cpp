#include "NUQEntityTable.h"

#include <algorithm>
#include <bit>

NUQEntityTable::~NUQEntityTable() {
  for (const Slot slot : slots_) {
    if (!slot) continue;
    // The handle takes the slot's reference and gives it up.
    const auto held = NUQOmxSR<NUQEntity>::Adopt(EntityOf(slot));
  }
}

NUQEntityTable::Slot NUQEntityTable::MakeSlot(NUQEntity* entity, std::size_t distance) {
  const auto address = reinterpret_cast<Slot>(entity);
  NUQOmxAssert((address & ~kAddress) == 0, "an entity's address leaves the distance its bits");
  return address | (static_cast<Slot>(std::min(distance, kFar)) << kDistanceShift);
}

std::size_t NUQEntityTable::Home(std::uint64_t physicalId) const {
  // Identifiers come in sequence; multiplying spreads any stride among them over the table.
  return static_cast<std::size_t>((physicalId * 0x9E3779B97F4A7C15U) >> shift_);
}

std::size_t NUQEntityTable::DistanceAt(std::size_t position) const {
  const Slot slot = slots_[position];
  const std::size_t distance = slot >> kDistanceShift;
  return distance < kFar ? distance : (position - Home(EntityOf(slot)->PhysicalId())) & (slots_.size() - 1);
}

std::size_t NUQEntityTable::Locate(std::uint64_t physicalId) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t position = Home(physicalId), distance = 0;; position = (position + 1) & mask, ++distance) {
    const Slot slot = slots_[position];
    if (!slot) return position;
    // Only an entity of the same home can be the one.
    const std::size_t kept = slot >> kDistanceShift;
    if ((kept == kFar || kept == distance) && EntityOf(slot)->PhysicalId() == physicalId) return position;
  }
}

void NUQEntityTable::Place(NUQEntity* entity) {
  // The identifier is not held, so the first free slot from its home is its place, and no other entity need be read.
  const std::size_t mask = slots_.size() - 1;
  std::size_t position = Home(entity->PhysicalId());
  std::size_t distance = 0;
  for (; slots_[position]; position = (position + 1) & mask) ++distance;
  slots_[position] = MakeSlot(entity, distance);
}

void NUQEntityTable::Rehash(std::size_t size) {
  const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
  shift_ = 64 - std::countr_zero(size);
  for (const Slot slot : old) {
    if (slot) Place(EntityOf(slot));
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
  Place(entity.Detach());
  ++count_;
}

NUQOmxSR<NUQEntity> NUQEntityTable::Extract(std::uint64_t physicalId) {
  std::size_t position = Locate(physicalId);
  if (!slots_[position]) return nullptr;
  auto entity = NUQOmxSR<NUQEntity>::Adopt(EntityOf(std::exchange(slots_[position], 0)));

  // A search ends at a free slot, so the entities that were pushed past this one move back.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t next = (position + 1) & mask; slots_[next]; next = (next + 1) & mask) {
    const std::size_t distance = DistanceAt(next);
    const std::size_t gap = (next - position) & mask;
    if (distance < gap) continue;
    slots_[position] = MakeSlot(EntityOf(std::exchange(slots_[next], 0)), distance - gap);
    position = next;
  }
  --count_;
  return entity;
}

std::vector<NUQOmxSR<NUQEntity>> NUQEntityTable::All() const {
  std::vector<NUQOmxSR<NUQEntity>> all;
  all.reserve(count_);
  for (const Slot slot : slots_) {
    if (slot) all.emplace_back(EntityOf(slot));
  }
  std::sort(all.begin(), all.end(),
            [](const auto& left, const auto& right) { return left->PhysicalId() < right->PhysicalId(); });
  return all;
}
