#pragma once

#include "NUQOmbRepContent.h"

/// The data of each stream of a representation reference.
class NUQIOmbRepRefLoadedDataAccess : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbRepRefLoadedDataAccess);

 public:
  /// Appends the keys of the streams that are loaded.
  virtual HRESULT ListLoadedDataKeys(NUQOmxArray<NUQOmbLoadableDataUniqueKey>& keys) const = 0;
  /// E_FAIL and null when that stream is not loaded.
  virtual HRESULT GetLoadedData(NUQOmbLoadableDataUniqueKey key, NUQBaseUnknown_var& data) const = 0;
};

using NUQIOmbRepRefLoadedDataAccess_var = NUQHandle<NUQIOmbRepRefLoadedDataAccess>;
