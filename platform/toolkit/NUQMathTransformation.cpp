#include "NUQMathTransformation.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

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

NUQMath3x3Matrix NUQMath3x3Matrix::operator*(const NUQMath3x3Matrix& right) const {
  const NUQMath3x3Matrix& left = *this;
  const auto at = [&](int row, int column) {
    return left(row, 0) * right(0, column) + left(row, 1) * right(1, column) + left(row, 2) * right(2, column);
  };
  return {{at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2)}};
}

NUQMathVector NUQMath3x3Matrix::operator*(const NUQMathVector& vector) const {
  const NUQMath3x3Matrix& m = *this;
  const auto at = [&](int row) { return m(row, 0) * vector.x + m(row, 1) * vector.y + m(row, 2) * vector.z; };
  return {at(0), at(1), at(2)};
}

NUQMathTransformation::NUQMathTransformation(const Coefficients& coefficients)
    : vector_{coefficients[9], coefficients[10], coefficients[11]} {
  std::copy_n(coefficients.begin(), matrix_.coefficients.size(), matrix_.coefficients.begin());
}

NUQMathTransformation::Coefficients NUQMathTransformation::GetCoefficients() const {
  const auto& m = matrix_.coefficients;
  return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], vector_.x, vector_.y, vector_.z};
}

NUQMathTransformation NUQMathTransformation::operator*(const NUQMathTransformation& first) const {
  const NUQMathVector moved = matrix_ * first.vector_;
  return {matrix_ * first.matrix_, {moved.x + vector_.x, moved.y + vector_.y, moved.z + vector_.z}};
}

HRESULT NUQMathTransformation::ComputeInverse(NUQMathTransformation& inverse) const {
  constexpr double kSingular = 1e-12;
  const double determinant = matrix_.Determinant();
  if (!(std::abs(determinant) > kSingular * LargestDeterminant(matrix_))) return E_FAIL;

  NUQMath3x3Matrix matrix;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) matrix(column, row) = Cofactor(matrix_, row, column) / determinant;
  }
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
