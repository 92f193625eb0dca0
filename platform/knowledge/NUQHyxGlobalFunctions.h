#pragma once

#include "NUQIHyxParmFactory.h"
#include "NUQParmDictionary.h"

/// The knowledge engine's entry points. What they give lives until the process ends and carries no reference.
namespace NUQHyxGlobalFunctions {

/// The factory of parameters that belong to whoever holds them.
NUQIHyxParmFactory* GetVolatileFactory();
NUQParmDictionary* GetParmDictionary();

}  // namespace NUQHyxGlobalFunctions
