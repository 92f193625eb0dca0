#pragma once

#include "NUQIPLMClientCoreEntity.h"

/// A typed relation between two entities, itself an entity. It is deleted with either end, and outlives an unloaded
/// one, which it then gives as null.
class NUQIPLMClientCoreRelation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreRelation);

 public:
  virtual NUQEntitySR GetSource() const = 0;
  virtual NUQEntitySR GetTarget() const = 0;
};

using NUQIPLMClientCoreRelation_var = NUQHandle<NUQIPLMClientCoreRelation>;
