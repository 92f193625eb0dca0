#pragma once

#include "NUQPathElement.h"

/// An object that can build the selection path that leads to it.
class NUQIBuildPath : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIBuildPath);

 public:
  /// `context` is the object at the top of the path, a `NUQPathElement` to go on from, or null. `path` must be null on
  /// entry and receives a new path with one reference. E_FAIL when the object does not lie under the context.
  virtual HRESULT ExtractPathElement(const NUQBaseUnknown* context, NUQPathElement** path) = 0;
};
using NUQIBuildPath_var = NUQHandle<NUQIBuildPath>;
