#include <functional>
#include <optional>

#include "NUQDiagnostics.h"
#include "NUQIPrdRepositionablePrivateDef.h"
#include "NUQIPrdRepositionablePublicationsDef.h"
#include "NUQIRepositionableFactory.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdOccPositionInternals.h"
#include "NUQPrdRefuse.h"
#include "NUQRegistration.h"
#include "PLMI3DFlexiblePositionServices.h"

namespace {

namespace Positions = NUQPrdOccPositionServices;
using Path = NUQListValNUQBaseUnknown_var;

enum class End { Top, Bottom };

template <class List>
Path AsPath(const List& list) {
  return {list.begin(), list.end()};
}

Path BelowFirst(const Path& path) { return {path.begin() + 1, path.end()}; }

HRESULT CheckIsOccurrence(const Path& path) {
  if (path.Size() > 1) return S_OK;
  NUQOmxReportAssertion("size > 1");
  return E_INVALIDARG;
}

HRESULT GetOldModelFor(const Path& path, NUQIRepositionableFactory_var& factory) {
  NUQ_RETURN_IF_FAILED(CheckIsOccurrence(path));
  factory = NUQGetRepositionableFactory();
  if (factory) return S_OK;
  NUQOmxReportAssertion("spRepoFactory");
  return E_FAIL;
}

HRESULT IsPathRepositionableOldModel(const Path& path, bool& isRepositionable) {
  NUQIRepositionableFactory_var factory;
  NUQ_RETURN_IF_FAILED(GetOldModelFor(path, factory));
  return factory->IsRepositionableInContext(BelowFirst(path), isRepositionable);
}

HRESULT CanBeRepositionedNewModel(const Path& path, bool& canBe) {
  const NUQOmxSR<NUQIPrdPMRTarget> target = Positions::GetPMRTarget(path);
  return target ? target->CanBeRepositioned(canBe) : E_FAIL;
}

HRESULT IsFlexibleInEitherModel(const Path& path, bool& isFlexible) {
  NUQ_RETURN_IF_FAILED(IsPathRepositionableOldModel(path, isFlexible));
  return isFlexible ? S_OK : CanBeRepositionedNewModel(path, isFlexible);
}

HRESULT GetOldModelDepth(const Path& path, End end, std::uint64_t& depth) {
  NUQIRepositionableFactory_var factory;
  NUQ_RETURN_IF_FAILED(GetOldModelFor(path, factory));
  depth = 1;

  const NUQIPLMNavInstance_var instance = end == End::Top ? path.First() : path.Last();
  if (!instance) return E_INVALIDARG;
  const NUQNavReferenceSR reference = ReferenceOf(instance);
  if (!reference) return E_FAIL;
  bool isFlexible = false;
  NUQ_RETURN_IF_FAILED(factory->IsFlexibleReference(reference.Get(), isFlexible));
  if (!isFlexible) return S_OK;

  for (Path below = BelowFirst(path); !below.IsEmpty(); below.RemovePosition(end == End::Top ? below.Size() : 1)) {
    bool isRepositionable = false;
    NUQ_RETURN_IF_FAILED(factory->IsRepositionableInContext(below, isRepositionable));
    if (isRepositionable) {
      depth = below.size() + 1;
      break;
    }
  }
  return S_OK;
}

HRESULT GetNewModelDepth(const Path& path, End end, std::uint64_t& depth) {
  const NUQIPrdPMRTargetFactory_var factory = Positions::CreatePMRTargetFactory();
  const auto first = end == End::Top ? path.begin() : path.begin() + 1;
  const auto target = factory ? factory->MakePMRRepositionable({first, path.end()}) : nullptr;
  if (!target) return E_FAIL;

  std::size_t count = 0;
  if (end == End::Top) {
    NUQ_RETURN_IF_FAILED(target->TryGetLongestMovableOcc_FixedContext(count));
    depth = std::max<std::size_t>(count, 1);
  } else {
    NUQ_RETURN_IF_FAILED(target->TryGetLongestRepositionabilityChain(count));
    depth = count + 1;
  }
  return S_OK;
}

HRESULT GetFlexibleDepth(const Path& path, End end, std::uint64_t& depth) {
  std::uint64_t legacyDepth = 1;
  NUQ_RETURN_IF_FAILED(GetOldModelDepth(path, end, legacyDepth));
  return legacyDepth > 1 ? NUQPrdRefuse("ProductERR_2323") : GetNewModelDepth(path, end, depth);
}

HRESULT GetMovableEnd(const Path& path, End end, NUQListValNUQIPLMComponent_var& part) {
  std::uint64_t movableSize = 1;
  NUQ_RETURN_IF_FAILED(GetOldModelDepth(path, end, movableSize));
  if (movableSize == 1) NUQ_RETURN_IF_FAILED(GetNewModelDepth(path, end, movableSize));
  NUQOmxAssert(movableSize <= path.size(), "std::cmp_less_equal(movableSize, size)");

  const auto count = static_cast<std::ptrdiff_t>(movableSize);
  const auto first = end == End::Top ? path.begin() : path.end() - count;
  part = {first, first + count};
  return movableSize == path.size() ? S_OK : S_FALSE;
}

HRESULT GetWholePathIfMovable(const Path& path, NUQListValNUQIPLMComponent_var& part) {
  bool isMovable = false;
  NUQ_RETURN_IF_FAILED(IsFlexibleInEitherModel(path, isMovable));
  if (!isMovable) return E_FAIL;
  part.AppendAll(path);
  return S_OK;
}

NUQIMovable_var GetOldModelPMRObjectForEdit(const Path& path) {
  const NUQIScopingObjectForOldPGPPMRPrivateReps_var first = path.First();
  const NUQILegacyOverloadManager_var manager = first ? first->GetLegacyOverloadManagerForEdit() : nullptr;
  return manager ? manager->GetOverloadForEdit(path) : nullptr;
}

HRESULT SetPositionOldModel(const Path& path, const NUQMathTransformation& position) {
  const NUQIRepositionableFactory_var factory = NUQGetRepositionableFactory();
  if (!factory) return E_FAIL;
  bool isRepositionable = false;
  NUQ_RETURN_IF_FAILED(factory->IsRepositionableInContext(BelowFirst(path), isRepositionable));

  const NUQIMovable_var overload = isRepositionable ? GetOldModelPMRObjectForEdit(path) : nullptr;
  return overload ? overload->SetPosition(position) : E_FAIL;
}

bool IsRepositioned(const Path& path) {
  bool found = false;
  if (FAILED(IsPathRepositionableOldModel(path, found))) return false;
  if (found) return static_cast<bool>(Positions::GetOldModelPMRObject(path));

  NUQMathTransformation position;
  const NUQOmxSR<NUQIPrdPMRTarget> target = Positions::GetPMRTarget(path);
  return target && SUCCEEDED(target->IsRepositioned(position, found)) && found;
}

bool HasRepositionedEnd(const Path& path) {
  NUQMathTransformation position;
  bool found = false;
  if (FAILED(Positions::donotuse::TryFindLongestValidPMRMatrix_OldModel(Path(path), position, found))) return false;
  if (found) return true;

  const NUQOmxSR<NUQIPrdPMRTarget> target = Positions::GetPMRTarget(path);
  return target && SUCCEEDED(target->TryGetLongestPMRRepositioned(position, found)) && found;
}

/// The offset of the uppermost element that has one, as far as the chain of definitions leads.
std::optional<NUQMathTransformation> FindOffset(NUQIPrdRepositionablePrivateDef_var definition, const Path& path) {
  std::optional<NUQMathTransformation> found;
  for (int index = path.Size(); index >= 1 && definition; --index) {
    NUQMathTransformation offset;
    if (SUCCEEDED(definition->GetPositionOffset(path[index], offset))) found = offset;
    NUQBaseUnknown_var next;
    // The last definition has no next one: the handle stays null and the walk ends.
    std::ignore = definition->GetNextPrivateDef(path[index], next.Out());
    definition = next;
  }
  return found;
}

/// An offset is a difference between two positions, so it is added, not composed.
void AddOffset(const NUQMathTransformation& offset, NUQMathTransformation& position) {
  NUQMathTransformation::Coefficients sum = position.GetCoefficients();
  const NUQMathTransformation::Coefficients addend = offset.GetCoefficients();
  std::transform(sum.begin(), sum.end(), addend.begin(), sum.begin(), std::plus());
  position = NUQMathTransformation(sum);
}

void AddPublicationOffsets(const PLMI3DPositionContext& context, const Path& path, NUQMathTransformation& position) {
  const NUQIPrdRepositionablePublicationsDef_var publications = context.GetContextReference();
  if (!publications) return;

  NUQListValNUQBaseUnknown_var definitions;
  // A listing that fails leaves the list empty, and the position without offsets.
  std::ignore = publications->ListRepositionablePublications(&context, definitions);
  for (int index = definitions.Size(); index >= 1; --index) {
    const NUQIPrdRepositionablePrivateDef_var definition = definitions[index];
    if (!definition) {
      NUQOmxReportAssertion("the handle is not null");
      return;
    }
    if (const auto offset = FindOffset(definition, path)) AddOffset(*offset, position);
  }
}

}  // namespace

