/*
 * Computes two hashes over a chosen subset of property values. _PerfectHash packs the codes into
 * separate bit fields, while _BadLegacyHash runs FNV-1a over the decimal text made by
 * LegacyTextOf. Any change to that text or to the bit layout changes the resulting hashes.
 */
#include "NUQPrdPGPHash.h"

#include <string>

namespace {

using enum NUQVisPropertyType;

std::string LegacyTextOf(NUQVisPropertyType property, const NUQVisPropertiesValues& values) {
  const int code = values.GetCode(property);
  switch (property) {
    case Color: {
      NUQVisColor color;
      // The caller asks for the colour only when the values hold one.
      std::ignore = values.GetColor(color);
      // The numbers are joined without a separator: 1, 23, 4 gives "1234".
      return std::to_string(color.red) + std::to_string(color.green) + std::to_string(color.blue);
    }
    case Inheritance:
      return values.GetDefinedProperties().Contains(Inheritance) ? std::to_string(code) : "";
    case Show:
      return code == NUQShowAttr ? "0" : "1";
    default:
      return std::to_string(code);
  }
}

}  // namespace

std::uint64_t NUQPrdPGPHash::details::_PerfectHash(const NUQVisPropertiesValues& values, PGPPropertySet properties) {
  const auto code = [&](NUQVisPropertyType property) -> std::uint64_t {
    return properties.Contains(property) ? values.GetCode(property) : 0;
  };
  // Keeps bits 0, 1, 3 and 4 of the code and closes the gap left by bit 2: 0b11010 becomes 0b1110.
  const std::uint64_t inheritance = (code(Inheritance) & 0b11) | (code(Inheritance) >> 1 & 0b1100);
  const std::uint64_t flags = inheritance | (code(Show) & 0b11) << 4 | (code(Pick) & 1) << 6;
  // Colour, opacity, line type and width are not masked, so their codes must fit 24, 8, 8 and 8
  // bits to keep the fields apart. The property bits on top tell an absent property from one whose
  // code is 0.
  return code(Color) | code(Opacity) << 24 | code(LineType) << 32 | code(Width) << 40 | flags << 48 |
         std::uint64_t{properties.Bits()} << 56;
}

std::int32_t NUQPrdPGPHash::details::_BadLegacyHash(const NUQVisPropertiesValues& values, PGPPropertySet properties) {
  if (properties.IsEmpty()) return 0;

  constexpr std::uint64_t kFnvOffsetBasis = 14695981039346656037U;
  constexpr std::uint64_t kFnvPrime = 1099511628211;
  std::uint64_t hash = kFnvOffsetBasis;
  for (const NUQVisPropertyType property : properties) {
    for (const unsigned char digit : LegacyTextOf(property, values)) hash = (hash ^ digit) * kFnvPrime;
  }
  return static_cast<std::int32_t>(hash);
}
