#pragma once

#include "NUQHandle.h"
#include "NUQInstancePathIds.h"
#include "PLMOccurrenceSelectiveActivity.h"

/// The legacy positions of the occurrences that begin with one instance. A path is that instance and at least one
/// more; an overload is an `NUQIMovable` that holds the position of the last in the occurrence above it.
class NUQILegacyOverloadManager : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQILegacyOverloadManager);

 public:
  /// Null when the path has none.
  virtual NUQBaseUnknown_var GetOverload(const NUQListValNUQBaseUnknown_var& path) const = 0;
  /// The same of a run of a path's elements, in constant time but for the length of a path that has one.
  virtual NUQBaseUnknown_var GetOverloadOfRun(const NUQInstancePathIds::Run& path) const = 0;
  /// Makes one, at the identity, when the path has none. Null for a path that is none of this manager's.
  virtual NUQBaseUnknown_var GetOverloadForEdit(const NUQListValNUQBaseUnknown_var& path) = 0;
};

using NUQILegacyOverloadManager_var = NUQHandle<NUQILegacyOverloadManager>;

/// A product instance as the holder of the legacy overloads of the occurrences that begin with it.
class NUQIScopingObjectForOldPGPPMRPrivateReps : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIScopingObjectForOldPGPPMRPrivateReps);

 public:
  /// Null while the instance holds no position.
  virtual NUQILegacyOverloadManager_var GetLegacyOverloadManager() const = 0;
  /// Null for a deleted or unloaded instance.
  virtual NUQILegacyOverloadManager_var GetLegacyOverloadManagerForEdit() = 0;

  /// Each drops all that the instance holds of its kind. E_FAIL for a deleted or unloaded instance.
  virtual HRESULT RemoveLegacyGraphicProperties() = 0;
  virtual HRESULT RemoveLegacyPositions() = 0;
};

using NUQIScopingObjectForOldPGPPMRPrivateReps_var = NUQHandle<NUQIScopingObjectForOldPGPPMRPrivateReps>;
