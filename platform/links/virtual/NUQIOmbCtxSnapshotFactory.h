#pragma once

#include "NUQILinkableObject.h"
#include "NUQTie.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// Lets the modeler of a root make the snapshots that serve as contexts of links.
class NUQIOmbCtxSnapshotFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbCtxSnapshotFactory);

 public:
  /// `snapshot` receives a new one, with one reference.
  virtual HRESULT CreateCtxSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor,
                                    NUQILinkableObject*& snapshot) = 0;
};
using NUQIOmbCtxSnapshotFactory_var = NUQHandle<NUQIOmbCtxSnapshotFactory>;

template <class Implementation>
class TIENUQIOmbCtxSnapshotFactory : public NUQTie<NUQIOmbCtxSnapshotFactory, Implementation> {
 public:
  HRESULT CreateCtxSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor, NUQILinkableObject*& snapshot) override {
    return this->Target().CreateCtxSnapshot(descriptor, snapshot);
  }
};
