#pragma once

#include "NUQHandle.h"

/// A component that declares knowledge types, functions or events when it is loaded by name.
class NUQIAddTypeLibrary : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIAddTypeLibrary);

 public:
  virtual void Add() = 0;
};
