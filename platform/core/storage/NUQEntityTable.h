#pragma once

#include <cstdint>
#include <vector>

#include "NUQEntity.h"
#include "NUQPrefetch.h"

/// The entities of a session by physical identifier, each held by the table. It takes room for the entities that
/// exist, not for every identifier ever given: open addressing, at most seven eighths full, and at least an eighth
/// once it has grown.
///
/// Each slot keeps, beside the entity, how far it lies past the entity's home slot, so that a search and the moves
/// that follow taking an entity out read only the entities of the identifier's home: among many entities the others
/// are seldom in a cache.
class NUQEntityTable {
 public:
  NUQEntityTable() = default;
  NUQEntityTable(const NUQEntityTable&) = delete;
  NUQEntityTable& operator=(const NUQEntityTable&) = delete;
  ~NUQEntityTable();

  /// Null for an identifier that it does not hold.
  NUQEntity* Find(std::uint64_t physicalId) const { return EntityOf(slots_[Locate(physicalId)]); }

  /// Room for one more, so that `Insert` does not allocate. The table shrinks here too, so that taking an entity out
  /// never allocates.
  void Reserve();
  /// An entity whose identifier is not held yet.
  void Insert(NUQOmxSR<NUQEntity> entity);
  /// Hands the entity back, or null when the identifier is not held.
  NUQOmxSR<NUQEntity> Extract(std::uint64_t physicalId);
  /// Asks the processor for the home slot of an identifier ahead of its `Insert` or `Extract`, and for the line after
  /// it, where the search for a free slot and the moves after taking an entity out mostly go on: among many entities,
  /// they are seldom in a cache.
  void Prefetch(std::uint64_t physicalId) const {
    const std::size_t home = Home(physicalId);
    NUQPrefetch(&slots_[home]);
    NUQPrefetch(&slots_[(home + kSlotsPerLine) & (slots_.size() - 1)]);
  }

  /// In the order of their identifiers, which is that of their creation.
  std::vector<NUQOmxSR<NUQEntity>> All() const;

 private:
  /// An entity's address, which owns one reference on it, with the distance past its home in the bits above the
  /// address; 0 when free.
  using Slot = std::uintptr_t;
  static constexpr int kDistanceShift = 48;
  static constexpr Slot kAddress = (Slot{1} << kDistanceShift) - 1;
  /// A distance so large that the slot keeps only this, and the entity is read for its home.
  static constexpr std::size_t kFar = (std::size_t{1} << (64 - kDistanceShift)) - 1;

  static NUQEntity* EntityOf(Slot slot) { return reinterpret_cast<NUQEntity*>(slot & kAddress); }
  static Slot MakeSlot(NUQEntity* entity, std::size_t distance);
  std::size_t Home(std::uint64_t physicalId) const;
  /// How far the slot at `position`, which is not free, lies past its entity's home.
  std::size_t DistanceAt(std::size_t position) const;
  /// The slot that holds the identifier, or else the free one where it belongs.
  std::size_t Locate(std::uint64_t physicalId) const;
  /// Puts an entity that the table does not hold in the first free slot from its home.
  void Place(NUQEntity* entity);
  void Rehash(std::size_t size);

  /// A power of two.
  std::vector<Slot> slots_ = std::vector<Slot>(kSmallest);
  std::size_t count_ = 0;
  int shift_ = 64 - kSmallestBits;

  static constexpr std::size_t kSlotsPerLine = 64 / sizeof(Slot);
  static constexpr int kSmallestBits = 4;
  static constexpr std::size_t kSmallest = std::size_t{1} << kSmallestBits;
};
