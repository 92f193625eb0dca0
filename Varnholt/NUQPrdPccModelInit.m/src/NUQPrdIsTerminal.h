#pragma once

#include <optional>

#include "NUQIPsiModelAttributes.h"

/// Whether a reference can have no product instances under it; none when that cannot be read.
inline std::optional<bool> NUQPrdIsTerminal(const NUQIPsiModelAttributes_var& reference) {
  bool isTerminal = true;
  if (!reference || FAILED(reference->GetTerminalProperty(isTerminal))) return std::nullopt;
  return isTerminal;
}
