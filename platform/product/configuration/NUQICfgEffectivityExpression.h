#pragma once

#include "NUQHandle.h"

/// The kind of variation that an effectivity describes. This platform knows the switching on and off of instances.
enum class NUQCfgDiversityDomain { Activation = 3 };

/// The condition under which an instance belongs to a configuration. It never changes, so instances may share one.
class NUQICfgEffectivityExpression : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgEffectivityExpression);

 public:
  virtual NUQCfgDiversityDomain GetDomain() const = 0;
};

using NUQICfgEffectivityExpression_var = NUQHandle<NUQICfgEffectivityExpression>;
