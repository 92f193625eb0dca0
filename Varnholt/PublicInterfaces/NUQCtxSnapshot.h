#pragma once

#include "NUQOmbCtxSnapshot.h"
#include "VarnholtExport.h"

/// A place in a product structure as the context of a link.
class VARNHOLT_EXPORT NUQCtxSnapshot : public NUQOmbCtxSnapshot {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = NUQOmbCtxSnapshot;

  explicit NUQCtxSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor);
  ~NUQCtxSnapshot() override;

  /// Null: a snapshot needs a descriptor.
  static NUQBaseUnknown* CreateItself();
};
