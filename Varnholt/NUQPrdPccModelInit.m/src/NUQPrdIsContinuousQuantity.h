#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdModelerKey.h"

/// Whether an instance stands for an amount of its reference rather than for one piece. False for null.
inline bool NUQPrdIsContinuousQuantity(const NUQIPLMClientCoreSpecializedEntity_var& instance) {
  return instance && instance->GetSpecializedEntity(kPrdModelerKey, NUQTypeName::kContinuousQuantityInstance);
}
