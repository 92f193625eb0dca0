#pragma once

#include "NUQHandle.h"

/// The name under which an object is displayed.
class NUQIAlias : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIAlias);

 public:
  virtual NUQUnicodeString GetAlias() const = 0;
};
using NUQIAlias_var = NUQHandle<NUQIAlias>;
