#pragma once

#include "NUQBaseUnknown.h"

/// Where a position walk must ask the repositioning models. Each answer is false only when the object is a loaded
/// entity for whose occurrences the store concerned has never kept anything, and costs no query; true means "ask the
/// model".
namespace NUQPositionOverrides {

/// Whether the object may own semantic relations.
bool MayOwnSemanticRelations(const NUQBaseUnknown* object);
/// Whether the legacy repositioning store may hold positions for occurrences that begin with the object.
bool MayHoldLegacyPositions(const NUQBaseUnknown* object);

}  // namespace NUQPositionOverrides
