#pragma once

#include "NUQHandle.h"

/// Tells which part of a path of instances moves as one.
class NUQIOverloadableOccurrence : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOverloadableOccurrence);

 public:
  /// Appends the movable leading instances of `path`, which has the top one first, to `head` and the others to `rest`.
  /// E_FAIL for an empty path, a null element, or a first element that is no instance. A failure appends nothing.
  virtual HRESULT SplitOverloadablePath(const NUQListPtrNUQBaseUnknown& path, NUQListPtrNUQBaseUnknown& head,
                                        NUQListPtrNUQBaseUnknown& rest) const = 0;
};

using NUQIOverloadableOccurrence_var = NUQHandle<NUQIOverloadableOccurrence>;
