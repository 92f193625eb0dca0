#pragma once

#include "NUQEntity.h"
#include "NUQMathTransformation.h"

/// The position of a product instance in its father, as its twelve "V_matrix_" attributes hold it.
namespace NUQStoredPosition {

/// An unset coefficient reads as that of the identity, and so does the position of any other entity.
NUQMathTransformation Read(const NUQEntity& instance);
/// The same into `position`: the form for a walk that reads many, inline where all twelve are set.
inline void Read(const NUQEntity& instance, NUQMathTransformation& position);
/// `product` becomes `product * Read(instance)`, read in place where all twelve are set.
inline void Apply(const NUQEntity& instance, NUQMathTransformation& product);
/// With the codes of `NUQEntity::Write`.
HRESULT Write(NUQEntity& instance, const NUQMathTransformation& position);

inline void Read(const NUQEntity& instance, NUQMathTransformation& position) {
  // A type's position attributes are all twelve or none, and none are never all set.
  if (const double* values = instance.AllReals(instance.GetType().PositionAttributes())) {
    position = NUQMathTransformation(std::span<const double, 12>(values, 12));
  } else {
    position = Read(instance);
  }
}

inline void Apply(const NUQEntity& instance, NUQMathTransformation& product) {
  if (const double* values = instance.AllReals(instance.GetType().PositionAttributes())) {
    product = product * std::span<const double, 12>(values, 12);
  } else {
    product = product * Read(instance);
  }
}

}  // namespace NUQStoredPosition
