#pragma once

#include "NUQHandle.h"
#include "NUQMathTransformation.h"

/// The box around a representation, as two opposite corners. Whoever edits the geometry keeps it up.
class PLMIBoundingBoxMgt : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIBoundingBoxMgt);

 public:
  /// S_FALSE, with the corners untouched, until it is set.
  virtual HRESULT GetAbstract3DRepRefBBPoints(NUQMathVector& low, NUQMathVector& high) const = 0;
  virtual HRESULT SetAbstract3DRepRefBBPoints(const NUQMathVector& low, const NUQMathVector& high) = 0;
};

using PLMIBoundingBoxMgt_var = NUQHandle<PLMIBoundingBoxMgt>;
