#pragma once

#include "NUQBaseUnknown.h"
#include "NUQOmxAny.h"
#include "NUQPLMTypeH.h"

/// What an attribute of one of the object's extensions holds; none without the extension, the attribute or a value.
NUQOmxAny NUQPC2GetExtensionAttributeValue(const NUQBaseUnknown* object, const NUQPLMTypeH& extensionType,
                                           std::string_view attribute);
