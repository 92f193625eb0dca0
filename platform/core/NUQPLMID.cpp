/*
 * Turns a component identifier into a PLM identifier by finding its entity through the physical
 * identifier.
 */
#include "NUQPLMID.h"

#include "NUQComponentId.h"
#include "NUQEntityStore.h"

NUQPLMID NUQPLMID::GetPLMIDFromAdpIdentificator(const NUQComponentId& id) {
  const NUQEntity* entity = NUQEntityStore::FindIdentified(id.GetPhysicalId());
  return entity ? NUQPLMID(entity->PLMID()) : NUQPLMID();
}
