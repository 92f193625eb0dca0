#pragma once

#include "NUQIPLMPrivateAxisSystem.h"

/// Whether the positioning rules are suspended on a reference. They never are on one that lacks the interface.
inline bool NUQPrdIsInAxisSystemOperation(const NUQIPLMPrivateAxisSystem_var& reference) {
  return reference && reference->IsAxisSystemOperationInProgress();
}
