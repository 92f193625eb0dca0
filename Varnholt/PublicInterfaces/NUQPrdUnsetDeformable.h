#pragma once

#include "NUQBaseUnknown.h"
#include "VarnholtExport.h"

/// Makes a deformable reference plain, without any test: references that were deformed from it keep their links.
/// S_OK too when it was not deformable; E_UNEXPECTED for what cannot carry extensions.
VARNHOLT_EXPORT HRESULT Unsafe_UnsetDeformableImpl(NUQBaseUnknown* reference);
