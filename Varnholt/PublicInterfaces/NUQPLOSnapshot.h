#pragma once

#include "PLM3DVOSnapshot.h"
#include "VarnholtExport.h"

/// A product linkable object (PLO) at run time. Ask it for `NUQIPrdLinkableObjectMediator`, `NUQIPLOUnfold`,
/// `NUQIBuildPath` or `NUQIPathAccess`.
class VARNHOLT_EXPORT NUQPLOSnapshot : public PLM3DVOSnapshot {
  NUQ_DECLARE_CLASS;

 public:
  using NUQBaseClass = PLM3DVOSnapshot;

  explicit NUQPLOSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor);
  ~NUQPLOSnapshot() override;

  /// Null: a snapshot needs a descriptor.
  static NUQBaseUnknown* CreateItself();
};
