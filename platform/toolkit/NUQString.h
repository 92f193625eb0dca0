#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

/// An identifier that is kept or returned: an attribute name, a message id, a channel. Operations take names as
/// `std::string_view`, to which both string classes and all name constants convert without a copy.
using NUQString = std::string;

/// Lets a hash container keyed by strings be searched with a view.
struct NUQStringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
