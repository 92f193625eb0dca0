#pragma once

#include "NUQHandle.h"

/// An object under which publications may shift positions. Instances answer it.
class PLMI3DPositionContext : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMI3DPositionContext);

 public:
  /// The owner of those publications: an instance's reference. Null when it is not loaded.
  virtual NUQBaseUnknown_var GetContextReference() const = 0;
};

using PLMI3DPositionContext_var = NUQHandle<PLMI3DPositionContext>;
