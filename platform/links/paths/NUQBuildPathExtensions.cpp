// The selection paths of occurrences and representation instances.

#include "NUQIBuildPath.h"
#include "NUQOccurrence.h"
#include "NUQRegistration.h"

namespace {
/// Checks the request, begins the path at the context, lets `extend` add the elements below it, and hands the path
/// over at its leaf. `extend` answers S_OK, or the failure that the caller then gets with no path.
template <typename Extend>
HRESULT DeliverPath(const NUQBaseUnknown* context, bool isNull, NUQPathElement** path, Extend extend) {
  if (!path || *path) return E_INVALIDARG;
  if (isNull) return E_FAIL;
  auto built = NUQMake<NUQPathElement>(context);
  NUQ_RETURN_IF_FAILED(extend(*built));
  built->InitToLeafElement();
  *path = built.Detach();
  return S_OK;
}
}  // namespace

/// Goes on from the context's leaf, which is an occurrence above this one, this one, or the root reference of its tree.
class NUQEBuildPathOnOccurrence final : public NUQIBuildPath {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ExtractPathElement(const NUQBaseUnknown* context, NUQPathElement** path) override {
    return DeliverPath(context, IsNull(), path, [this](NUQPathElement& built) {
      const NUQBaseUnknown_var top = built.CurrentElement();
      std::vector<const NUQOccurrence*> upwards;
      const NUQOccurrence* node = &NUQOccurrence::Of(this);
      for (; node && top != node; node = node->Father()) upwards.push_back(node);
      if (top && !node && top != upwards.back()->Reference()) return E_FAIL;

      std::for_each(upwards.rbegin(), upwards.rend(), [&](const NUQOccurrence* next) { built.AddChildElement(next); });
      return S_OK;
    });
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
    return DeliverPath(context, IsNull(), path, [this](NUQPathElement& built) {
      built.AddChildElement(this);
      return S_OK;
    });
  }
};
NUQ_DEFINE_EXTENSION(NUQEBuildPathOnRepInstance, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::RepInstance));
NUQ_BIND_BOA(NUQIBuildPath, NUQEBuildPathOnRepInstance);
