#pragma once

#include "NUQIHyxParm.h"

/// Makes parameters.
class NUQIHyxParmFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIHyxParmFactory);

 public:
  /// A parameter without value; null without a type.
  virtual NUQIHyxParm_var CreateParameter(const NUQIType_var& type, std::string_view name) const = 0;

  NUQIHyxParm_var CreateString(std::string_view name, std::string_view value) const;
  NUQIHyxParm_var CreateBoolean(std::string_view name, bool value) const;
  NUQIHyxParm_var CreateInteger(std::string_view name, int value) const;
  NUQIHyxParm_var CreateReal(std::string_view name, double value) const;
  NUQIHyxParm_var CreateList(std::string_view name, NUQListValNUQIValue_var values = {}) const;
  /// These are null without a type, and for a value that is not among the enumeration's.
  NUQIHyxParm_var CreateDimension(const NUQIType_var& magnitude, std::string_view name, double value) const;
  NUQIHyxParm_var CreateEnumerated(const NUQIType_var& enumeration, std::string_view name,
                                   std::string_view value) const;
  NUQIHyxParm_var CreateObjectReference(const NUQIType_var& type, std::string_view name,
                                        NUQBaseUnknown_var object) const;

 private:
  NUQIHyxParm_var CreateScalar(const NUQIType_var& type, std::string_view name, NUQOmxAny value) const;
};
