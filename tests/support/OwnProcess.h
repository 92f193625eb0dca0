#pragma once

#include <string>
#include <vector>

/// False in the process that was started for the current test. Anywhere else it starts that process, with the given
/// "NAME=value" settings added to the environment, fails the test if it fails there, and answers true.
bool DelegatedToOwnProcess(const std::vector<std::string>& environment);

/// Put first in a test that needs a fresh process, or switches that are read once: `IN_OWN_PROCESS("RUV_TKX_IN=1");`
#define IN_OWN_PROCESS(...) \
  if (DelegatedToOwnProcess({__VA_ARGS__})) return
