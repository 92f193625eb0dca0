#pragma once

#include "NUQHandle.h"

/// The flags that the modeler keeps on a product reference or instance. A flag that cannot be read is false.
class NUQIPsiPrdRefControlledAttributes : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiPrdRefControlledAttributes);

 public:
  /// Always true for a reference.
  virtual bool HasInstanciationValue() const = 0;

  /// Whether it has a representation for graphic properties.
  virtual bool HasPGPRep() const = 0;
};

using NUQIPsiPrdRefControlledAttributes_var = NUQHandle<NUQIPsiPrdRefControlledAttributes>;
