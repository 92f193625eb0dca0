#pragma once

#include "NUQDiagnostics.h"
#include "NUQResult.h"

/// Reports a condition that should have held, and answers the failure code to return.
inline HRESULT NUQPrdFailFatally(std::string_view condition, NUQSourceLocation where = NUQSourceLocation::current()) {
  NUQFatalErrorSimple(condition, where);
  return E_FAIL;
}
