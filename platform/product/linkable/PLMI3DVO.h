#pragma once

#include "NUQOmbULRForPLO.h"

/// A virtual object of a 3D structure.
class PLMI3DVO : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMI3DVO);

 public:
  /// How many instances at the top of its path it shares with its context.
  virtual std::uint16_t GetLevel() const = 0;
  /// Null when it has no target.
  virtual NUQOmxSR<NUQOmbULRForPLO> GetUnfoldRecord() const = 0;
};
using PLMI3DVO_var = NUQHandle<PLMI3DVO>;
