/*
 * Admits a transformation only if its matrix is orthonormal and its translation finite, then gives
 * out its coefficients in the unit and order asked for. The stored unit belongs to the translation
 * alone; the matrix has none.
 */
#include "NUQFLPValidTransfoMatrix.h"

#include <algorithm>
#include <cmath>

namespace {

NUQMath3x3Matrix Transposed(const NUQMath3x3Matrix& m) {
  return {{m(0, 0), m(1, 0), m(2, 0), m(0, 1), m(1, 1), m(2, 1), m(0, 2), m(1, 2), m(2, 2)}};
}

bool IsOrthonormal(const NUQMath3x3Matrix& matrix) {
  constexpr double kTolerance = 1e-6;
  constexpr NUQMath3x3Matrix kIdentity;
  // Each coefficient is the dot product of two rows: 1 on the diagonal for unit length, 0
  // elsewhere for right angles. A first row of (1.001, 0, 0) gives 1.002001 and is refused. A NaN
  // fails the comparison too, so the matrix needs no finiteness check of its own.
  const NUQMath3x3Matrix product = matrix * Transposed(matrix);
  return std::equal(product.coefficients.begin(), product.coefficients.end(), kIdentity.coefficients.begin(),
                    [](double actual, double expected) { return std::abs(actual - expected) <= kTolerance; });
}

bool IsFinite(const NUQMathVector& vector) {
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace

HRESULT NUQFLPValidTransfoMatrix::TryMakeValidMatrix(const NUQMathTransformation& transformation, NUQFLPLengthUnit unit,
                                                     NUQFLPValidTransfoMatrix& valid) {
  if (!IsOrthonormal(transformation.GetMatrix()) || !IsFinite(transformation.GetVector())) return E_INVALIDARG;
  valid.transformation_ = transformation;
  valid.unit_ = unit;
  return S_OK;
}

NUQMathTransformation::Coefficients NUQFLPValidTransfoMatrix::Coeffs(NUQFLPLengthUnit unit,
                                                                     NUQFLPCoefficientOrder order) const {
  // With only two units, a differing one must be the other: 1500 stored in millimeters comes out
  // as 1.5 in meters.
  const double scale = unit == unit_ ? 1 : unit == NUQFLP_InMeters ? 0.001 : 1000;
  const NUQMath3x3Matrix& matrix = transformation_.GetMatrix();
  const NUQMathVector& vector = transformation_.GetVector();
  return NUQMathTransformation(order == NUQFLP_RowMajorOrder ? matrix : Transposed(matrix),
                               {vector.x * scale, vector.y * scale, vector.z * scale})
      .GetCoefficients();
}
