#pragma once

#include "NUQHandle.h"

/// Leads from an object to what it is copied out of.
class NUQIObjectToContainer : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIObjectToContainer);

 public:
  /// Null when there is none.
  virtual NUQBaseUnknown_var GetContainer() const = 0;
};

using NUQIObjectToContainer_var = NUQHandle<NUQIObjectToContainer>;
