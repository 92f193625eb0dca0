#pragma once

#include "NUQOmbComponentStreamsManager.h"

/// Also reads what the user may do with the streams.
class NUQOmbCollaborativeStreamsManager : public NUQOmbComponentStreamsManager {
 public:
  using NUQOmbComponentStreamsManager::NUQOmbComponentStreamsManager;

  static NUQOmbLoadableDataUniqueKey GetMainAuthoringCanonicalType() {
    return NUQOmbLoadableDataUniqueKey::MainAuthoring;
  }

  HRESULT GetRepRefStreamsAccess(RepRefDataAccess& access) const {
    if (!Streams()) return E_FAIL;
    access = Streams()->access;
    return S_OK;
  }

  /// Appends; S_FALSE for a representation that takes no part in collaborative work.
  HRESULT ListAvailableModesTuples(NUQOmxVector<NUQOmbAccessModeSdTuple>& tuples) const {
    if (!Streams()) return E_FAIL;
    const auto& available = Streams()->modeTuples;
    if (!available) return S_FALSE;
    tuples.AppendAll(*available);
    return S_OK;
  }
};
