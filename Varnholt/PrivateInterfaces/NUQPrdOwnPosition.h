#pragma once

#include "NUQMathTransformation.h"

class NUQBaseUnknown;
class NUQMetaClass;

/// Reads the position of instances as their own `NUQIMovable::GetAbsPosition` answers it. Where the product instance's
/// adaptor is what answers, it reads the stored position without making the adaptor.
///
/// It remembers the last late type that it met, so that a walk through instances of one type looks its binding up once.
/// Keep one for a walk, not longer: a class that is registered later may answer for a late type.
class NUQPrdOwnPosition {
 public:
  /// E_FAIL, with `position` untouched, when the instance does not answer `NUQIMovable`; else what the interface
  /// answers.
  HRESULT Read(const NUQBaseUnknown& instance, NUQMathTransformation& position);

 private:
  const NUQMetaClass* lateType_ = nullptr;
  bool isProductInstance_ = false;
};
