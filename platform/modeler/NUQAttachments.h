#pragma once

#include <cstdint>
#include <utility>

#include "NUQBaseUnknown.h"
#include "NUQMetaClass.h"

/// The chain of extensions and forwarding objects attached to a component. An attachment holds one reference on its
/// component while it has any itself; a stateful extension stays attached until the component goes.
class NUQAttachments {
 public:
  /// The component's attachment of a class, with one more reference, or null.
  static NUQBaseUnknown* Acquire(const NUQBaseUnknown& component, const NUQMetaClass* meta) {
    NUQBaseUnknown* attachment = component.attached_;
    while (attachment && attachment->meta_ != meta) attachment = attachment->attached_;
    if (attachment) attachment->AddRef();
    return attachment;
  }

  /// Puts a new object of a class first in the component's chain.
  static void Attach(NUQBaseUnknown& component, NUQBaseUnknown& attachment, const NUQMetaClass* meta);

  /// Takes an attachment out of its component's chain and deletes it.
  static void Destroy(NUQBaseUnknown& attachment);

  /// The component's late type, asked of it once.
  static const NUQMetaClass& LateType(NUQBaseUnknown& component) {
    if (!component.meta_) [[unlikely]]
      component.meta_ = component.GetMetaObject();
    return *component.meta_;
  }

  /// A count that handles taken inside a destructor cannot bring to zero.
  static constexpr std::uint32_t kBeingDestroyed = 1U << 30;
};

/// The object of a class on a component, with one reference: the component itself for a plain class, else its
/// extension, which is made when it does not exist. A plain class's object is never made this way. Null when the
/// component is null, is not of the plain class, or `create` answers null.
IUnknown* ToCreateBOA(NUQBaseUnknown* component, const NUQMetaClass* implementation, NUQCreationFunction create);

/// The component's existing forwarding object of a forwarding class, with one reference, or null.
IUnknown* Tie_Link(NUQBaseUnknown* component, const NUQMetaClass* forwardingClass);

/// Attaches a new forwarding object to its component.
void Tie_Construct(NUQBaseUnknown* tie, const NUQMetaClass* forwardingClass, NUQBaseUnknown* component);
