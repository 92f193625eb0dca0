#pragma once

#include "NUQIPrdMultiRepQualification.h"

/// The qualification of a representation reference, which has at most one.
class NUQIPrdMultiRepQualificationSpec : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdMultiRepQualificationSpec);

 public:
  virtual NUQQualificationSR GetQualification() const = 0;
  /// Replaces a qualification of another type. A name that is no qualification type changes nothing, and
  /// "WEQQualificationRelation_ALL_REP" leaves the representation unqualified; both answer null.
  virtual NUQQualificationSR SetQualification(std::string_view type) = 0;
  virtual void RemoveQualification() = 0;
};
