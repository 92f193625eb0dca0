#pragma once

#include "NUQILinkableObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// Makes the virtual objects of one family; its class name tells which.
class NUQIVOFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIVOFactory);

 public:
  /// Null when the descriptor has no root that makes snapshots.
  virtual NUQILinkableObject_var CreateVirtualObject(const PLMIOmbVirtualObjectDescriptor& descriptor) const = 0;
};
using NUQIVOFactory_var = NUQHandle<NUQIVOFactory>;
