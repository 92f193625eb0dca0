#pragma once

#include "NUQILinkableObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"

/// Lets the modeler of a root make the snapshots of the places under it.
class NUQIOmbVOSnapshotFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbVOSnapshotFactory);

 public:
  /// `snapshot` must be null on entry, and receives one reference.
  virtual HRESULT GetVOSnapshot2(const PLMIOmbVirtualObjectDescriptor* descriptor, NUQILinkableObject*& snapshot) = 0;
};
using NUQIOmbVOSnapshotFactory_var = NUQHandle<NUQIOmbVOSnapshotFactory>;

/// Checks the arguments, and has a new snapshot made for every call.
class NUQOmbVOSnapshotFactoryAdapter : public NUQIOmbVOSnapshotFactory {
 public:
  HRESULT GetVOSnapshot2(const PLMIOmbVirtualObjectDescriptor* descriptor, NUQILinkableObject*& snapshot) override {
    return descriptor && !snapshot ? CreateVOSnapshot(descriptor, snapshot) : E_INVALIDARG;
  }

  virtual HRESULT CreateVOSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor, NUQILinkableObject*& snapshot) = 0;
};
