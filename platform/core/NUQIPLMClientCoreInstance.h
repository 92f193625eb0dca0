#pragma once

#include "NUQIPLMClientCoreEntity.h"

/// A product instance in the client core.
class NUQIPLMClientCoreInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreInstance);

 public:
  /// Null when the instance is deleted or its reference is not loaded.
  virtual NUQEntitySR GetReference() const = 0;
};

using NUQIPLMClientCoreInstance_var = NUQHandle<NUQIPLMClientCoreInstance>;
