#pragma once

#include "NUQHandle.h"

/// Designates a component without keeping it alive.
class NUQSysWeakRef final : public NUQBaseUnknown {
 public:
  /// Null once the component has been freed. A deleted one that is still held elsewhere is given, and answers `IsNull`.
  NUQBaseUnknown_var GetComponent() const { return component_; }
  /// Null too for one that answers `IsNull`.
  NUQBaseUnknown_var GetLiveComponent() const { return component_ && !component_->IsNull() ? component_ : nullptr; }

 private:
  friend class NUQWeakRefAnchor;

  NUQBaseUnknown* component_ = nullptr;
};
