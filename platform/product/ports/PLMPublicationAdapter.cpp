#include "PLMPublicationAdapter.h"

#include "NUQIPLMClientCoreInformSEOnAction.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPortLink.h"

namespace {

bool IsBroken(const NUQBaseUnknown* port) {
  const NUQPortLink* link = NUQPortLink::Of(port);
  return link && link->IsBroken();
}

}  // namespace

HRESULT PLMPublicationAdapter::GetName(NUQUnicodeString& name) const {
  if (IsNull()) return E_FAIL;
  name = NUQEntity::Of(this).Text(NUQAttr::kFunctionalName);
  return S_OK;
}

HRESULT PLMPublicationAdapter::SetPointed(const PLMIOmbVirtualObjectDescriptor& place) {
  return IsNull() ? E_FAIL : NUQPortLink::Point(NUQEntity::Of(this), place.GetDesignation());
}

HRESULT PLMPublicationAdapter::SetPointed(const NUQILinkableObject_var& object) {
  if (IsNull()) return E_FAIL;
  return object ? NUQPortLink::Point(NUQEntity::Of(this), NUQPortLink::PlaceOf(object), object) : E_INVALIDARG;
}

HRESULT PLMPublicationAdapter::GetPointed(PLMIOmbVirtualObjectDescriptor_var& place, bool unfold) const {
  place = nullptr;
  if (IsNull()) return E_FAIL;
  const NUQPortLink* link = NUQPortLink::Of(this);
  if (!link) return S_FALSE;
  NUQOmbDesignation pointed = link->Place();
  if (unfold) NUQ_RETURN_IF_FAILED(link->UnfoldedPlace(pointed));
  place = PLMIOmbVirtualObjectDescriptor::MakeDescriptor(pointed);
  return S_OK;
}

HRESULT PLMPublicationAdapter::GetOwner(NUQBaseUnknown_var& owner) const {
  owner = _GetOwner();
  return owner ? S_OK : E_FAIL;
}

HRESULT PLMPublicationAdapter::GetStatus(PLMPublicationProperties& properties) const {
  if (IsNull()) return E_FAIL;
  properties = {.isPointing = NUQPortLink::Of(this) != nullptr, .isBroken = IsBroken(this)};
  return S_OK;
}

HRESULT PLMPublicationAdapter::GetStatus(int& status, int mask) const {
  if (IsNull()) return E_FAIL;
  status = (mask & kPublicationBroken) != 0 && IsBroken(this) ? kPublicationBroken : 0;
  return S_OK;
}

HRESULT PLMPublicationAdapter::GetRelationInfo(PLMIOmbVirtualObjectDescriptor_var& place) const {
  return GetPointed(place, /*unfold=*/false);
}

HRESULT PLMPublicationAdapter::GetUnfoldedVOD(PLMIOmbVirtualObjectDescriptor_var& place) const {
  return GetPointed(place, /*unfold=*/true);
}

HRESULT PLMPublicationAdapter::Synchronize() {
  NUQUnicodeString name;
  NUQ_RETURN_IF_FAILED(GetName(name));
  if (const NUQIPLMClientCoreInformSEOnAction_var hooks = ReactsToSynchronization() ? this : nullptr) {
    NUQ_RETURN_IF_FAILED(hooks->BeforeSynchronize(name));
  }
  // A link holds its objects and no copy of their state, so nothing is left to bring up to date.
  return IsBroken(this) ? E_FAIL : S_OK;
}

NUQBaseUnknown_var PLMPublicationAdapter::_GetOwner() const { return NUQEntity::Of(this).Father(); }
