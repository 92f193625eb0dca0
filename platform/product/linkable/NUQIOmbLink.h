#pragma once

#include "NUQOmbULRForPLO.h"

/// An object that leads to a target.
class NUQIOmbLink : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbLink);

 public:
  /// E_FAIL when it has no target.
  virtual HRESULT GetFirstRecord(NUQOmxSR<NUQOmbULRForPLO>& record) const = 0;
};
using NUQIOmbLink_var = NUQHandle<NUQIOmbLink>;
