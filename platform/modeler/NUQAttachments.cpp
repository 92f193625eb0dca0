/*
 * Finds or attaches the objects that belong to a component. Each function first goes from the
 * given interface to the component, since the chain of attachments hangs there.
 */
#include "NUQAttachments.h"

#include "NUQHandle.h"

IUnknown* ToCreateBOA(NUQBaseUnknown* component, const NUQMetaClass* implementation, NUQCreationFunction create) {
  if (!component) return nullptr;
  component = component->GetImpl();
  if (implementation->GetKind() == ClassKind::Plain) {
    // Climbs from the late type towards its bases: for a class D derived from B, asking for B
    // returns the D component itself.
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
  // Unlike the functions above, this needs a component that isn't null.
  NUQAttachments::Attach(*component->GetImpl(), *tie, forwardingClass);
}
