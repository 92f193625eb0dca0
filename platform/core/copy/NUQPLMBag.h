#pragma once

#include "NUQHandle.h"

/// Holds objects for the time of an operation. Emptying it deletes nothing: the session owns the entities.
using NUQPLMBag = NUQListValNUQBaseUnknown_var;
