/*
 * Turns a path of objects into a link target, and finds, creates and counts the relations that
 * point along such paths. GetOrCreateSR first asks FindSR, by role, and falls back to CreateSR, by
 * path name; CreateSR builds a descriptor, appends it to the owner's collection and reads the last
 * relation back.
 */
#include "NUQPrdSRPathServices.h"

#include "NUQDiagnostics.h"
#include "NUQPLMClientCoreCnxCollectionMgr.h"
#include "NUQPrdModelerKey.h"

namespace {

/// Takes the first element off the path when it behaves as asked, and gives its component; else null.
template <NUQCoreBehavior kBehavior>
HRESULT TakeMatching(NUQObjectSpan& path, NUQIPLMComponent_var& component) {
  component = nullptr;
  if (path.empty()) return S_OK;
  NUQOmxAssert(path[0] != nullptr, "pCbu");

  bool matches = false;
  NUQ_RETURN_IF_FAILED(NUQPrdSRServices::details::_IsMatchingCoreBehavior<kBehavior>(*path[0], matches));
  if (!matches) return S_OK;
  // The path advances only on a match, so after a refusal the same element can be tried for
  // another behavior. A match that does not convert to a component is a failure, not an absence.
  component = path[0];
  path = path.From(1);
  return component ? S_OK : E_FAIL;
}

}  // namespace

HRESULT NUQPrdSRServices::MakePathDescriptor(NUQObjectSpan path, PLMIOmbVirtualObjectDescriptor& descriptor) {
  NUQOmxAssert(!path.empty(), "iLast - iFirst > 0");

  NUQListPtrNUQIPLMComponent instances;
  instances.ReserveMore(static_cast<int>(path.size()));
  // The leading instances are taken first, then at most one representation instance, then at most
  // one target. For i1, i2, r, t the descriptor gets components i1 and i2, rep object r and target
  // t; for i1, i2 the last two stay null.
  while (true) {
    NUQIPLMComponent_var instance;
    NUQ_RETURN_IF_FAILED(TakeMatching<NUQCoreBehavior::InstanceLike>(path, instance));
    if (!instance) break;
    instances.Append(instance);
  }
  NUQIPLMComponent_var repInstance;
  NUQ_RETURN_IF_FAILED(TakeMatching<NUQCoreBehavior::RepInstance>(path, repInstance));
  const NUQBaseUnknown_var target = path.empty() ? nullptr : path[0];
  NUQOmxAssert(path.empty() || target, "spTarget");
  NUQOmxAssert(path.size() <= 1, "it == iLast");

  NUQ_RETURN_IF_FAILED(descriptor.SetComponents(std::move(instances)));
  NUQ_RETURN_IF_FAILED(descriptor.SetRepObject(repInstance.Get()));
  return descriptor.SetTargetObject(target.Get());
}

PLMLinkFacade NUQPrdSRServices::CreateSR(NUQBaseUnknown* owner, NUQObjectSpan path, const PrdSRPathName& pathName) {
  const PLMIOmbVirtualObjectDescriptor_var descriptor = PLMIOmbVirtualObjectDescriptor::MakeEmptyDescriptor();
  if (FAILED(MakePathDescriptor(path, *descriptor))) return {};
  const NUQEntitySR entity(owner);
  const std::optional<NUQOmbCuteUniversalLink> link = NUQOmbCuteUniversalLink::Create(*descriptor);
  if (!entity || !link) return {};

  NUQPLMClientCoreCnxCollectionMgr collection(entity.Get(), pathName, kPrdModelerKey);
  // Relies on AppendTarget placing the new relation at the end, as the last one is what gets
  // returned.
  return FAILED(collection.AppendTarget(*link)) ? PLMLinkFacade() : details::_GetLastSR(*owner, pathName);
}

HRESULT NUQPrdSRServices::FindSR(const NUQBaseUnknown* owner, NUQObjectSpan path, const PrdSRRole& role,
                                 std::unique_ptr<PLMLinkFacade>& relation) {
  if (path.empty()) return E_INVALIDARG;

  const std::vector<PLMLinkFacade> found = PLMLinkFacade::GetLinksForSourceRoleAndTargetPath(owner, role, path);
  // When nothing is found the result is still S_OK and `relation` is left untouched, so callers
  // must pass it in empty. Among duplicates the first one wins.
  if (!found.empty()) relation = std::make_unique<PLMLinkFacade>(found.front());
  if (found.size() > 1) {
    NUQOmxReportAssertion(
        "Data Corruption : at least 2 SRs with same Role, owner and path were found!! (if this is a valid case, "
        "you're using the wrong API)");
  }
  return S_OK;
}

// The role and the path name must designate the same relations; otherwise the search misses what
// was created and each call adds another.
PLMLinkFacade NUQPrdSRServices::GetOrCreateSR(NUQBaseUnknown* owner, NUQObjectSpan path, const PrdSRRole& role,
                                              const PrdSRPathName& pathName) {
  std::unique_ptr<PLMLinkFacade> existing;
  if (FAILED(FindSR(owner, path, role, existing))) return {};
  return existing ? *existing : CreateSR(owner, path, pathName);
}

HRESULT NUQPrdSRServices::CountSRs(const NUQBaseUnknown& object, const PrdSRPathName& pathName,
                                   NUQIPC2Component_var& owner, int& count) {
  owner = &object;
  if (!owner) return E_FAIL;
  owner->SetModelerKey(kPrdModelerKey);
  count = owner->CountSRs(pathName);
  return count < 0 ? E_FAIL : S_OK;
}
