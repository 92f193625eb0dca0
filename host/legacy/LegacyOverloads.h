#pragma once

#include <cstddef>

/// How many instances keep positions in the legacy store. Constant time.
std::size_t CountLegacyHolders();
