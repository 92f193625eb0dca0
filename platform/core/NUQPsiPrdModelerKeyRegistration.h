#pragma once

#include <string_view>

/// A modeler key says on whose behalf the client core is used. This platform serves one modeler: every key, the empty
/// one included, reaches the same attributes, extensions and relations.
using NUQModelerKey = std::string_view;

inline constexpr NUQModelerKey uDefaultKey;

/// The key of the product modeler.
struct NUQPsiPrdModelerKeyRegistration {
  static constexpr NUQModelerKey PrdModelerKey = "PRODUCT";
};
