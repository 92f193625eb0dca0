/*
 * Answers from marks raised on the entity, without asking any store. Whatever cannot be judged,
 * such as a deleted entity, yields true, which sends the caller to the model.
 */
#include "NUQPositionOverrides.h"

#include "NUQEntity.h"

NUQPositionOverrides::Holdings NUQPositionOverrides::MayHold(const NUQBaseUnknown* object) {
  const NUQEntity* entity = NUQEntity::From(object);
  // A deleted or unloaded entity answers as the model does, which may be a failure.
  if (!entity || entity->IsNull()) return {};
  return HoldingsOf(*entity);
}

NUQPositionOverrides::Holdings NUQPositionOverrides::HoldingsOf(const NUQEntity& entity) {
  return {.semanticRelations = entity.IsRaised(NUQEntity::Mark::SemanticRelations),
          .legacyPositions = entity.IsRaised(NUQEntity::Mark::LegacyPositions)};
}

// Movable sub-paths count here but not in the holdings, because they have to go with the instance
// even where no position was stored.
bool NUQPositionOverrides::MayHoldLegacyData(const NUQBaseUnknown* instance) {
  const NUQEntity* entity = NUQEntity::From(instance);
  if (!entity || entity->IsNull()) return true;
  using enum NUQEntity::Mark;
  return entity->IsRaised(SemanticRelations) || entity->IsRaised(LegacyPositions) || entity->IsRaised(MovableSubPaths);
}
