#pragma once

#include "NUQIType.h"

/// Says what kind of representation something is, or is wanted. It is a relation whose type is the qualification type.
class NUQIPrdMultiRepQualification : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdMultiRepQualification);

 public:
  /// Null, and the empty name, once the qualification has been deleted.
  virtual NUQOmxSR<NUQIType> GetQualificationType() const = 0;
  virtual NUQUnicodeString GetQualificationTypeName() const = 0;
};

/// Null stands for "none" and for a failure; the qualification model raises no errors.
using NUQQualificationSR = NUQOmxSR<NUQIPrdMultiRepQualification>;
using NUQQualifications = NUQOmxArray<NUQQualificationSR>;
