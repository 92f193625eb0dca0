#include "NUQAttachments.h"

#include "NUQHandle.h"

void NUQAttachments::Attach(NUQBaseUnknown& component, NUQBaseUnknown& attachment, const NUQMetaClass* meta) {
  attachment.impl_ = &component;
  attachment.meta_ = meta;
  attachment.isKept_ = meta->GetKind() == ClassKind::Stateful;
  attachment.attached_ = std::exchange(component.attached_, &attachment);
  ++component.references_;
}

void NUQAttachments::Destroy(NUQBaseUnknown& attachment) {
  NUQBaseUnknown** link = &attachment.impl_->attached_;
  while (*link != &attachment) link = &(*link)->attached_;
  *link = attachment.attached_;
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

  if (NUQBaseUnknown* existing = NUQAttachments::Acquire(*component, implementation)) return existing;
  NUQBaseUnknown* extension = create();
  if (extension) NUQAttachments::Attach(*component, *extension, implementation);
  return extension;
}

IUnknown* Tie_Link(NUQBaseUnknown* component, const NUQMetaClass* forwardingClass) {
  return component ? NUQAttachments::Acquire(*component->GetImpl(), forwardingClass) : nullptr;
}

void Tie_Construct(NUQBaseUnknown* tie, const NUQMetaClass* forwardingClass, NUQBaseUnknown* component) {
  NUQAttachments::Attach(*component->GetImpl(), *tie, forwardingClass);
}
