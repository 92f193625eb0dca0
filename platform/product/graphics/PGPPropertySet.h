#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "NUQOmxAssert.h"
#include "NUQVisPropertyType.h"

/// Some of the seven graphic properties. Iterating visits them in the order of their bits.
class PGPPropertySet {
 public:
  /// The property of each bit, from the lowest.
  static constexpr std::array<NUQVisPropertyType, 7> kBitOrder = {
      NUQVisPropertyType::Color, NUQVisPropertyType::Opacity,  NUQVisPropertyType::Inheritance,
      NUQVisPropertyType::Width, NUQVisPropertyType::LineType, NUQVisPropertyType::Show,
      NUQVisPropertyType::Pick};

  struct Iterator {
    constexpr NUQVisPropertyType operator*() const { return kBitOrder[std::countr_zero(remaining)]; }
    constexpr void operator++() { remaining &= remaining - 1; }
    bool operator==(const Iterator&) const = default;

    unsigned remaining;
  };

  constexpr PGPPropertySet() = default;
  constexpr PGPPropertySet(std::initializer_list<NUQVisPropertyType> types) {
    for (const NUQVisPropertyType type : types) Add(type);
  }
  /// Bits above the seventh are dropped.
  static constexpr PGPPropertySet FromBits(unsigned bits) {
    PGPPropertySet set;
    set.bits_ = bits & kAllBits;
    return set;
  }
  static constexpr PGPPropertySet All() { return FromBits(kAllBits); }

  /// The number of a property's bit. A type that is none of the seven throws a `NUQPreconditionError`.
  static constexpr std::size_t IndexOf(NUQVisPropertyType type) {
    for (std::size_t index = 0; index < kBitOrder.size(); ++index) {
      if (kBitOrder[index] == type) return index;
    }
    NUQOmxAssertImpl(R"(!"Programmer error")");
  }

  constexpr unsigned Bits() const { return bits_; }
  constexpr bool IsEmpty() const { return bits_ == 0; }
  constexpr bool Contains(NUQVisPropertyType type) const { return (bits_ >> IndexOf(type) & 1) != 0; }
  constexpr bool Contains(PGPPropertySet other) const { return (other - *this).IsEmpty(); }

  constexpr void Add(NUQVisPropertyType type) { bits_ |= 1U << IndexOf(type); }
  constexpr void Add(PGPPropertySet other) { bits_ |= other.bits_; }
  constexpr PGPPropertySet operator&(PGPPropertySet other) const { return FromBits(bits_ & other.bits_); }
  constexpr PGPPropertySet operator-(PGPPropertySet other) const { return FromBits(bits_ & ~other.bits_); }
  bool operator==(const PGPPropertySet&) const = default;

  constexpr Iterator begin() const { return {bits_}; }
  constexpr Iterator end() const { return {0}; }

 private:
  static constexpr unsigned kAllBits = 127;

  unsigned bits_ = 0;
};
