/*
 * Finds a port by asking for the owner's ports that bear the identifier and taking the first one.
 */
#include "PLMFLPPublicationServices.h"

#include "NUQPCCQuery.h"
#include "NUQPLMAttributeNames.h"

NUQEntitySR PLMFLPPublicationServices::FindPort(const NUQBaseUnknown* owner, std::string_view identifier) {
  // The empty text is no valid identifier, so it is answered with null without a query.
  if (identifier.empty()) return nullptr;
  const NUQListPtrNUQIPLMClientCoreSpecializedEntity bearers =
      NUQPCCQueryChildrenByAttributeValue(owner, NUQPLMCoreType::Port, NUQAttr::kFunctionalName, identifier);
  return bearers.IsEmpty() ? nullptr : bearers.First();
}
