#pragma once

#include "NUQHandle.h"

/// `NUQPsiAttributesServices::CheckIsJRVLControlled` of a list that holds `object` alone, which may be null.
HRESULT NUQPrdCheckIsJRVLControlled(const NUQBaseUnknown* object);

/// `NUQPsiBusinessLogicServices::PrdRunCheckDelete` of a list that holds `object` alone, as its interface `listedAs`,
/// which it must answer, where `controlled` is what `NUQPrdCheckIsJRVLControlled` answers for it. The list is made
/// only for the customer's rule, where the switch puts it in the module's place.
HRESULT NUQPrdRunCheckDelete(const NUQBaseUnknown& object, const IID& listedAs, HRESULT controlled, bool skip,
                             bool repInstance);
