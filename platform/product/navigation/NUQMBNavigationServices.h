#pragma once

#include "NUQIPrdObject.h"

namespace NUQMBNavigationServices {

/// False for whatever has no place in the product structure.
inline bool IsReference(const NUQIPrdObject_var& object) { return object && object->IsReference(); }

}  // namespace NUQMBNavigationServices
