#pragma once

#include "NUQIPLMProducts.h"
#include "NUQIPrdObject.h"
#include "PLMI3DPositionServices.h"

/// Whether the object can be an element of a path of first instances.
inline bool NUQPrdIsProductInstance(const NUQIPrdObject_var& object) {
  return object && !object->IsReference() && NUQIPLMProducts_var(object);
}

/// A path under the other of its two interfaces. An element that lacks that one becomes null.
inline NUQListPtrNUQIPLMComponent NUQPrdComponentsOf(const NUQListValNUQIPrdObject_var& path) {
  return {path.begin(), path.end()};
}

inline NUQListValNUQIPrdObject_var NUQPrdInstancesOf(const NUQListPtrNUQIPLMComponent& components) {
  return {components.begin(), components.end()};
}

/// The position of the end of a path in its root. When the application has no position services, `position` stays and
/// the answer is `withoutServices`.
inline HRESULT NUQPrdComputePosition(const NUQListValNUQIPrdObject_var& path, NUQMathTransformation& position,
                                     HRESULT withoutServices) {
  const PLMI3DPositionServices_var services = PLMGet3DRepositionServices();
  return services ? services->GetAbsPosition({path.begin(), path.end()}, position) : withoutServices;
}
