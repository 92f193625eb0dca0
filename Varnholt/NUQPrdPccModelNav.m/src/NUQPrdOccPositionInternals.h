#pragma once

#include "NUQIMovable.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQPrdOccPositionServices.h"

/// What the position services of this folder share, beside what `NUQPrdOccPositionServices.h` exports. Nothing here is
/// exported.
namespace NUQPrdOccPositionServices {

/// E_INVALIDARG for an element that is null or no instance.
template <class Path>
HRESULT ToNavInstances(const Path& path, NUQOmxList<NUQIPLMNavInstance>& instances) {
  instances = {path.begin(), path.end()};
  return instances.Contains(nullptr) ? E_INVALIDARG : S_OK;
}

/// Null when the factory cannot be created.
NUQIPrdPMRTargetFactory_var CreatePMRTargetFactory();

/// Null without a factory, and for a path that it refuses.
template <class Path>
NUQOmxSR<NUQIPrdPMRTarget> GetPMRTarget(const Path& path) {
  const NUQIPrdPMRTargetFactory_var factory = CreatePMRTargetFactory();
  return factory ? factory->MakePMRTarget({path.begin(), path.end()}) : nullptr;
}

/// The legacy overload of exactly this path, or null.
NUQIMovable_var GetOldModelPMRObject(const NUQListValNUQBaseUnknown_var& path);

/// The product of the relative positions of the prefixes that are longer than `depth`. A failure leaves `position` as
/// it is.
HRESULT GetPositionBelow(const NUQOmxList<NUQIPLMNavInstance>& path, int depth, NUQMathTransformation& position);

}  // namespace NUQPrdOccPositionServices
