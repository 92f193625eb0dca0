#pragma once

#include "NUQBaseUnknown.h"

class NUQEntity;

/// Where a position walk must ask the repositioning models. Each answer is false only when the object is a loaded
/// entity for whose occurrences the store concerned has never kept anything, and costs no query; true means "ask the
/// model".
namespace NUQPositionOverrides {

/// Both answers for one object.
struct Holdings {
  /// Whether the object may own semantic relations.
  bool semanticRelations = true;
  /// Whether the legacy repositioning store may hold positions for occurrences that begin with the object.
  bool legacyPositions = true;
};

/// Tells once whether the object is an entity, for both stores.
Holdings MayHold(const NUQBaseUnknown* object);
/// The same for an entity that is loaded.
Holdings HoldingsOf(const NUQEntity& entity);

inline bool MayOwnSemanticRelations(const NUQBaseUnknown* object) { return MayHold(object).semanticRelations; }
inline bool MayHoldLegacyPositions(const NUQBaseUnknown* object) { return MayHold(object).legacyPositions; }

/// Whether the legacy stores may keep anything that goes when the instance is deleted: graphic overrides, which are
/// semantic relations that it owns, positions, or sub-paths made movable through it.
bool MayHoldLegacyData(const NUQBaseUnknown* instance);

}  // namespace NUQPositionOverrides
