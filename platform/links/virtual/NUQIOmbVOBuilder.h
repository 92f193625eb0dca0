#pragma once

#include "NUQIVOFactory.h"

/// Tells in which family of virtual objects an object takes part.
class NUQIOmbVOBuilder : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbVOBuilder);

 public:
  /// `factory` receives one reference.
  virtual HRESULT GetVOFactory(NUQIVOFactory*& factory) const = 0;
};
using NUQIOmbVOBuilder_var = NUQHandle<NUQIOmbVOBuilder>;
