#pragma once

#include <string_view>

#include "NUQSourceLocation.h"

/// Reports a broken precondition to the diagnostics sink and throws a `NUQPreconditionError`.
[[noreturn]] void NUQOmxAssertImpl(std::string_view condition, NUQSourceLocation where = NUQSourceLocation::current());

/// States a precondition; `condition` is the text that is reported when it does not hold.
inline void NUQOmxAssert(bool holds, std::string_view condition,
                         NUQSourceLocation where = NUQSourceLocation::current()) {
  if (!holds) [[unlikely]]
    NUQOmxAssertImpl(condition, where);
}
