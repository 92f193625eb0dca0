#include "NUQIBuildPath.h"
#include "NUQIPathAccess.h"
#include "NUQRegistration.h"

/// Hands out the selection path of a snapshot, from its root down.
class NUQEPLOSnapshotPathAccess final : public NUQIPathAccess {
  NUQ_DECLARE_CLASS;

 public:
  NUQPathElement* GetPathElement() override {
    NUQPathElement* path = nullptr;
    // A path that cannot be built is null, which is the answer.
    std::ignore = NUQIBuildPath_var(this)->ExtractPathElement(nullptr, &path);
    return path;
  }
};

NUQ_DEFINE_EXTENSION(NUQEPLOSnapshotPathAccess, ClassKind::Stateless, "NUQPLOSnapshot");
NUQ_BIND_BOA(NUQIPathAccess, NUQEPLOSnapshotPathAccess);
