#pragma once

#include "NUQICfgOperationInput.h"

/// Writes the effectivity of a `NUQICfgFilterable`.
class NUQICfgFilterableAuthoring : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgFilterableAuthoring);

 public:
  /// Replaces it. E_INVALIDARG without an expression; E_FAIL on a deleted object, and while the object's configuration
  /// dependencies are not loaded.
  virtual HRESULT SetEffectivity(const NUQICfgOperationInput* input) = 0;
};

using NUQICfgFilterableAuthoring_var = NUQHandle<NUQICfgFilterableAuthoring>;
