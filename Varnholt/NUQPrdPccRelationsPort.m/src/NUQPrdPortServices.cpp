/*
 * Writes a port's attributes, logs its events and notifies its owner. The functions keep no state;
 * the first two return their outcome, while the notification drops its own.
 */
#include "NUQPrdPortServices.h"

#include "NUQIPrdRepositionablePublicationsDef.h"
#include "NUQPsiAttributesServices.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"
#include "PLMIMacroModelerAccess.h"

HRESULT NUQPrdPortServices::ValuateAttributeLists(NUQIPLMClientCoreSpecializedEntity* port,
                                                  const NUQListValNUQIHyxParm_var& publicParameters,
                                                  const NUQListValNUQIHyxParm_var& controlledParameters) {
  // A failure here stops before the controlled list is written.
  NUQ_RETURN_IF_FAILED(NUQPsiAttributesServices::ValuatePublicList(port, publicParameters));
  return NUQPsiAuthorizedControlledAttributesServices::ValuateControlledList(port, controlledParameters);
}

HRESULT NUQPrdPortServices::LogPortEvent(const NUQBaseUnknown* owner, const NUQBaseUnknown* port,
                                         NUQPLMModelerEventActionType action) {
  // The modeler is asked of the port, not of the owner. When the port offers none, the event is
  // still logged, with an empty channel name.
  const PLMIMacroModelerAccess_var modeler = port;
  const NUQString channel = modeler ? modeler->GetMacroModelerName() : NUQString();
  return NUQPLMCommonPrivateEventServices(channel).LogPLMEvent(owner, port, NUQPLMModelerEventEntityType::Port, action,
                                                               true);
}

void NUQPrdPortServices::NotifyOwner(const NUQIPLMPort& port) {
  // The conversion gives null for a missing owner or one without this interface, and the
  // notification is then skipped.
  if (const NUQIPrdRepositionablePublicationsDef_var definition = port.Owner()) {
    // The owner is told; what it does with the news is its own affair.
    std::ignore = definition->NotifyPublicationChanged(port.GetImpl(), 0);
  }
}
