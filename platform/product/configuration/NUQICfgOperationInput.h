#pragma once

#include "NUQICfgEffectivityExpression.h"

/// What an effectivity can be written from.
class NUQICfgOperationInput : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgOperationInput);

 public:
  virtual NUQICfgEffectivityExpression_var GetExpression() const = 0;
};

using NUQICfgOperationInput_var = NUQHandle<NUQICfgOperationInput>;
