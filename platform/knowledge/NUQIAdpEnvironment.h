#pragma once

#include "NUQUnicodeString.h"

/// The customisation in whose name an entity is created. It reaches the business rules and means nothing else.
struct NUQIAdpEnvironment {
  NUQUnicodeString name;
};
