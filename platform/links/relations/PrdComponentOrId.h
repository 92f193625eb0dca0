#pragma once

#include <variant>

#include "NUQIPC2Component.h"

/// A loaded component, or the identifier of one that cannot be reached.
using PrdComponentOrId = std::variant<NUQIPC2Component_var, NUQPLMID_Simple>;
