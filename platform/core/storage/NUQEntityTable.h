#pragma once

#include <cstdint>
#include <vector>

#include "NUQEntity.h"
#include "NUQPrefetch.h"

/// The entities of a session by physical identifier, each held by the table. It takes room for the entities that
/// exist, not for every identifier ever given: open addressing over handles, at most seven eighths full, and at
/// least an eighth once it has grown.
class NUQEntityTable {
 public:
  /// Null for an identifier that it does not hold.
  NUQEntity* Find(std::uint64_t physicalId) const { return slots_[Locate(physicalId)].Get(); }

  /// Room for one more, so that `Insert` does not allocate. The table shrinks here too, so that taking an entity out
  /// never allocates.
  void Reserve();
  /// An entity whose identifier is not held yet.
  void Insert(NUQOmxSR<NUQEntity> entity);
  /// Hands the entity back, or null when the identifier is not held.
  NUQOmxSR<NUQEntity> Extract(std::uint64_t physicalId);
  /// Asks the processor for the slot of an identifier ahead of its `Extract`: among many entities, it is seldom in a
  /// cache.
  void Prefetch(std::uint64_t physicalId) const { NUQPrefetch(&slots_[Home(physicalId)]); }

  /// In the order of their identifiers, which is that of their creation.
  std::vector<NUQOmxSR<NUQEntity>> All() const;

 private:
  std::size_t Home(std::uint64_t physicalId) const;
  /// The slot that holds the identifier, or else the free one where it belongs.
  std::size_t Locate(std::uint64_t physicalId) const;
  void Rehash(std::size_t size);

  /// A power of two.
  std::vector<NUQOmxSR<NUQEntity>> slots_ = std::vector<NUQOmxSR<NUQEntity>>(kSmallest);
  std::size_t count_ = 0;
  int shift_ = 64 - kSmallestBits;

  static constexpr int kSmallestBits = 4;
  static constexpr std::size_t kSmallest = std::size_t{1} << kSmallestBits;
};
