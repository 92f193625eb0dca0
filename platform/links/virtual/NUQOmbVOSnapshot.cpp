/*
 * Keeps a place as a private descriptor and answers the questions about a virtual object by
 * passing them on to it. The root is derived from that descriptor at each call.
 */
#include "NUQOmbVOSnapshot.h"

#include "NUQRegistration.h"

// The designation is copied into a new descriptor, so setters called later on the caller's
// descriptor don't reach this snapshot.
NUQOmbVOSnapshot::NUQOmbVOSnapshot(const PLMIOmbVirtualObjectDescriptor* descriptor)
    : descriptor_(PLMIOmbVirtualObjectDescriptor::MakeDescriptor(descriptor ? descriptor->GetDesignation()
                                                                            : NUQOmbDesignation())) {}

HRESULT NUQOmbVOSnapshot::GetPathOfFirstInstances(NUQListPtrNUQIPLMComponent& path) const {
  return descriptor_->GetComponents(path);
}

HRESULT NUQOmbVOSnapshot::GetRepInstance(NUQIPLMComponent*& repInstance) const {
  return descriptor_->GetRepObject(repInstance);
}

HRESULT NUQOmbVOSnapshot::GetTarget(NUQBaseUnknown*& target) const { return descriptor_->GetTargetObject(target); }

HRESULT NUQOmbVOSnapshot::GetRoot(NUQIPLMComponent*& root) const { return descriptor_->GetRoot(root); }

// An empty snapshot gives E_INVALIDARG here, whereas its getters for the path, the representation
// instance and the target answer S_OK.
HRESULT NUQOmbVOSnapshot::GetObjectInContext(NUQOmbObjectInContext*& object) const {
  const NUQOmbDesignation& place = descriptor_->GetDesignation();
  return NUQOmbObjectInContext::CreateObjectInContext(place.components, place.repInstance.Get(), place.target.Get(),
                                                      object);
}

NUQ_DEFINE_PLAIN(NUQOmbVOSnapshot, "NUQNull");
