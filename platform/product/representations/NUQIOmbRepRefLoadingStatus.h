#pragma once

#include "NUQOmbRepContent.h"

/// Describes the streams of a representation reference; every one answers it.
class NUQIOmbRepRefLoadingStatus : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbRepRefLoadingStatus);

 public:
  /// E_FAIL when there is no such stream.
  virtual HRESULT GetStreamDescriptor(NUQOmbLoadableDataUniqueKey key, NUQOmbStreamDescriptor& descriptor) const = 0;

  HRESULT GetMainStreamDescriptor(NUQOmbStreamDescriptor& descriptor) const {
    return GetStreamDescriptor(NUQOmbLoadableDataUniqueKey::MainAuthoring, descriptor);
  }
};

using NUQIOmbRepRefLoadingStatus_var = NUQHandle<NUQIOmbRepRefLoadingStatus>;
