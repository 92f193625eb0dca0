/*
 * Makes knowledge parameters for tests through the volatile factory, looks up types by name, and
 * lists names for comparison.
 */
#pragma once

#include "NUQHyxGlobalFunctions.h"
#include "NUQHyxTypeServices.h"

using Parameters = NUQListValNUQIHyxParm_var;

inline NUQIHyxParm_var TextParameter(std::string_view name, std::string_view value) {
  return NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(name, value);
}

inline NUQIHyxParm_var FlagParameter(std::string_view name, bool value) {
  return NUQHyxGlobalFunctions::GetVolatileFactory()->CreateBoolean(name, value);
}

inline NUQIType_var TypeNamed(std::string_view name) { return NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(name); }

/// The names of parameters, types or signatures.
template <class Range>
std::vector<std::string> KnowledgeNames(const Range& items) {
  std::vector<std::string> names;
  // A null item is listed as "null", so the result keeps the length and order of the range and a
  // comparison shows where the gap is.
  for (const auto& item : items) names.push_back(item ? item->Name().Utf8() : "null");
  return names;
}

inline NUQIHyxParm_var ObjectParameter(const NUQBaseUnknown_var& object) {
  // The caller gives no parameter name, so {} is passed instead, as in DimensionParameter.
  return NUQHyxGlobalFunctions::GetVolatileFactory()->CreateObjectReference(NUQParmDictionary::FeatureType(), {},
                                                                            object);
}

inline NUQIHyxParm_var DimensionParameter(std::string_view magnitude, double value) {
  // The magnitude is looked up by its name first; the value is passed on as given, with no
  // conversion here.
  return NUQHyxGlobalFunctions::GetVolatileFactory()->CreateDimension(NUQParmDictionary::FindMagnitude(magnitude), {},
                                                                      value);
}

/// A parameter that has no value yet.
inline NUQIHyxParm_var UnsetParameter(std::string_view name = {}) {
  // The type is the string type, even though no value is set.
  return NUQHyxGlobalFunctions::GetVolatileFactory()->CreateParameter(NUQParmDictionary::StringType(), name);
}
