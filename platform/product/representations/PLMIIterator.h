#pragma once

#include "NUQHandle.h"

/// Yields entities one by one. Past the end it answers E_FAIL, with a null object.
class PLMIIterator : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIIterator);

 public:
  virtual HRESULT Next(NUQBaseUnknown_var& object) { return Next(object.Out()); }
  /// `object` carries one reference.
  virtual HRESULT Next(NUQBaseUnknown*& object) = 0;
};

using PLMIIterator_var = NUQHandle<PLMIIterator>;

/// The handle form of `Next` needs no adapting.
using PLMIIteratorAdapter = PLMIIterator;
