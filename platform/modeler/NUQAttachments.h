#pragma once

#include <cstdint>
#include <utility>

#include "NUQBaseUnknown.h"
#include "NUQMetaClass.h"

/// The chain of extensions and forwarding objects attached to a component. An attachment holds one reference on its
/// component while it has any itself; a stateful extension stays attached until the component goes.
///
/// Most look-ups find nothing: an extension without state is asked for, and made, again and again, while the chain
/// holds the extensions with state. So that such a look-up reads no attachment, which is a cache miss each on a large
/// assembly, the component counts its attachments in eight groups of classes, each up to two: a count of three stands
/// for three or more, and stays until the component goes.
class NUQAttachments {
 public:
  /// The component's attachment of a class, with one more reference, or null.
  static NUQBaseUnknown* Acquire(const NUQBaseUnknown& component, const NUQMetaClass* meta) {
    if (CountInGroup(component, meta) == 0) return nullptr;
    NUQBaseUnknown* attachment = component.attached_;
    while (attachment && attachment->meta_ != meta) attachment = attachment->attached_;
    if (attachment) attachment->AddRef();
    return attachment;
  }

  /// The component's extension of a class, with one more reference: the one that it has, else a new one made by
  /// `create`, or null when that answers null.
  static NUQBaseUnknown* AcquireOrMake(NUQBaseUnknown& component, const NUQMetaClass* meta,
                                       NUQCreationFunction create) {
    if (NUQBaseUnknown* existing = Acquire(component, meta)) return existing;
    return create(component, meta);
  }

  /// Puts a new object of a class first in the component's chain.
  static void Attach(NUQBaseUnknown& component, NUQBaseUnknown& attachment, const NUQMetaClass* meta) {
    attachment.impl_ = &component;
    attachment.meta_ = meta;
    attachment.isKept_ = meta->GetKind() == ClassKind::Stateful;
    attachment.attached_ = std::exchange(component.attached_, &attachment);
    if (CountInGroup(component, meta) != Many(meta)) component.attachedGroups_ += meta->GetAttachmentUnit();
    ++component.references_;
  }

  /// Takes an attachment out of its component's chain and deletes it. An extension without state mostly goes before
  /// any attached after it, and so is found first.
  static void Destroy(NUQBaseUnknown& attachment) {
    NUQBaseUnknown& component = *attachment.impl_;
    NUQBaseUnknown** link = &component.attached_;
    while (*link != &attachment) [[unlikely]] link = &(*link)->attached_;
    *link = attachment.attached_;
    const NUQMetaClass* meta = attachment.meta_;
    if (CountInGroup(component, meta) != Many(meta)) component.attachedGroups_ -= meta->GetAttachmentUnit();
    attachment.references_ = kBeingDestroyed;
    delete &attachment;
  }

  /// The component's late type, asked of it once.
  static const NUQMetaClass& LateType(NUQBaseUnknown& component) {
    if (!component.meta_) [[unlikely]]
      component.meta_ = component.GetMetaObject();
    return *component.meta_;
  }

  /// A count that handles taken inside a destructor cannot bring to zero.
  static constexpr std::uint32_t kBeingDestroyed = 1U << 30;

 private:
  /// The count of a class's group on the component, in place: one is `GetAttachmentUnit`, and all bits of its place
  /// stand for three or more.
  static unsigned CountInGroup(const NUQBaseUnknown& component, const NUQMetaClass* meta) {
    return component.attachedGroups_ & Many(meta);
  }
  static unsigned Many(const NUQMetaClass* meta) { return 3U * meta->GetAttachmentUnit(); }
};

/// The object of a class on a component, with one reference: the component itself for a plain class, else its
/// extension, which is made when it does not exist. A plain class's object is never made this way. Null when the
/// component is null, is not of the plain class, or `create` answers null.
IUnknown* ToCreateBOA(NUQBaseUnknown* component, const NUQMetaClass* implementation, NUQCreationFunction create);

/// The component's existing forwarding object of a forwarding class, with one reference, or null.
IUnknown* Tie_Link(NUQBaseUnknown* component, const NUQMetaClass* forwardingClass);

/// Attaches a new forwarding object to its component.
void Tie_Construct(NUQBaseUnknown* tie, const NUQMetaClass* forwardingClass, NUQBaseUnknown* component);
