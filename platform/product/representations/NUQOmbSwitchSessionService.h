#pragma once

#include "NUQIOmiSwitchEngine.h"

/// Makes switch engines for the open session.
struct NUQOmbSwitchSessionService {
  /// E_FAIL between sessions.
  static HRESULT CreateSwitchEngine(NUQIOmiSwitchEngine_var& engine);
};
