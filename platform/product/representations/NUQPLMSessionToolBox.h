#pragma once

#include "NUQOmbRepLoader.h"

/// Says whether the stored data of a representation can be loaded.
struct NUQPLMSessionToolBox {
  /// E_FAIL for null, and when the application's loader cannot reach the representation's stored data.
  static HRESULT IsRemotePersistencyEnabler(const NUQBaseUnknown* representation) {
    if (!representation) return E_FAIL;
    const auto* loader = NUQSession::FindAnnex<NUQOmbRepLoader>();
    return !loader || !loader->canReach || loader->canReach(*representation) ? S_OK : E_FAIL;
  }
};
