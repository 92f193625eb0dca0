#pragma once

#include "NUQEntity.h"
#include "NUQMathTransformation.h"

/// The position of a product instance in its father, as its twelve "V_matrix_" attributes hold it. Reading is inline
/// where all twelve are set, as a walk of positions reads one at every level.
namespace NUQStoredPosition {

/// An unset coefficient reads as that of the identity, and so does the position of any other entity.
inline void Read(const NUQEntity& instance, NUQMathTransformation& position);
inline NUQMathTransformation Read(const NUQEntity& instance);
/// `product` becomes `product * Read(instance)`.
inline void Apply(const NUQEntity& instance, NUQMathTransformation& product);
/// With the codes of `NUQEntity::Write`.
HRESULT Write(NUQEntity& instance, const NUQMathTransformation& position);

/// `Read` of each coefficient on its own.
NUQMathTransformation ReadEach(const NUQEntity& instance);

/// Null unless all twelve are set. A type's position attributes are all twelve or none.
inline const double* AllOf(const NUQEntity& instance) { return instance.AllPositionReals(); }

inline void Read(const NUQEntity& instance, NUQMathTransformation& position) {
  if (const double* values = AllOf(instance)) {
    position.SetCoefficients(std::span<const double, 12>(values, 12));
  } else {
    position = ReadEach(instance);
  }
}

inline NUQMathTransformation Read(const NUQEntity& instance) {
  NUQMathTransformation position;
  Read(instance, position);
  return position;
}

inline void Apply(const NUQEntity& instance, NUQMathTransformation& product) {
  if (const double* values = AllOf(instance)) {
    product = product * std::span<const double, 12>(values, 12);
  } else {
    product = product * ReadEach(instance);
  }
}

}  // namespace NUQStoredPosition
