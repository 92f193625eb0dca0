#include "NUQPositionOverrides.h"

#include "NUQEntity.h"

NUQPositionOverrides::Holdings NUQPositionOverrides::MayHold(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::From(object);
  // A deleted or unloaded entity answers as the model does, which may be a failure.
  if (!entity || entity->IsNull()) return {};
  return {.semanticRelations = entity->IsRaised(NUQEntity::Mark::SemanticRelations),
          .legacyPositions = entity->IsRaised(NUQEntity::Mark::LegacyPositions)};
}
