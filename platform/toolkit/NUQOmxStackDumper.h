#pragma once

struct NUQOmxStackDumper {
  /// Writes the calling thread's stack to standard error, one frame a line.
  static void PrintCallStack();
};