/// Works on the paths that it is given; the instance that it extends plays no part.
class PLME3DFlexiblePositionServicesOnPrdInst final : public PLMI3DFlexiblePositionServices {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetAbsPosition(const NUQListPtrNUQBaseUnknown& path, NUQMathTransformation& position) const override {
    NUQOmxList<NUQIPLMNavInstance> instances;
    NUQ_RETURN_IF_FAILED(Positions::ToNavInstances(path, instances));
    return Positions::GetAbsPosition(instances, position);
  }

  HRESULT GetFlexibleDepthFromTop(const NUQOmxList<NUQIPLMNavInstance>& path, std::uint64_t& depth) const override {
    return GetFlexibleDepth(AsPath(path), End::Top, depth);
  }

  HRESULT GetFlexibleDepthFromBottom(const NUQOmxList<NUQIPLMNavInstance>& path, std::uint64_t& depth) const override {
    return GetFlexibleDepth(AsPath(path), End::Bottom, depth);
  }

  HRESULT GetOldModelDepthFromTop(const NUQOmxList<NUQIPLMNavInstance>& path, std::uint64_t& depth) const override {
    return GetOldModelDepth(AsPath(path), End::Top, depth);
  }

  HRESULT GetOldModelDepthFromBottom(const NUQOmxList<NUQIPLMNavInstance>& path, std::uint64_t& depth) const override {
    return GetOldModelDepth(AsPath(path), End::Bottom, depth);
  }

