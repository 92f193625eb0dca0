#pragma once

#include "NUQIPLMClientCoreEntity.h"

/// A representation instance in the client core.
class NUQIPLMClientCoreRepInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreRepInstance);

 public:
  /// Null when the instance is deleted or its representation reference is not loaded.
  virtual NUQEntitySR GetRepReference() const = 0;
};

using NUQIPLMClientCoreRepInstance_var = NUQHandle<NUQIPLMClientCoreRepInstance>;
