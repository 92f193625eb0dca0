#pragma once

#include "NUQIHyxParm.h"
#include "NUQIPLMClientCoreEntity.h"
#include "NUQIPLMPort.h"
#include "NUQPLMCommonPrivateEventServices.h"

/// The steps that the extensions of ports and of their owners share.
namespace NUQPrdPortServices {

/// Writes the public parameters, then the controlled ones. E_INVALIDARG for a null port.
HRESULT ValuateAttributeLists(NUQIPLMClientCoreSpecializedEntity* port,
                              const NUQListValNUQIHyxParm_var& publicParameters,
                              const NUQListValNUQIHyxParm_var& controlledParameters);

/// Enters an event in the log of the port's macro-modeler.
HRESULT LogPortEvent(const NUQBaseUnknown* owner, const NUQBaseUnknown* port, NUQPLMModelerEventActionType action);

/// Tells the owner's definition of repositionable publications, if it has one, that the port has changed.
void NotifyOwner(const NUQIPLMPort& port);

}  // namespace NUQPrdPortServices
