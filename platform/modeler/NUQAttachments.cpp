#include "NUQAttachments.h"

#include "NUQHandle.h"

void NUQAttachments::Destroy(NUQBaseUnknown& attachment) {
  NUQBaseUnknown** link = &attachment.impl_->attached_;
  while (*link != &attachment) link = &(*link)->attached_;
  *link = attachment.attached_;
  NUQBaseUnknown& component = *attachment.impl_;
  if (CountInGroup(component, attachment.meta_) != Many(attachment.meta_)) {
    component.attachedGroups_ -= attachment.meta_->GetAttachmentUnit();
  }
  attachment.references_ = kBeingDestroyed;
  delete &attachment;
}

IUnknown* ToCreateBOA(NUQBaseUnknown* component, const NUQMetaClass* implementation, NUQCreationFunction create) {
  if (!component) return nullptr;
  component = component->GetImpl();
  if (implementation->GetKind() == ClassKind::Plain) {
    const NUQMetaClass* type = &NUQAttachments::LateType(*component);
    while (type && type != implementation) type = type->GetBase();
    return type ? NUQBaseUnknown_var(component).Detach() : nullptr;
  }

  return NUQAttachments::AcquireOrMake(*component, implementation, create);
}

IUnknown* Tie_Link(NUQBaseUnknown* component, const NUQMetaClass* forwardingClass) {
  return component ? NUQAttachments::Acquire(*component->GetImpl(), forwardingClass) : nullptr;
}

void Tie_Construct(NUQBaseUnknown* tie, const NUQMetaClass* forwardingClass, NUQBaseUnknown* component) {
  NUQAttachments::Attach(*component->GetImpl(), *tie, forwardingClass);
}
