#pragma once

#include "NUQIPrdMultiRepQualification.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrdMRepSpecializedQualificationProfile;

/// The essential or the prioritized list of a profile, under the rules of `NUQIPrdMultiRepQualificationProfile`.
class VARNHOLT_EXPORT NUQIPrdMRepSpecializedQualificationProfile : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdMRepSpecializedQualificationProfile);

 public:
  virtual NUQQualificationSR GetOrCreateQualification(std::string_view type) = 0;
  /// `position` may be one past the last.
  virtual NUQQualificationSR InsertQualificationAt(int position, std::string_view type) = 0;
  virtual NUQQualificationSR ReplaceQualificationAt(int position, std::string_view type) = 0;
  virtual NUQQualifications ListQualifications() const = 0;
  virtual void RemoveAllQualifications() = 0;
};

using NUQIPrdMRepSpecializedQualificationProfile_var = NUQHandle<NUQIPrdMRepSpecializedQualificationProfile>;
