#pragma once

#include "NUQMathTransformation.h"

enum NUQFLPLengthUnit { NUQFLP_InMillimeters, NUQFLP_InMeters };
enum NUQFLPCoefficientOrder { NUQFLP_RowMajorOrder, NUQFLP_ColumnMajorOrder };

/// A transformation that is known to keep lengths and angles; it may mirror. The identity by default.
class NUQFLPValidTransfoMatrix {
 public:
  /// `unit` is that of the translation. E_INVALIDARG, with `valid` untouched, unless all coefficients are finite and
  /// the matrix is orthonormal within 1e-6.
  static HRESULT TryMakeValidMatrix(const NUQMathTransformation& transformation, NUQFLPLengthUnit unit,
                                    NUQFLPValidTransfoMatrix& valid);

  /// The nine coefficients of the matrix, then the translation.
  NUQMathTransformation::Coefficients Coeffs(NUQFLPLengthUnit unit, NUQFLPCoefficientOrder order) const;

 private:
  NUQMathTransformation transformation_;
  NUQFLPLengthUnit unit_ = NUQFLP_InMillimeters;
};
