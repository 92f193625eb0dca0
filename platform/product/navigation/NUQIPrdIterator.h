#pragma once

#include "NUQHandle.h"

/// Yields objects one by one, each under the interface that was asked for when the iterator was made. Past the end it
/// answers a failure.
class NUQIPrdIterator : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdIterator);

 public:
  /// A step that yields nothing leaves `object` as it is.
  virtual HRESULT Next(NUQBaseUnknown_var& object) {
    NUQBaseUnknown_var next;
    const HRESULT result = Next(next.Out());
    if (next) object = std::move(next);
    return result;
  }
  /// `object` carries one reference.
  virtual HRESULT Next(NUQBaseUnknown*& object) = 0;

  /// Runs to the first step that fails or yields nothing.
  NUQListValNUQBaseUnknown_var TakeRest() {
    NUQListValNUQBaseUnknown_var rest;
    for (NUQBaseUnknown_var next; SUCCEEDED(Next(next.Out())) && next;) rest.Append(std::exchange(next, nullptr));
    return rest;
  }
};

using NUQIPrdIterator_var = NUQHandle<NUQIPrdIterator>;
