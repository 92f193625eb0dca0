#include "NUQOmbVOSnapshot.h"

#include "NUQRegistration.h"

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

NUQ_DEFINE_PLAIN(NUQOmbVOSnapshot, "NUQNull");
