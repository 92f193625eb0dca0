#pragma once

#include "NUQHandle.h"

/// Tells whether a product reference is a restricted reference of an external CAD system.
class NUQIPrdRestrictedXCADExtension : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdRestrictedXCADExtension);

 public:
  /// True for an XCAD reference, except for a deformable or deformed one while the deformability rules are on.
  virtual bool IsRestricted() const = 0;
};

using NUQIPrdRestrictedXCADExtension_var = NUQHandle<NUQIPrdRestrictedXCADExtension>;
