#pragma once

#include "NUQILinkableObject.h"
#include "NUQIPrdObject.h"

/// Yields the publication shortcuts of a place.
class NUQIPLOIterator : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLOIterator);

 public:
  /// The next one as a snapshot, where the iterator can make them.
  virtual HRESULT NextPLO(NUQILinkableObject_var& plo) = 0;
  /// Appends to `path`. Past the end it fails and leaves its arguments as they are.
  virtual HRESULT Next(NUQIPrdObject_var& root, NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& port) = 0;
  /// Starts over, where the iterator can.
  virtual HRESULT Rewind() = 0;
};
using NUQIPLOIterator_var = NUQHandle<NUQIPLOIterator>;
