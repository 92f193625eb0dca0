#include "NUQPositionOverrides.h"

#include "NUQEntity.h"

namespace {

bool MayHold(const NUQBaseUnknown* object, NUQEntity::Mark mark) {
  const NUQEntity* entity = NUQEntity::From(object);
  // A deleted or unloaded entity answers as the model does, which may be a failure.
  return !entity || entity->IsNull() || entity->IsRaised(mark);
}

}  // namespace

bool NUQPositionOverrides::MayOwnSemanticRelations(const NUQBaseUnknown* object) {
  return MayHold(object, NUQEntity::Mark::SemanticRelations);
}

bool NUQPositionOverrides::MayHoldLegacyPositions(const NUQBaseUnknown* object) {
  return MayHold(object, NUQEntity::Mark::LegacyPositions);
}