  bool IsPathFlexible(const NUQListValNUQIPLMComponent_var& path) const override {
    bool isFlexible = false;
    return SUCCEEDED(IsFlexibleInEitherModel(AsPath(path), isFlexible)) && isFlexible;
  }

  HRESULT IsPathFlexibleNewModel(const NUQOmxList<NUQIPLMNavInstance>& instances, bool& isFlexible) const override {
    const Path path = AsPath(instances);
    bool isLegacy = false;
    NUQ_RETURN_IF_FAILED(IsPathRepositionableOldModel(path, isLegacy));
    return isLegacy ? NUQPrdRefuse("ProductERR_2323") : CanBeRepositionedNewModel(path, isFlexible);
  }

  HRESULT GetMovablePart(const NUQListValNUQIPLMComponent_var& components, PLMMovablePartMode mode,
                         NUQListValNUQIPLMComponent_var& part) const override {
    if (!part.IsEmpty()) return E_INVALIDARG;
    const Path path = AsPath(components);
    NUQ_RETURN_IF_FAILED(CheckIsOccurrence(path));

    switch (mode) {
      case PLMMovablePartMode::FromTop:
        return GetMovableEnd(path, End::Top, part);
      case PLMMovablePartMode::FromBottom:
        return GetMovableEnd(path, End::Bottom, part);
      case PLMMovablePartMode::WholePath:
        return GetWholePathIfMovable(path, part);
    }
    NUQOmxReportAssertion("!\"Programmer error\"");
    return E_INVALIDARG;
  }

  HRESULT SetPosition(const NUQMathTransformation& position, const NUQListValNUQIPLMComponent_var& path) override {
    NUQFLPValidTransfoMatrix valid;
    NUQ_RETURN_IF_FAILED(NUQFLPValidTransfoMatrix::TryMakeValidMatrix(position, NUQFLP_InMillimeters, valid));
    if (path.IsEmpty()) return E_INVALIDARG;

    if (path.Size() == 1) {
      const NUQIMovable_var instance = path.First();
      return instance ? instance->SetPosition(position) : E_INVALIDARG;
    }
    if (!NUQPrdInternalFlags::UseNewModelForPMRCreation()) return SetPositionOldModel(AsPath(path), position);

    const NUQOmxSR<NUQIPrdPMRTarget> target = Positions::GetPMRTarget(path);
    return target ? target->SetPosition(valid) : E_FAIL;
  }

  bool HasOverloadedPosition(const NUQListValNUQIPLMComponent_var& path, bool exact) const override {
    if (path.Size() < 2 || path.Contains(nullptr)) return false;
    return exact ? IsRepositioned(AsPath(path)) : HasRepositionedEnd(AsPath(path));
  }

  HRESULT GetPositionInFatherOccurrence(const NUQListPtrNUQBaseUnknown& path, const PLMI3DPositionContext* context,
                                        NUQMathTransformation& position, int fatherDepth) const override {
    if (fatherDepth < 0 || fatherDepth >= path.Size()) {
      NUQFatalErrorSimple(path.IsEmpty() ? "size > 0" : "iDepthOfFatherOcc >= 0 && iDepthOfFatherOcc < size");
      return E_INVALIDARG;
    }
    NUQOmxList<NUQIPLMNavInstance> instances;
    NUQ_RETURN_IF_FAILED(Positions::ToNavInstances(path, instances));
    NUQ_RETURN_IF_FAILED(Positions::GetPositionBelow(instances, fatherDepth, position));
    if (context) AddPublicationOffsets(*context, AsPath(path), position);
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(PLME3DFlexiblePositionServicesOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(PLMI3DFlexiblePositionServices, PLME3DFlexiblePositionServicesOnPrdInst);
