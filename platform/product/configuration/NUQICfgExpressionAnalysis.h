#pragma once

#include "NUQHandle.h"

/// Compares effectivity expressions by their meaning.
class NUQICfgExpressionAnalysis : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgExpressionAnalysis);

 public:
  /// E_INVALIDARG for null.
  virtual HRESULT IsEqualTo(const NUQICfgExpressionAnalysis* other, bool& isEqual) const = 0;
};

using NUQICfgExpressionAnalysis_var = NUQHandle<NUQICfgExpressionAnalysis>;
