#pragma once

#include "NUQICfgPLMEntity.h"

namespace NUQCfgSessionLoadServices {

/// Loads the configuration data that the entity depends on. E_INVALIDARG for what is no loaded entity.
HRESULT LoadDependencies(NUQICfgPLMEntity* entity);

}  // namespace NUQCfgSessionLoadServices
