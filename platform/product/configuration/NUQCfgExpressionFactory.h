#pragma once

#include "NUQICfgEffectivityExpression.h"

/// Makes the constant effectivity expressions.
struct NUQCfgExpressionFactory {
  enum class BASIC_EXPRESSION_TYPE { True = 0, False = 1 };

  /// The expression that always or never holds. It answers `NUQICfgExpressionAnalysis` and `NUQICfgOperationInput`.
  static NUQICfgEffectivityExpression_var CreateEffectivityExpression(NUQCfgDiversityDomain domain,
                                                                      BASIC_EXPRESSION_TYPE type);
};
