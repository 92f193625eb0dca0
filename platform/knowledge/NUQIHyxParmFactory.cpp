/*
 * Builds valued parameters in two steps: the virtual `CreateParameter` makes an empty one, then
 * the value is put in. Scalars share `CreateScalar`, while lists and objects have their own way of
 * being valuated. When no parameter can be made, the null handle is passed back to the caller.
 */
#include "NUQIHyxParmFactory.h"

#include "NUQParmDictionary.h"

NUQIHyxParm_var NUQIHyxParmFactory::CreateScalar(const NUQIType_var& type, std::string_view name,
                                                 NUQOmxAny value) const {
  NUQIHyxParm_var parameter = CreateParameter(type, name);
  // The test lets a null type end in a null result instead of a call on a null handle.
  if (parameter) parameter->Valuate(std::move(value));
  return parameter;
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateString(std::string_view name, std::string_view value) const {
  return CreateScalar(NUQParmDictionary::StringType(), name, value);
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateBoolean(std::string_view name, bool value) const {
  return CreateScalar(NUQParmDictionary::BooleanType(), name, value);
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateInteger(std::string_view name, int value) const {
  return CreateScalar(NUQParmDictionary::IntegerType(), name, value);
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateReal(std::string_view name, double value) const {
  return CreateScalar(NUQParmDictionary::RealType(), name, value);
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateList(std::string_view name, NUQListValNUQIValue_var values) const {
  NUQIHyxParm_var parameter = CreateParameter(NUQParmDictionary::ListType(), name);
  // An empty list is valuated too, so the parameter counts as set, unlike a fresh one from
  // `CreateParameter`.
  if (parameter) parameter->ValuateList(std::move(values));
  return parameter;
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateDimension(const NUQIType_var& magnitude, std::string_view name,
                                                    double value) const {
  // The number is stored as given, with no conversion.
  return CreateScalar(magnitude, name, value);
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateEnumerated(const NUQIType_var& enumeration, std::string_view name,
                                                     std::string_view value) const {
  // The null test must come first, since the enumerators are read from the type. With enumerators
  // "A" and "B", "C" gives null; so does any value for a type that is no enumeration, as its list
  // is empty.
  return enumeration && enumeration->Enumerators().Contains(value) ? CreateScalar(enumeration, name, value) : nullptr;
}

NUQIHyxParm_var NUQIHyxParmFactory::CreateObjectReference(const NUQIType_var& type, std::string_view name,
                                                          NUQBaseUnknown_var object) const {
  NUQIHyxParm_var parameter = CreateParameter(type, name);
  // Runs for a null object as well: the parameter then holds a value that designates nothing,
  // rather than no value.
  if (parameter) parameter->ValuateObject(std::move(object));
  return parameter;
}
