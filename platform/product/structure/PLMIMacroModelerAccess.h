#pragma once

#include "NUQHandle.h"

/// Tells which modeler an object belongs to.
class PLMIMacroModelerAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIMacroModelerAccess);

 public:
  virtual NUQString GetMacroModelerName() const = 0;
};

using PLMIMacroModelerAccess_var = NUQHandle<PLMIMacroModelerAccess>;
