#include <tuple>

#include "NUQIModeler3DMMServices.h"
#include "NUQIOmbLink.h"
#include "NUQIPLMPort.h"
#include "NUQInstantiateComponent.h"
#include "NUQPLOSnapshot.h"
#include "NUQPLOUnfoldAdapter.h"
#include "NUQPortChain.h"
#include "NUQPrdFailFatally.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQRegistration.h"

namespace {

using Snapshot = NUQHandle<NUQPLOSnapshot>;

const NUQOmbDesignation& PlaceOf(const Snapshot& snapshot) { return snapshot->GetDescriptor().GetDesignation(); }

/// Calls `visit(place)` for the place of `first` and then for those of the snapshots that the chain of ports at its
/// target publishes, while it answers true. `last` receives the snapshot of the last place visited. E_FAIL when the
/// chain comes back to a port.
template <class Visit>
HRESULT Unfold(const Snapshot& first, Snapshot& last, Visit&& visit) {
  last = first;
  if (!visit(PlaceOf(first))) return S_OK;
  return NUQPortChain::Walk(NUQPortChain::PortAfter(first), [&](const NUQBaseUnknown_var& port) -> NUQBaseUnknown_var {
    NUQILinkableObject_var published;
    if (FAILED(NUQIPLMPort_var(port)->GetPointedObject(published))) return nullptr;
    // A port that publishes another one as it is leads on to it without a place of its own.
    if (NUQIPLMPort_var(published)) return published;
    const Snapshot next = published;
    if (!next) return nullptr;
    last = next;
    return visit(PlaceOf(next)) ? published : nullptr;
  });
}

}  // namespace

/// Unfolds a snapshot. A chain of ports can be as long as the structure is deep, so it is followed in a loop.
class NUQEPLOUnfoldOnPLOSnapshot final : public NUQPLOUnfoldAdapter {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetUnfoldedPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) override {
    path.RemoveAll();
    Snapshot last;
    const HRESULT walked = Unfold(this, last, [&path](const NUQOmbDesignation& place) {
      path.AppendAll(place.components);
      return true;
    });
    if (FAILED(walked)) {
      path.RemoveAll();
      return walked;
    }
    if (const NUQIPLOUnfold_var further = PlaceOf(last).target) {
      NUQListValNUQIPrdObject_var rest;
      std::ignore = further->GetUnfoldedPathOfFirstInstances(rest);  // A target that does not unfold adds nothing.
      path.AppendAll(rest);
    }
    return path.IsEmpty() ? E_FAIL : S_OK;
  }

  HRESULT GetRefObj(NUQILinkableObject_var& object) override {
    if (SUCCEEDED(FollowLink(object))) return S_OK;
    NUQ_RETURN_IF_FAILED(Mediator()->GetRefObj(object));
    if (NUQIPLMNavOccurrence_var(object)) {
      NUQOmx::LogError(NUQSeverity::Notice, "PLOSnapshotUnfold_GetRefObjReturnsOcc",
                       "returning (and possibly creating) an occ in NUQEPLOUnfoldOnPLOSnapshot::GetRefObj");
      return S_OK;
    }
    NUQOmx::LogError(NUQSeverity::DamagedData, "PLOSnapshotUnfold_Bad1",
                     NUQString("NUQEPLOUnfoldOnPLOSnapshot::GetRefObj failure on unknown object of type ") +
                         object->GetImpl()->IsA());
    return E_FAIL;
  }

  HRESULT GetUnfoldedRoot(NUQIPrdObject_var& root) override {
    root = PlaceOf(this).Root();
    return root ? S_OK : E_FAIL;
  }

  HRESULT GetUnfoldedRepInstance(NUQIPrdRepInstance_var& repInstance) override {
    repInstance = nullptr;
    Snapshot last;
    NUQ_RETURN_IF_FAILED(Unfold(this, last, [](const NUQOmbDesignation& place) { return !place.repInstance; }));
    if (PlaceOf(last).repInstance) return NUQIPrdLinkableObjectMediator_var(last)->GetRepInstance(repInstance);

    // Like a description, a snapshot whose target does not unfold has no representation instance to give.
    const NUQIPLOUnfold_var further = PlaceOf(last).target;
    if (!further) return E_FAIL;
    const HRESULT result = further->GetUnfoldedRepInstance(repInstance);
    if (FAILED(result)) repInstance = nullptr;
    return FAILED(result) ? result : S_OK;
  }

 private:
  HRESULT FollowLink(NUQILinkableObject_var& object) const {
    NUQOmxSR<NUQOmbULRForPLO> record;
    NUQBaseUnknown_var target;
    NUQ_RETURN_IF_FAILED(NUQIOmbLink_var(this)->GetFirstRecord(record));
    NUQ_RETURN_IF_FAILED(record->GetUnfoldResultTarget(target));
    object = target;
    if (record->HasFunction()) return S_OK;

    const auto modeler = NUQInstantiateComponent<NUQIModeler3DMMServices>(kModeler3DMMServicesComponent);
    if (!modeler) return NUQPrdFailFatally("the 3D modeler offers its services");
    if (const NUQILinkableObject_var resolved = modeler->Resolve(object)) object = resolved;
    return S_OK;
  }

  NUQILinkableObject_var PositionedTarget() const override {
    NUQILinkableObject_var target;
    // A snapshot without a target leaves the handle null, which is the answer.
    std::ignore = Mediator()->GetRefObj(target);
    return target;
  }

  void FindOccurrence(const NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& occurrence) const override {
    // A path without an occurrence leaves the handle null, which is the answer.
    std::ignore = NUQPrdPLOPrivateServices::GetOccurrenceFromPathOfFirstInstances(path, occurrence);
  }
};

NUQ_DEFINE_EXTENSION(NUQEPLOUnfoldOnPLOSnapshot, ClassKind::Stateless, "NUQPLOSnapshot");
NUQ_BIND_BOA(NUQIPLOUnfold, NUQEPLOUnfoldOnPLOSnapshot);
