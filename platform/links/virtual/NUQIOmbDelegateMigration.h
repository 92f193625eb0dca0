#pragma once

#include "NUQHandle.h"

/// An object of an older format, in whose place new links point at its successor.
class NUQIOmbDelegateMigration : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbDelegateMigration);

 public:
  /// Null when it has none.
  virtual NUQBaseUnknown_var GetMigratedObject() const = 0;
};
using NUQIOmbDelegateMigration_var = NUQHandle<NUQIOmbDelegateMigration>;
