#pragma once

#include "NUQHandle.h"

/// Marks the representation references and instances that a product leaves out when it lists its representations.
class PLMIUnexposedRepresentation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIUnexposedRepresentation);
};

using PLMIUnexposedRepresentation_var = NUQHandle<PLMIUnexposedRepresentation>;
