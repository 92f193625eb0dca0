#pragma once

#include "NUQHandle.h"

/// The extensions of an entity, by the name of their type.
namespace NUQPLMBaseExtensionsServices {

/// E_FAIL, with `extension` null, when the object does not carry it.
HRESULT GetExtensionByName(const NUQBaseUnknown* object, std::string_view typeName, NUQBaseUnknown_var& extension);

/// E_FAIL, with `extension` null, when the name is that of no extension type or the object is no loaded entity.
HRESULT GetOrCreateExtensionByName(NUQBaseUnknown* object, std::string_view typeName, NUQBaseUnknown_var& extension);

/// E_FAIL when the object does not carry it.
HRESULT DeleteExtensionByName(NUQBaseUnknown* object, std::string_view typeName);

}  // namespace NUQPLMBaseExtensionsServices
