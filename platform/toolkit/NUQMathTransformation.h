#pragma once

#include <array>
#include <iosfwd>
#include <span>

#include "NUQResult.h"

/// A translation, in millimetres.
struct NUQMathVector {
  double x = 0;
  double y = 0;
  double z = 0;

  bool operator==(const NUQMathVector&) const = default;
};

/// Nine coefficients, row by row; the identity by default.
struct NUQMath3x3Matrix {
  std::array<double, 9> coefficients{1, 0, 0, 0, 1, 0, 0, 0, 1};

  /// Rows and columns count from 0.
  double operator()(int row, int column) const { return coefficients[3 * row + column]; }
  double& operator()(int row, int column) { return coefficients[3 * row + column]; }
  double Determinant() const;
  NUQMath3x3Matrix operator*(const NUQMath3x3Matrix& right) const;
  NUQMathVector operator*(const NUQMathVector& vector) const;
  bool operator==(const NUQMath3x3Matrix&) const = default;
};

/// An affine map: the matrix, then the translation. The identity by default. Nothing checks that it is rigid.
class NUQMathTransformation {
 public:
  /// The matrix row by row, then the translation.
  using Coefficients = std::array<double, 12>;

  NUQMathTransformation() = default;
  NUQMathTransformation(const NUQMath3x3Matrix& matrix, const NUQMathVector& vector)
      : matrix_(matrix), vector_(vector) {}
  explicit NUQMathTransformation(const NUQMathVector& translation) : vector_(translation) {}
  explicit NUQMathTransformation(const Coefficients& coefficients) { SetCoefficients(coefficients); }

  const NUQMath3x3Matrix& GetMatrix() const { return matrix_; }
  const NUQMathVector& GetVector() const { return vector_; }
  void SetMatrix(const NUQMath3x3Matrix& matrix) { matrix_ = matrix; }
  Coefficients GetCoefficients() const;
  /// The matrix row by row, then the translation, from where they lie, as a store keeps them.
  void SetCoefficients(std::span<const double, 12> c) {
    // Whole, which the compiler copies in pairs.
    *this = {{{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]}}, {c[9], c[10], c[11]}};
  }

  /// The map that applies `first`, then this one.
  NUQMathTransformation operator*(const NUQMathTransformation& first) const;
  /// The same, with `first` given by its coefficients where they lie, as a store keeps them.
  NUQMathTransformation operator*(std::span<const double, 12> first) const;
  /// E_FAIL, with `inverse` untouched, when the matrix is singular.
  HRESULT ComputeInverse(NUQMathTransformation& inverse) const;

  bool operator==(const NUQMathTransformation&) const = default;

 private:
  NUQMath3x3Matrix matrix_;
  NUQMathVector vector_;
};

// The products are inline: a walk of positions multiplies at every step, and a result that the compiler builds in
// place costs no copy.
inline NUQMath3x3Matrix NUQMath3x3Matrix::operator*(const NUQMath3x3Matrix& right) const {
  const NUQMath3x3Matrix& left = *this;
  const auto at = [&](int row, int column) {
    return left(row, 0) * right(0, column) + left(row, 1) * right(1, column) + left(row, 2) * right(2, column);
  };
  return {{at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2)}};
}

inline NUQMathVector NUQMath3x3Matrix::operator*(const NUQMathVector& vector) const {
  const NUQMath3x3Matrix& m = *this;
  const auto at = [&](int row) { return m(row, 0) * vector.x + m(row, 1) * vector.y + m(row, 2) * vector.z; };
  return {at(0), at(1), at(2)};
}

inline NUQMathTransformation NUQMathTransformation::operator*(const NUQMathTransformation& first) const {
  const NUQMathVector moved = matrix_ * first.vector_;
  return {matrix_ * first.matrix_, {moved.x + vector_.x, moved.y + vector_.y, moved.z + vector_.z}};
}

inline NUQMathTransformation NUQMathTransformation::operator*(std::span<const double, 12> first) const {
  // The operations of the product above, in the same order, on the coefficients where they lie: a copy of them would
  // stay in memory.
  const NUQMath3x3Matrix& left = matrix_;
  const auto at = [&](int row, int column) {
    return left(row, 0) * first[column] + left(row, 1) * first[3 + column] + left(row, 2) * first[6 + column];
  };
  const auto moved = [&](int row) {
    return left(row, 0) * first[9] + left(row, 1) * first[10] + left(row, 2) * first[11];
  };
  return {{{at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1), at(2, 2)}},
          {moved(0) + vector_.x, moved(1) + vector_.y, moved(2) + vector_.z}};
}

std::ostream& operator<<(std::ostream& stream, const NUQMathVector& vector);
std::ostream& operator<<(std::ostream& stream, const NUQMathTransformation& transformation);
