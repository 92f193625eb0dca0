#pragma once

#include <functional>
#include <unordered_map>

#include "NUQString.h"

/// A hash map from names, searchable with a `std::string_view`.
template <class Value>
using NUQNameMap = std::unordered_map<NUQString, Value, NUQStringHash, std::equal_to<>>;
