/*
 * Computes the determinant and the inverse of an affine map, and prints it. Both computations rest
 * on the same 3x3 cofactors: the determinant expands along the first row, and the inverse divides
 * all nine by it. The map is inverted only once its determinant has passed a test relative to the
 * size of its rows.
 */
#include "NUQMathTransformation.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// The cyclic indices carry the sign: for (0, 1) they give m(1, 2) * m(2, 0) - m(1, 0) * m(2, 2),
// the minor already negated.
double Cofactor(const NUQMath3x3Matrix& m, int row, int column) {
  const int row1 = (row + 1) % 3;
  const int row2 = (row + 2) % 3;
  const int column1 = (column + 1) % 3;
  const int column2 = (column + 2) % 3;
  return m(row1, column1) * m(row2, column2) - m(row1, column2) * m(row2, column1);
}

/// The product of the rows' lengths, which bounds the determinant.
double LargestDeterminant(const NUQMath3x3Matrix& m) {
  double bound = 1;
  for (int row = 0; row < 3; ++row) bound *= std::hypot(m(row, 0), m(row, 1), m(row, 2));
  return bound;
}

}  // namespace

double NUQMath3x3Matrix::Determinant() const {
  const NUQMath3x3Matrix& m = *this;
  return m(0, 0) * Cofactor(m, 0, 0) + m(0, 1) * Cofactor(m, 0, 1) + m(0, 2) * Cofactor(m, 0, 2);
}

NUQMathTransformation::Coefficients NUQMathTransformation::GetCoefficients() const {
  const auto& m = matrix_.coefficients;
  return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], vector_.x, vector_.y, vector_.z};
}

HRESULT NUQMathTransformation::ComputeInverse(NUQMathTransformation& inverse) const {
  constexpr double kSingular = 1e-12;
  const double determinant = matrix_.Determinant();
  // Relative, so that a uniform scale of 0.001 passes, with determinant and bound both 1e-9. The
  // negated comparison also refuses NaN and the zero matrix.
  if (!(std::abs(determinant) > kSingular * LargestDeterminant(matrix_))) return E_FAIL;

  NUQMath3x3Matrix matrix;
  for (int row = 0; row < 3; ++row) {
    // Row and column swap, since the inverse is the transposed cofactor matrix over the
    // determinant.
    for (int column = 0; column < 3; ++column) matrix(column, row) = Cofactor(matrix_, row, column) / determinant;
  }
  // Assigned last, from finished values, so `inverse` may be this very object.
  inverse = {matrix, matrix * NUQMathVector{-vector_.x, -vector_.y, -vector_.z}};
  return S_OK;
}

std::ostream& operator<<(std::ostream& stream, const NUQMathVector& vector) {
  return stream << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

std::ostream& operator<<(std::ostream& stream, const NUQMathTransformation& transformation) {
  stream << "[ ";
  for (const double coefficient : transformation.GetMatrix().coefficients) stream << coefficient << ' ';
  return stream << "] " << transformation.GetVector();
}
