#pragma once

#include <algorithm>

#include "NUQIPrdContinuousQuantitySpec.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMTypeNames.h"

/// Where a continuous-quantity instance keeps one kind of quantity.
struct NUQPrdQuantityAttribute {
  NUQQuantityKind kind;
  std::string_view name;
  /// The knowledge type of its values; empty for the as-required mark, which is no number.
  std::string_view magnitude;
};

inline constexpr std::array<NUQPrdQuantityAttribute, 5> kQuantityAttributes{{
    {NUQQuantityKind::Length, NUQAttr::kQuantityLength, NUQTypeName::kLength},
    {NUQQuantityKind::Area, NUQAttr::kQuantityArea, NUQTypeName::kArea},
    {NUQQuantityKind::Volume, NUQAttr::kQuantityVolume, NUQTypeName::kVolume},
    {NUQQuantityKind::Mass, NUQAttr::kQuantityMass, NUQTypeName::kMass},
    {NUQQuantityKind::AsRequired, NUQAttr::kQuantityAsRequired, {}},
}};

inline bool IsQuantityAttribute(std::string_view name) {
  return std::any_of(kQuantityAttributes.begin(), kQuantityAttributes.end(),
                     [name](const NUQPrdQuantityAttribute& attribute) { return attribute.name == name; });
}
