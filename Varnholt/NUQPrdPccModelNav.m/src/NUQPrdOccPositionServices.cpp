#include "NUQPrdOccPositionServices.h"

#include <span>

#include "NUQIPC2Component.h"
#include "NUQIPLMRepositionableDefinition.h"
#include "NUQIRepositionableFactory.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdOccPositionInternals.h"
#include "NUQPrdPGPConstants.h"

namespace NUQPrdOccPositionServices {
namespace {

using Instances = std::span<const NUQOmxSR<NUQIPLMNavInstance>>;

/// The repositioning models that are asked about a path.
struct Models {
  bool legacy = true;
  bool current = true;
};

NUQILegacyOverloadManager_var LegacyManagerOf(const NUQIScopingObjectForOldPGPPMRPrivateReps_var& instance) {
  return instance ? instance->GetLegacyOverloadManager() : nullptr;
}

/// True too when the question fails, so that the model gets to report why.
bool MayHoldCurrentPositions(const NUQIPC2Component_var& instance) {
  return !instance || instance->CountSRs(NUQPrdPGPConstants::SR_ON_INST_PMR_PATH) != 0;
}

HRESULT FindRepositioning(Instances path, Models models, NUQMathTransformation& position, bool& found) {
  if (models.legacy) {
    NUQ_RETURN_IF_FAILED(donotuse::TryFindLongestValidPMRMatrix_OldModel({path.begin(), path.end()}, position, found));
  }
  if (found || !models.current) return S_OK;

  const NUQOmxSR<NUQIPrdPMRTarget> target = GetPMRTarget(path);
  return target ? target->TryGetLongestPMRRepositioned(position, found) : E_FAIL;
}

HRESULT GetPositionOfLast(Instances path, Models models, NUQMathTransformation& position) {
  bool found = false;
  if (path.size() > 1) NUQ_RETURN_IF_FAILED(FindRepositioning(path, models, position, found));
  if (found) return S_OK;

  const NUQIMovable_var last = path.back();
  if (!last) return E_FAIL;
  NUQ_RETURN_IF_FAILED(last->GetAbsPosition(position));
  return S_OK;
}

/// Whether the path goes on with the sub-path after its first instance.
bool Follows(const NUQListValNUQBaseUnknown_var& path, const NUQListValNUQIPrdObject_var& subPath) {
  return subPath.Size() < path.Size() &&
         std::equal(subPath.begin(), subPath.end(), path.begin() + 1,
                    [](const auto& expected, const auto& actual) { return expected && expected == actual; });
}

int LongestFollowedSubPath(const NUQListValNUQBaseUnknown_var& path,
                           const NUQIPLMRepositionableDefinition& definition) {
  NUQIPrdIterator_var iterator;
  if (FAILED(definition.IterateMovableSubPaths(iterator)) || !iterator) return 0;

  int longest = 0;
  for (const NUQIPLMMovableSubPath_var subPath : iterator->TakeRest()) {
    NUQListValNUQIPrdObject_var instances;
    if (subPath && SUCCEEDED(subPath->GetInstancePath(instances)) && Follows(path, instances)) {
      longest = std::max(longest, instances.Size());
    }
  }
  return longest;
}

}  // namespace

NUQIPrdPMRTargetFactory_var CreatePMRTargetFactory() {
  return NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
}

NUQIMovable_var GetOldModelPMRObject(const NUQListValNUQBaseUnknown_var& path) {
  const NUQILegacyOverloadManager_var manager = path.Size() > 1 ? LegacyManagerOf(path.First()) : nullptr;
  return manager ? manager->GetOverload(path) : nullptr;
}

HRESULT GetRelativePosition(const NUQOmxList<NUQIPLMNavInstance>& path, NUQMathTransformation& position) {
  return path.IsEmpty() ? E_INVALIDARG : GetPositionOfLast(path, {}, position);
}

HRESULT GetAbsPosition(const NUQOmxList<NUQIPLMNavInstance>& path, NUQMathTransformation& position) {
  return path.IsEmpty() ? E_INVALIDARG : GetPositionBelow(path, 0, position);
}

HRESULT GetPositionBelow(const NUQOmxList<NUQIPLMNavInstance>& path, int depth, NUQMathTransformation& position) {
  // A repositioning is held by an instance above the one that it moves, so a model is asked only below an instance
  // that holds some of its positions. One that is missing is asked at once: that is a failure.
  Models models{.legacy = !NUQGetRepositionableFactory(), .current = !CreatePMRTargetFactory()};
  NUQMathTransformation product;
  for (int length = 1; length <= path.Size(); ++length) {
    const NUQOmxSR<NUQIPLMNavInstance>& last = path[length - 1];
    if (!last) return E_FAIL;
    if (length > depth) {
      NUQMathTransformation relative;
      NUQ_RETURN_IF_FAILED(GetPositionOfLast(Instances(path).first(length), models, relative));
      product = product * relative;
    }
    models.legacy = models.legacy || LegacyManagerOf(last);
    models.current = models.current || MayHoldCurrentPositions(last);
  }
  position = product;
  return S_OK;
}

HRESULT donotuse::TryFindLongestValidPMRMatrix_OldModel(NUQListValNUQBaseUnknown_var&& path,
                                                        NUQMathTransformation& position, bool& found) {
  found = false;
  const NUQIRepositionableFactory_var factory = NUQGetRepositionableFactory();
  if (!factory) return E_FAIL;

  for (NUQListValNUQBaseUnknown_var below = path; path.Size() > 1; path.RemovePosition(1)) {
    below.RemovePosition(1);
    bool isRepositionable = false;
    NUQ_RETURN_IF_FAILED(factory->IsOccurrenceRepositionable(below, isRepositionable));
    if (const NUQIMovable_var overload = isRepositionable ? GetOldModelPMRObject(path) : nullptr) {
      position = overload->GetPosition();
      found = true;
      break;
    }
  }
  return S_OK;
}

HRESULT donotuse::GetDescriptionOfMovableObject(const NUQListValNUQBaseUnknown_var& path,
                                                NUQListValNUQBaseUnknown_var& description) {
  description.RemoveAll();
  if (path.IsEmpty()) return E_INVALIDARG;

  bool hasSubPaths = false;
  NUQIPLMRepositionableDefinition_var definition;
  if (path.Size() > 1) {
    definition = ReferenceOf(path.First());
    if (!definition || FAILED(definition->HasMovableSubPaths(hasSubPaths))) return E_INVALIDARG;
  }
  description = {path.begin(), path.begin() + 1 + (hasSubPaths ? LongestFollowedSubPath(path, *definition) : 0)};
  return S_OK;
}

}  // namespace NUQPrdOccPositionServices
