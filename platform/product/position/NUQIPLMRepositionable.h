#pragma once

#include "NUQIPLMRepositionableDefinition.h"

/// A product instance in the legacy repositioning model.
class NUQIPLMRepositionable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMRepositionable);

 public:
  /// The definition of the instance's father when one of its movable sub-paths begins with the instance, else null.
  virtual NUQIPLMRepositionableDefinition_var GetImpactedDefinition() const = 0;
};

using NUQIPLMRepositionable_var = NUQHandle<NUQIPLMRepositionable>;
