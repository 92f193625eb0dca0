#pragma once

#include <cstdlib>

/// The value of an environment variable: null when it is absent, which differs from empty.
inline const char* NUQGetEnv(const char* name) { return std::getenv(name); }
