#pragma once

#include "NUQFillDictionary.h"
#include "NUQHandle.h"
#include "NUQScopeGuard.h"

/// Until the guard goes, asking for the component of that name gives `component`, or nothing when it is null.
inline auto ScopedComponent(const std::string& name, const NUQBaseUnknown_var& component) {
  const auto handOut = [component] { return NUQBaseUnknown_var(component).Detach(); };
  return NUQScopeGuard([name, before = NUQFillDictionary::ReplaceFunctionCreation(name, handOut)]() noexcept {
    NUQFillDictionary::ReplaceFunctionCreation(name, before);
  });
}
