#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

/// A moment, in seconds since 1970.
struct NUQTime {
  std::int64_t seconds = 0;

  static NUQTime Now() { return {std::time(nullptr)}; }
  auto operator<=>(const NUQTime&) const = default;
};
