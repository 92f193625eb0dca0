#pragma once

#include "NUQHandle.h"
#include "NUQMathTransformation.h"

/// The position of an object that is only looked at, in its father and in its root.
class NUQINavigationMovable : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQINavigationMovable);

 public:
  virtual HRESULT GetPosition(NUQMathTransformation& position) = 0;
  virtual HRESULT GetAbsPosition(NUQMathTransformation& position) = 0;
};
