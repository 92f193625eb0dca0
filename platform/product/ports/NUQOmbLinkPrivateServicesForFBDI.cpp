/*
 * Counts purges per entity in an annex, which the first purge brings into being with a count of 0
 * and raises to 1.
 */
#include "NUQOmbLinkPrivateServicesForFBDI.h"

#include "NUQEntity.h"

namespace {

struct Purges : NUQAnnex {
  int count = 0;
};

}  // namespace

HRESULT NUQOmbLinkPrivateServicesForFBDI::PurgeFalseImpacts(const NUQIPLMComponent* component) {
  NUQEntity* entity = NUQEntity::Loaded(component);
  if (!entity) return E_INVALIDARG;
  ++entity->Annex<Purges>().count;
  return S_OK;
}

int NUQOmbLinkPrivateServicesForFBDI::CountPurges(const NUQIPLMComponent* component) {
  const NUQEntity* entity = NUQEntity::Loaded(component);
  // `FindAnnex` lets a mere question leave the entity without an annex; no annex and no loaded
  // entity both count as 0.
  const Purges* purges = entity ? entity->FindAnnex<Purges>() : nullptr;
  return purges ? purges->count : 0;
}
