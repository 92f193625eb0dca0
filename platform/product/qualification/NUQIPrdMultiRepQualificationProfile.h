#pragma once

#include "NUQIPrdMultiRepQualification.h"

/// Two ordered lists of qualification types: the essential ones and the prioritized ones.
///
/// Asking to add a type that a list has already, itself or as a subtype, gives that entry and changes nothing. A bad
/// position, counted from 1, or a name that is no qualification type gives null and leaves the list as it is.
class NUQIPrdMultiRepQualificationProfile : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdMultiRepQualificationProfile);

 public:
  /// A new entry goes last.
  virtual NUQQualificationSR GetOrCreatePrioritizedQualification(std::string_view type) = 0;
  virtual NUQQualificationSR InsertPrioritizedQualificationAt(int position, std::string_view type) = 0;
  virtual NUQQualificationSR ReplacePrioritizedQualificationAt(int position, std::string_view type) = 0;
  virtual void RemoveAllPrioritizedQualifications() = 0;

  virtual NUQQualificationSR GetOrCreateEssentialQualification(std::string_view type) = 0;
  virtual NUQQualificationSR InsertEssentialQualificationAt(int position, std::string_view type) = 0;
  virtual NUQQualificationSR ReplaceEssentialQualificationAt(int position, std::string_view type) = 0;
  virtual void RemoveAllEssentialQualifications() = 0;

  virtual NUQQualifications ListPrioritizedQualifications() const = 0;
  virtual NUQQualifications ListEssentialQualifications() const = 0;
  virtual bool HasPrioritizedQualifications() const = 0;
  virtual bool HasEssentialQualifications() const = 0;

  /// Makes it as new: nothing is prioritized, and "WEQQualificationRelation_ALL_REP" is essential.
  virtual void Reset() = 0;
};

using NUQQualificationProfileSR = NUQOmxSR<NUQIPrdMultiRepQualificationProfile>;

/// Answered by the component "NUQEPrdMRepQualificationProfileFactory".
class NUQIPrdMultiRepQualificationProfileFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdMultiRepQualificationProfileFactory);

 public:
  virtual NUQQualificationProfileSR CreateQualificationProfile() const = 0;
};
