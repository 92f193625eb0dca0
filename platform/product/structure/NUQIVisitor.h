#pragma once

#include "NUQHandle.h"

/// Is shown objects one after the other.
class NUQIVisitor : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIVisitor);

 public:
  virtual HRESULT Visit(NUQBaseUnknown* object) = 0;
};
