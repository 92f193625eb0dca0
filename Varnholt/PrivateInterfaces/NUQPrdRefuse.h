#pragma once

#include "NUQError.h"

/// Records an input error of the product catalog as the current error, and answers the failure code to return.
HRESULT NUQPrdRefuse(std::string_view messageId, std::vector<NUQUnicodeString> parameters = {},
                     NUQSourceLocation where = NUQSourceLocation::current());
