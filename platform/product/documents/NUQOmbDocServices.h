#pragma once

#include "NUQHandle.h"

namespace NUQOmbDocServices {

/// A document belongs to a release set while it is the loaded data of a representation reference. E_INVALIDARG for
/// what is no document.
HRESULT NUQOmbGetDocumentReleaseSet(const NUQBaseUnknown* document, bool& isInReleaseSet);

}  // namespace NUQOmbDocServices
