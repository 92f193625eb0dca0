/*
 * Writes straight to the descriptor, without allocating strings, at most 64 frames.
 */
#include "NUQOmxStackDumper.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>

void NUQOmxStackDumper::PrintCallStack() {
  std::array<void*, 64> frames{};
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
}
