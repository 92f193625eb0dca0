#include "NUQIBuildPath.h"
#include "NUQIPLOUnfold.h"
#include "NUQIPathAccess.h"
#include "NUQIPrdContextualLink.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQRegistration.h"

namespace {

using PathElement = NUQOmxSR<NUQPathElement>;

constexpr std::string_view kProductKinds[] = {"ASMPRODUCT",
                                              "WEQOccurrence",
                                              "WEQRootOccurrence",
                                              NUQLateType::kInstance,
                                              NUQLateType::kReference,
                                              "WEQLogicalOccurrence",
                                              "WEQLogicalRootOccurrence",
                                              NUQLateType::kLogicalReference,
                                              NUQLateType::kLogicalInstance,
                                              "ASMDISCIPLINE"};

bool IsProduct(const NUQBaseUnknown& object) {
  const NUQMetaClass* lateType = object.GetImpl()->GetMetaObject();
  return std::any_of(std::begin(kProductKinds), std::end(kProductKinds),
                     [&](std::string_view kind) { return lateType->IsAKindOf(kind); });
}

PathElement Extract(NUQIBuildPath& builder, const NUQBaseUnknown* context) {
  PathElement path;
  return SUCCEEDED(builder.ExtractPathElement(context, &path.Out())) ? path : nullptr;
}

/// What unfolds to the place of the target: the snapshot itself, or the input of a contextual link. Null on a failure.
NUQIPLOUnfold_var UnfoldOfTarget(const NUQIPrdLinkableObjectMediator_var& snapshot) {
  NUQILinkableObject_var target;
  if (FAILED(snapshot->GetRefObj(target)) || !target) return nullptr;
  const NUQIPrdContextualLink_var link = target;
  if (!link) return snapshot;
  NUQILinkableObject_var input;
  return SUCCEEDED(link->GetLinkedObject(input)) ? input : nullptr;
}

/// The path to the occurrence or, where there is none, to the root.
PathElement PathToAnchor(NUQIPLOUnfold& unfold, const NUQBaseUnknown* context) {
  NUQIPrdObject_var anchor;
  // Without an occurrence the path starts at the root, which the next line asks for.
  std::ignore = unfold.GetUnfoldedOccurrence(anchor);
  // Without a root there is no path, which the next line tests.
  if (!anchor) std::ignore = unfold.GetUnfoldedRoot(anchor);
  if (!anchor) return nullptr;
  if (const NUQIBuildPath_var builder = anchor) return Extract(*builder, context);

  auto path = NUQMake<NUQPathElement>(context);
  path->AddChildElement(anchor.Get());
  return path;
}

PathElement PathToRepInstance(const NUQIBuildPath_var& repInstance, const NUQPathElement& above) {
  if (repInstance) return Extract(*repInstance, &above);
  // The log hands back the code it writes; the answer is the null path.
  std::ignore = NUQPrdPLOPrivateServices::LogPLOOnPC2Issue(
      NUQPrdPLOPrivateServices::PLOOnPC2Issue::REPINST_DOES_NOT_ADHERE_TO_NUQIBUILDPATH);
  return nullptr;
}

bool AppendOwnPath(NUQIPathAccess& object, NUQPathElement& path) {
  const auto own = PathElement::Adopt(object.GetPathElement());
  if (!own) return false;
  own->InitToTopElement();
  while (const NUQBaseUnknown_var element = own->NextChildElement()) path.AddChildElement(element.Get());
  return true;
}

/// `object` is what the snapshot refers to; null when that is just a representation instance.
PathElement BuildPath(NUQIPLOUnfold& unfold, const NUQILinkableObject_var& object, const NUQBaseUnknown* context) {
  PathElement path = PathToAnchor(unfold, context);
  if (!path || (object && IsProduct(*object))) return path;

  NUQIPrdRepInstance_var repInstance;
  // Without a representation instance the path ends at the occurrence.
  std::ignore = unfold.GetUnfoldedRepInstance(repInstance);
  if (repInstance) path = PathToRepInstance(repInstance, *path);
  if (const NUQIPathAccess_var shown = object) return path && AppendOwnPath(*shown, *path) ? path : nullptr;
  return repInstance ? path : nullptr;
}

}  // namespace

/// Builds the selection path of what a snapshot designates: occurrences, representation instance, the target's own
/// path.
class NUQEBuildPathOnPLOSnapshot final : public NUQIBuildPath {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ExtractPathElement(const NUQBaseUnknown* context, NUQPathElement** path) override {
    if (!path || *path) return E_INVALIDARG;
    NUQIPLOUnfold_var unfold = this;
    const NUQIPrdLinkableObjectMediator_var mediator = this;

    NUQILinkableObject_var object;
    if (NUQPLOType type{}; FAILED(mediator->GetType(type)) || type != NUQPLOType::RepInstance) {
      if (FAILED(unfold->GetRefObj(object)) || !object) return E_FAIL;
      unfold = UnfoldOfTarget(mediator);
    }
    PathElement built = unfold ? BuildPath(*unfold, object, context) : nullptr;
    if (!built) return E_FAIL;
    built->InitToLeafElement();
    *path = built.Detach();
    return S_OK;
  }
};

NUQ_DEFINE_EXTENSION(NUQEBuildPathOnPLOSnapshot, ClassKind::Stateless, "NUQPLOSnapshot");
NUQ_BIND_BOA(NUQIBuildPath, NUQEBuildPathOnPLOSnapshot);
