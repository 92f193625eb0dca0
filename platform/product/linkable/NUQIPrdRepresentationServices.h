#pragma once

#include "NUQPathElement.h"

/// Finds where a representation reference is shown.
class NUQIPrdRepresentationServices : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdRepresentationServices);

 public:
  /// The path, with one reference, from `root` down to the first occurrence of the representation's first instance.
  /// S_FALSE when it has more instances or more occurrences there; E_FAIL, with `path` null, when it has none.
  virtual HRESULT BuildRepOccurrencePath(NUQBaseUnknown_var root, NUQPathElement*& path) = 0;
};
using NUQIPrdRepresentationServices_var = NUQHandle<NUQIPrdRepresentationServices>;
