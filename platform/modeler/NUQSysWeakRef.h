#pragma once

#include "NUQHandle.h"

/// Designates a component without keeping it alive.
class NUQSysWeakRef final : public NUQBaseUnknown {
 public:
  /// Null once the component has been freed. A deleted one that is still held elsewhere is given, and answers `IsNull`.
  NUQBaseUnknown_var GetComponent() const { return component_; }

 private:
  friend class NUQWeakRefAnchor;

  NUQBaseUnknown* component_ = nullptr;
};
