#pragma once

#include "NUQIPLMComponent.h"

/// False impacts are changes that a link has noted although they do not concern it.
namespace NUQOmbLinkPrivateServicesForFBDI {

/// The links of this platform note no changes, so a purge is only counted. E_INVALIDARG for what is no loaded entity.
HRESULT PurgeFalseImpacts(const NUQIPLMComponent* component);
int CountPurges(const NUQIPLMComponent* component);

}  // namespace NUQOmbLinkPrivateServicesForFBDI
