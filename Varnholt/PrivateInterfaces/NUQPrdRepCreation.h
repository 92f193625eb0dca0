#pragma once

#include <string_view>

#include "NUQIInstance.h"
#include "NUQPLMTypeNames.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"
#include "PLMIRepReference.h"

/// What the creators of representation references have in common.
namespace NUQPrdRepCreation {

/// The formats whose representations are 3D shapes.
inline bool IsShapeFormat(std::string_view format) { return format == "model" || format == "vzq"; }

inline std::string_view TypeForFormat(std::string_view format) {
  return IsShapeFormat(format) ? NUQTypeName::k3DShape : NUQTypeName::kRepReference;
}

/// The parameters, then the usage of a 3D shape and the standard nature where they are asked for. A nature on the
/// proxy, which may be null, is kept.
inline NUQListValNUQIHyxParm_var WithStandardValues(NUQListValNUQIHyxParm_var parameters, const NUQIInstance_var& proxy,
                                                    bool setUsage, bool setNature) {
  using Services = NUQPsiAuthorizedControlledAttributesServices;
  // These only append the standard values; they answer S_OK.
  if (setUsage) std::ignore = Services::Valuate3DShapeUsageAttribute(parameters);
  if (setNature) std::ignore = Services::CheckAndValuateRepresentationNatureAttribute(proxy, parameters);
  return parameters;
}

/// The result of a creation that has run: a success without an object is a failure.
inline HRESULT Outcome(HRESULT result, const PLMIRepReference_var& created) {
  return SUCCEEDED(result) && !created ? E_FAIL : result;
}

}  // namespace NUQPrdRepCreation
