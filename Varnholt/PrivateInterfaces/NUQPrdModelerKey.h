#pragma once

#include "NUQPsiPrdModelerKeyRegistration.h"

/// The key under which this module uses the client core.
inline constexpr NUQModelerKey kPrdModelerKey = NUQPsiPrdModelerKeyRegistration::PrdModelerKey;
