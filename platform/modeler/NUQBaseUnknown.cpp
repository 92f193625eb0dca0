#include "NUQBaseUnknown.h"

#include "NUQAttachments.h"
#include "NUQHandle.h"
#include "NUQMetaRegistry.h"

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
