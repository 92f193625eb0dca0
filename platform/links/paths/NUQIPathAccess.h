#pragma once

#include "NUQPathElement.h"

/// An object that knows its own selection path.
class NUQIPathAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPathAccess);

 public:
  /// A new path, with one reference for the caller; null when there is none.
  virtual NUQPathElement* GetPathElement() = 0;
};
using NUQIPathAccess_var = NUQHandle<NUQIPathAccess>;
