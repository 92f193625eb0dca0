#pragma once

#include "NUQIPLMClientCoreEntity.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdTypeTest.h"

/// Whether an instance stands for an amount of its reference rather than for one piece. False for null. An entity is
/// of that type when its schema type is, which the test keeps.
inline bool NUQPrdIsContinuousQuantity(const NUQIPLMClientCoreSpecializedEntity_var& instance) {
  static constinit const NUQPrdTypeTest isQuantity(NUQTypeName::kContinuousQuantityInstance);
  return instance && isQuantity(*instance, &instance->GetType());
}
