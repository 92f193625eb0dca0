#pragma once

#include "NUQVisPropertiesValues.h"
#include "VarnholtExport.h"

/// Both reduce the chosen properties to a number, and answer 0 for the empty set. An undefined property counts as zero.
namespace NUQPrdPGPHash::details {

/// From the lowest byte: red, green, blue, opacity, line type, width; inheritance, show and pick; the set. Equal keys
/// mean equal sets and values, but for the bits 2 and 5 to 7 of the inheritance.
VARNHOLT_EXPORT std::uint64_t _PerfectHash(const NUQVisPropertiesValues& values, PGPPropertySet properties);

/// Hashes the values' decimal texts run together, so that (12, 3, 4) and (1, 23, 4) collide. Callers rely on its exact
/// results.
VARNHOLT_EXPORT std::int32_t _BadLegacyHash(const NUQVisPropertiesValues& values, PGPPropertySet properties);

}  // namespace NUQPrdPGPHash::details
