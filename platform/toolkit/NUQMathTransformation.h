#pragma once

#include <array>
#include <iosfwd>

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
  explicit NUQMathTransformation(const Coefficients& coefficients);

  const NUQMath3x3Matrix& GetMatrix() const { return matrix_; }
  const NUQMathVector& GetVector() const { return vector_; }
  void SetMatrix(const NUQMath3x3Matrix& matrix) { matrix_ = matrix; }
  Coefficients GetCoefficients() const;

  /// The map that applies `first`, then this one.
  NUQMathTransformation operator*(const NUQMathTransformation& first) const;
  /// E_FAIL, with `inverse` untouched, when the matrix is singular.
  HRESULT ComputeInverse(NUQMathTransformation& inverse) const;

  bool operator==(const NUQMathTransformation&) const = default;

 private:
  NUQMath3x3Matrix matrix_;
  NUQMathVector vector_;
};

std::ostream& operator<<(std::ostream& stream, const NUQMathVector& vector);
std::ostream& operator<<(std::ostream& stream, const NUQMathTransformation& transformation);
