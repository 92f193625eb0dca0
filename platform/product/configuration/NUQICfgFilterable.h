#pragma once

#include "NUQICfgEffectivityExpression.h"

/// An object that can have an effectivity. Every product instance answers it, and passes its effectivity to its copies.
class NUQICfgFilterable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgFilterable);

 public:
  /// S_OK or S_FALSE; E_FAIL on a deleted object.
  virtual HRESULT HasEffectivity() const = 0;

  /// S_FALSE, with null, when there is none in the domain. E_FAIL while the object's configuration dependencies are
  /// not loaded (see `NUQICfgPLMEntity`).
  virtual HRESULT GetEffectivityExpression(NUQCfgDiversityDomain domain,
                                           NUQICfgEffectivityExpression_var& expression) const = 0;
};

using NUQICfgFilterable_var = NUQHandle<NUQICfgFilterable>;
