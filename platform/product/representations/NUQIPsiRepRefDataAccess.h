#pragma once

#include "NUQHandle.h"

/// The data of a representation reference.
class NUQIPsiRepRefDataAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiRepRefDataAccess);

 public:
  /// Those of the main stream, with one reference; E_FAIL and null when they are not loaded.
  virtual HRESULT GetLoadedData(NUQBaseUnknown*& data) const = 0;
};

using NUQIPsiRepRefDataAccess_var = NUQHandle<NUQIPsiRepRefDataAccess>;
