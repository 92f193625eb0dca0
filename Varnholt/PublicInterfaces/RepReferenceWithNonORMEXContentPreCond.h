#pragma once

#include "NUQBaseUnknown.h"
#include "VarnholtExport.h"

/// Non-zero when the object, which may be null, is a representation reference that holds the content of another
/// application. Its symbol is plain, so that a command can name it as its precondition.
extern "C" VARNHOLT_EXPORT int RepReferenceWithNonORMEXContentPreCond(NUQBaseUnknown* object);
