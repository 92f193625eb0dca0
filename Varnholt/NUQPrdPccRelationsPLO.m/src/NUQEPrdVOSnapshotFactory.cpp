// How the virtual-object services find the snapshots of product structures.

#include "NUQCtxSnapshot.h"
#include "NUQIOmbCtxSnapshotFactory.h"
#include "NUQIOmbVOSnapshotFactory.h"
#include "NUQLateTypeNames.h"
#include "NUQOmb3DVOBuilderAdapter.h"
#include "NUQPLOSnapshot.h"
#include "NUQRegistration.h"

// Both extensions below take this one list, so the builder and the snapshot factory cover the same
// types. A type added here gets both services at once.
#define NUQ_LINKABLE_LATE_TYPES                                                                              \
  "ASMPRODUCT", "PRDREP", "PORT", "CONNECTION", "PLMCTXLINK", "NUQOmbClusterInstance", "NUQOmbClusterProxy", \
      NUQLateType::kReference, NUQLateType::kInstance, NUQLateType::kPort, NUQLateType::kConnection,         \
      NUQLateType::kRepInstance, NUQLateType::kRepReference

class NUQEPrdVOBuilder final : public NUQOmb3DVOBuilderAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdVOBuilder, ClassKind::Stateless, NUQ_LINKABLE_LATE_TYPES);
NUQ_BIND_BOA(NUQIOmbVOBuilder, NUQEPrdVOBuilder);

class NUQEPrdVOSnapshotFactory final : public NUQOmbVOSnapshotFactoryAdapter {
  NUQ_DECLARE_CLASS;

 public:
  // The handle from NUQMake is a temporary that ends with the statement. What the caller keeps is
  // the pointer from QueryInterface, whose HRESULT is also the result.
  HRESULT CreateVOSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor, NUQILinkableObject*& snapshot) override {
    return NUQMake<NUQPLOSnapshot>(descriptor)->QueryInterface(snapshot);
  }

  HRESULT CreateCtxSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor, NUQILinkableObject*& snapshot) {
    return NUQMake<NUQCtxSnapshot>(descriptor)->QueryInterface(snapshot);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdVOSnapshotFactory, ClassKind::Stateless, NUQ_LINKABLE_LATE_TYPES);
NUQ_BIND_BOA(NUQIOmbVOSnapshotFactory, NUQEPrdVOSnapshotFactory);
// CreateCtxSnapshot is offered through this tie and carries no override, so its name and
// parameters have to be kept in step with NUQIOmbCtxSnapshotFactory by hand.
NUQ_BIND_TIE(NUQIOmbCtxSnapshotFactory, NUQEPrdVOSnapshotFactory, TieKind::Chained);
