// The selection paths of occurrences and representation instances.

#include "NUQIBuildPath.h"
#include "NUQOccurrence.h"
#include "NUQRegistration.h"

/// Goes on from the context's leaf, which is an occurrence above this one, this one, or the root reference of its tree.
class NUQEBuildPathOnOccurrence final : public NUQIBuildPath {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ExtractPathElement(const NUQBaseUnknown* context, NUQPathElement** path) override {
    if (!path || *path) return E_INVALIDARG;
    if (IsNull()) return E_FAIL;
    auto built = NUQMake<NUQPathElement>(context);
    const NUQBaseUnknown_var top = built->CurrentElement();

    std::vector<const NUQOccurrence*> upwards;
    const NUQOccurrence* node = &NUQOccurrence::Of(this);
    for (; node && top != node; node = node->Father()) upwards.push_back(node);
    if (top && !node && top != upwards.back()->Reference()) return E_FAIL;

    std::for_each(upwards.rbegin(), upwards.rend(), [&](const NUQOccurrence* next) { built->AddChildElement(next); });
    built->InitToLeafElement();
    *path = built.Detach();
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEBuildPathOnOccurrence, ClassKind::Stateless, NUQOccurrence::kRootLateType,
                     NUQOccurrence::kProductLateType, NUQOccurrence::kRepLateType);
NUQ_BIND_BOA(NUQIBuildPath, NUQEBuildPathOnOccurrence);

/// The context's path, then the representation instance.
class NUQEBuildPathOnRepInstance final : public NUQIBuildPath {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ExtractPathElement(const NUQBaseUnknown* context, NUQPathElement** path) override {
    if (!path || *path) return E_INVALIDARG;
    if (IsNull()) return E_FAIL;
    auto built = NUQMake<NUQPathElement>(context);
    built->AddChildElement(this);
    built->InitToLeafElement();
    *path = built.Detach();
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEBuildPathOnRepInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::RepInstance));
NUQ_BIND_BOA(NUQIBuildPath, NUQEBuildPathOnRepInstance);
