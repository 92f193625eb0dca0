#pragma once

#include <version>

#ifdef __cpp_lib_source_location
#include <source_location>
using NUQSourceLocation = std::source_location;
#else  // Clang has it only from version 15 on.
#include <experimental/source_location>
using NUQSourceLocation = std::experimental::source_location;
#endif
