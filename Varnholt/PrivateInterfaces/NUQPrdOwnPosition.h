#pragma once

#include "NUQMBMovableAdapter.h"
#include "NUQMathTransformation.h"
#include "NUQPositionOverrides.h"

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
  /// The step of a walk down a path: `product` becomes `product * position`, where `Read` would give the position, and
  /// `holds` what `NUQPositionOverrides::MayHold` answers for the instance. On failure `product` is untouched.
  HRESULT Apply(const NUQBaseUnknown& instance, NUQMathTransformation& product, NUQPositionOverrides::Holdings& holds) {
    if (IsProductInstance(instance)) return NUQMBMovableAdapter::ApplyAbsPositionOf(instance, product, holds);
    return ApplyAsked(instance, product, holds);
  }

 private:
  /// Whether the instance's late type gives `NUQIMovable` to the product instance's adaptor.
  bool IsProductInstance(const NUQBaseUnknown& instance) {
    const NUQMetaClass* lateType = instance.GetImpl()->GetMetaObject();
    return lateType == lateType_ ? isProductInstance_ : Learn(lateType);
  }
  bool Learn(const NUQMetaClass* lateType);
  HRESULT ApplyAsked(const NUQBaseUnknown& instance, NUQMathTransformation& product,
                     NUQPositionOverrides::Holdings& holds);

  const NUQMetaClass* lateType_ = nullptr;
  bool isProductInstance_ = false;
};
