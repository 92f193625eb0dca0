#pragma once

#include "NUQHandle.h"

/// An object that stands for another one.
class NUQIOmbProxy : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbProxy);

 public:
  /// Null when that object is out of reach.
  virtual NUQBaseUnknown_var GetProxiedObject() const = 0;
};
using NUQIOmbProxy_var = NUQHandle<NUQIOmbProxy>;
