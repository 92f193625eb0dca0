#pragma once

#include "NUQEntity.h"
#include "NUQMathTransformation.h"

/// The position of a product instance in its father, as its twelve "V_matrix_" attributes hold it.
namespace NUQStoredPosition {

/// An unset coefficient reads as that of the identity, and so does the position of any other entity.
NUQMathTransformation Read(const NUQEntity& instance);
/// The same into `position`, written once in place: the form for a walk that reads many.
void Read(const NUQEntity& instance, NUQMathTransformation& position);
/// With the codes of `NUQEntity::Write`.
HRESULT Write(NUQEntity& instance, const NUQMathTransformation& position);

}  // namespace NUQStoredPosition
