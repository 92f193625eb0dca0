/*
 * Draws all 128 bits from std::random_device and prints them as zero-padded uppercase hexadecimal,
 * with no separators.
 */
#include "NUQUuid.h"

#include <cstdio>
#include <random>

NUQUuid NUQUuid::Generate() {
  std::random_device entropy;
  return {{entropy(), entropy(), entropy(), entropy()}};
}

NUQString NUQUuid::UUID_to_chaine() const {
  char digits[33];
  std::snprintf(digits, sizeof digits, "%08X%08X%08X%08X", words[0], words[1], words[2], words[3]);
  return digits;
}
