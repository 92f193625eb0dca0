#pragma once

#include "NUQOmbVOSnapshot.h"

/// The virtual object that is the context of a link rather than its target.
class NUQOmbCtxSnapshot : public NUQOmbVOSnapshot {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQOmbVOSnapshot;
  using NUQOmbVOSnapshot::NUQOmbVOSnapshot;
};
