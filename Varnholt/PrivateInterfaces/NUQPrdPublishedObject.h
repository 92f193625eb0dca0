#pragma once

#include "NUQIPLMPort.h"
#include "NUQPortChain.h"

/// What a port points at, past ports that are published as they are; null when it points at nothing, or when those
/// ports come back to one of them. Any other object gives itself.
inline NUQILinkableObject_var NUQPrdPublishedObject(const NUQILinkableObject_var& object) {
  if (!NUQIPLMPort_var(object)) return object;
  NUQILinkableObject_var published;
  const HRESULT walked = NUQPortChain::Walk(object, [&published](const NUQBaseUnknown_var& port) -> NUQBaseUnknown_var {
    published = nullptr;
    if (FAILED(NUQIPLMPort_var(port)->GetPointedObject(published))) published = nullptr;
    return NUQIPLMPort_var(published) ? published : nullptr;
  });
  return SUCCEEDED(walked) ? published : nullptr;
}
