#pragma once

#include <array>
#include <cstdint>

#include "NUQString.h"

/// A random, universally unique identifier.
struct NUQUuid {
  static NUQUuid Generate();

  /// Thirty-two hexadecimal digits.
  NUQString UUID_to_chaine() const;

  std::array<std::uint32_t, 4> words{};
};
