/*
 * Gives a loaded entity a chosen logical identifier, after turning away an empty one and an object
 * that is not loaded.
 */
#include "NUQPLMClientCoreProtected.h"

#include "NUQEntity.h"

HRESULT NUQPLMClientCoreProtected::IdentificationHandler::AssignLogicalId(NUQIPLMClientCoreSpecializedEntity* object,
                                                                          std::string_view logicalId) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  if (!entity || logicalId.empty()) return E_INVALIDARG;
  entity->SetLogicalId(logicalId);
  return S_OK;
}
