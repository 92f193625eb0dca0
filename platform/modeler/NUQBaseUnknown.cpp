#include "NUQBaseUnknown.h"

#include "NUQMetaRegistry.h"
#include "NUQRegistration.h"

/// The chain of extensions and forwarding objects on a component.
class NUQAttachments {
 public:
  static NUQBaseUnknown* Acquire(const NUQBaseUnknown& component, const NUQMetaClass* meta) {
    NUQBaseUnknown* attachment = component.attached_;
    while (attachment && attachment->meta_ != meta) attachment = attachment->attached_;
    if (attachment) attachment->AddRef();
    return attachment;
  }

  static void Attach(NUQBaseUnknown& component, NUQBaseUnknown& attachment, const NUQMetaClass* meta) {
    attachment.impl_ = &component;
    attachment.meta_ = meta;
    attachment.isKept_ = meta->GetKind() == ClassKind::Stateful;
    attachment.attached_ = std::exchange(component.attached_, &attachment);
    ++component.references_;
  }

  static void Destroy(NUQBaseUnknown& attachment) {
    NUQBaseUnknown** link = &attachment.impl_->attached_;
    while (*link != &attachment) link = &(*link)->attached_;
    *link = attachment.attached_;
    attachment.references_ = kBeingDestroyed;
    delete &attachment;
  }

  static const NUQMetaClass& LateType(NUQBaseUnknown& component) {
    if (!component.meta_) [[unlikely]]
      component.meta_ = component.GetMetaObject();
    return *component.meta_;
  }

  /// A count that handles taken inside a destructor cannot bring to zero.
  static constexpr std::uint32_t kBeingDestroyed = 1U << 30;
};

NUQMetaClass* NUQBaseUnknown::MetaObject() {
  static NUQMetaClass* const meta =
      qzl::internal::DeclareInterface(ClassId(), nullptr, "NUQBaseUnknown", NUQ_MODULE_FRAMEWORK);
  return meta;
}

NUQBaseUnknown* NUQBaseUnknown::AcquireInterface(const IID& iid) const {
  const NUQMetaClass::Binding* binding = NUQAttachments::LateType(*impl_).FindBinding(iid);
  if (!binding) return nullptr;
  if (binding->entry) return binding->entry(impl_, const_cast<NUQBaseUnknown*>(this));
  impl_->AddRef();
  return impl_;
}

HRESULT NUQBaseUnknown::QueryInterface(const IID& iid, void** out) const {
  if (!out) return E_POINTER;
  *out = AcquireInterface(iid);
  return *out ? S_OK : E_NOINTERFACE;
}

void NUQBaseUnknown::OnLastRelease() {
  if (NUQBaseUnknown* component = impl_; component != this) {
    if (!isKept_) NUQAttachments::Destroy(*this);
    component->Release();
    return;
  }
  references_ = NUQAttachments::kBeingDestroyed;
  while (attached_) NUQAttachments::Destroy(*attached_);
  delete this;
}

const char* NUQBaseUnknown::IsA() const { return GetMetaObject()->IsA(); }

bool NUQBaseUnknown::IsAKindOf(std::string_view name) const {
  const NUQMetaClass& lateType = NUQAttachments::LateType(*impl_);
  if (GetMetaObject()->IsAKindOf(name) || lateType.IsAKindOf(name)) return true;

  const qzl::internal::om_guard guard;
  const NUQMetaClass* interface = NUQMetaRegistry::Get().Find(name);
  return interface && interface->IsInterface() && lateType.FindBinding(interface->GetClassId());
}

void NUQBaseUnknown::MarkDestroyed() {
  if (std::exchange(impl_->isNull_, true)) return;
  // An extension may ask for others, or drop the last handle on one, while it is told.
  for (NUQBaseUnknown_var attachment = impl_->attached_; attachment; attachment = attachment->attached_) {
    // Each extension is told; none can keep the object from going.
    std::ignore = attachment->ChangeComponentState(NUQComponentState::Destroyed);
  }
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
