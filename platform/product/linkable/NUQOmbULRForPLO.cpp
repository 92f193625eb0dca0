#include "NUQOmbULRForPLO.h"

#include "NUQIOmbDelegateMigration.h"
#include "NUQIPLMPort.h"
#include "NUQOmbVOSnapshot.h"
#include "NUQPortChain.h"

namespace {

NUQBaseUnknown_var PublishedBy(const NUQIPLMPort& port) {
  NUQILinkableObject_var pointed;
  if (FAILED(port.GetPointedObject(pointed))) return nullptr;
  const NUQHandle<NUQOmbVOSnapshot> snapshot = pointed;
  if (!snapshot) return pointed;
  const NUQOmbDesignation& place = snapshot->GetDescriptor().GetDesignation();
  if (place.target) return place.target;
  if (place.repInstance || place.components.IsEmpty()) return place.repInstance;
  return place.components.Last();
}

HRESULT KeepIfLoaded(NUQBaseUnknown_var& target) {
  target = target && !target->IsNull() ? target.GetImpl() : nullptr;
  return target ? S_OK : E_FAIL;
}

}  // namespace

NUQOmxSR<NUQOmbULRForPLO> NUQOmbULRForPLO::CreateULRWithFunctionCall(const NUQBaseUnknown* object) {
  if (!NUQIOmbDelegateMigration_var(object)) return nullptr;
  auto record = NUQMake<NUQOmbULRForPLO>(object);
  record->hasFunction_ = true;
  return record;
}

NUQBaseUnknown_var NUQOmbULRForPLO::Migrated(const NUQBaseUnknown_var& object) {
  NUQBaseUnknown_var successor;
  // A record without a result leaves the successor null, and the object stands for itself.
  if (const auto record = CreateULRWithFunctionCall(object.Get())) std::ignore = record->GetResultTarget(successor);
  return NUQILinkableObject_var(successor) ? successor : object;
}

HRESULT NUQOmbULRForPLO::GetResultTarget(NUQBaseUnknown_var& target) const {
  target = hasFunction_ ? NUQIOmbDelegateMigration_var(object_)->GetMigratedObject() : object_;
  return KeepIfLoaded(target);
}

HRESULT NUQOmbULRForPLO::GetUnfoldResultTarget(NUQBaseUnknown_var& target) const {
  NUQ_RETURN_IF_FAILED(GetResultTarget(target));
  if (!NUQIPLMPort_var(target)) return S_OK;
  const HRESULT walked = NUQPortChain::Walk(target, [&target](const NUQBaseUnknown_var& port) {
    target = PublishedBy(*NUQIPLMPort_var(port));
    return target;
  });
  if (FAILED(walked)) target = nullptr;
  return KeepIfLoaded(target);
}
