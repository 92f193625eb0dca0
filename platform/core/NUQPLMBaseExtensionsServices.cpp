/*
 * Turns the extension lookups of a loaded entity into result codes. Deletion builds on the lookup
 * that creates nothing, so deleting an absent extension does not make one first.
 */
#include "NUQPLMBaseExtensionsServices.h"

#include "NUQEntityStore.h"

HRESULT NUQPLMBaseExtensionsServices::GetExtensionByName(const NUQBaseUnknown* object, std::string_view typeName,
                                                         NUQBaseUnknown_var& extension) {
  const NUQEntity* entity = NUQEntity::Loaded(object);
  extension = entity ? entity->FindExtension(typeName) : nullptr;
  return extension ? S_OK : E_FAIL;
}

HRESULT NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(NUQBaseUnknown* object, std::string_view typeName,
                                                                 NUQBaseUnknown_var& extension) {
  NUQEntity* entity = NUQEntity::Loaded(object);
  extension = entity ? entity->GetOrCreateExtension(typeName) : nullptr;
  return extension ? S_OK : E_FAIL;
}

HRESULT NUQPLMBaseExtensionsServices::DeleteExtensionByName(NUQBaseUnknown* object, std::string_view typeName) {
  NUQBaseUnknown_var extension;
  NUQ_RETURN_IF_FAILED(GetExtensionByName(object, typeName, extension));
  // An extension is deleted as an entity of its own, through the store, whose code is passed on; a
  // refusal there reaches the caller.
  return NUQEntityStore::Current().DeleteEntities({NUQEntitySR(extension)});
}
