#pragma once

#include "NUQIPLMPort.h"

/// What a port points at, past ports that are published as they are; null when it points at nothing. Any other object
/// gives itself.
inline NUQILinkableObject_var NUQPrdPublishedObject(NUQILinkableObject_var object) {
  while (const NUQIPLMPort_var port = object) {
    object = nullptr;
    if (FAILED(port->GetPointedObject(object))) return nullptr;
  }
  return object;
}
