#include "NUQBaseUnknown.h"

#include <utility>

#include "NUQAttachments.h"
#include "NUQHandle.h"
#include "NUQMetaRegistry.h"

namespace qzl::internal {

#ifndef __SANITIZE_ADDRESS__
constinit thread_local NUQFreeLists freeLists;

/// Empties the lists when its thread ends.
struct NUQFreeLists::Reaper {
  Reaper() = default;
  Reaper(const Reaper&) = delete;
  Reaper& operator=(const Reaper&) = delete;
  ~Reaper() {
    freeLists.finished_ = true;
    freeLists.limit_ = 0;
    for (Block*& first : freeLists.first_) {
      while (first) ::operator delete(std::exchange(first, first->next));
    }
  }
};

void NUQFreeLists::KeepFirstOrFree(void* object, std::size_t sizeClass) {
  if (finished_ || limit_ == kKept) return ::operator delete(object);
  limit_ = kKept;
  static thread_local const Reaper reaper;
  Push(object, sizeClass);
}
#endif

}  // namespace qzl::internal

#ifdef __SANITIZE_ADDRESS__
void* NUQBaseUnknown::operator new(std::size_t size) { return ::operator new(size); }

void NUQBaseUnknown::operator delete(void* object, std::size_t) noexcept { ::operator delete(object); }
#endif

NUQMetaClass* NUQBaseUnknown::MetaObject() {
  static NUQMetaClass* const meta =
      qzl::internal::DeclareInterface(ClassId(), nullptr, "NUQBaseUnknown", NUQ_MODULE_FRAMEWORK);
  return meta;
}

namespace {

/// What a binding hands out, with one reference.
[[gnu::always_inline]] inline NUQBaseUnknown* Acquire(const NUQBaseUnknown& requester, NUQBaseUnknown& component,
                                                      const NUQMetaClass::Binding* binding) {
  if (!binding) return nullptr;
  if (binding->create) [[likely]]
    return NUQAttachments::AcquireOrMake(component, binding->implementation, binding->create);
  if (binding->entry) return binding->entry(&component, const_cast<NUQBaseUnknown*>(&requester));
  component.AddRef();
  return &component;
}

/// The query of a component whose late type or table is not known yet. Apart from the others, whose every call is then
/// the last thing that they do, and so keeps no registers.
[[gnu::noinline, gnu::cold]] NUQBaseUnknown* AcquireResolving(const NUQBaseUnknown& requester,
                                                              NUQBaseUnknown& component, const IID& iid) {
  return Acquire(requester, component, NUQAttachments::LateType(component).FindBinding(iid));
}

}  // namespace

NUQBaseUnknown* NUQBaseUnknown::AcquireInterface(const IID& iid) const {
  NUQBaseUnknown& component = *impl_;
  const NUQMetaClass::Table* table = component.meta_ ? component.meta_->ResolvedTable() : nullptr;
  if (!table) [[unlikely]]
    return AcquireResolving(*this, component, iid);
  return Acquire(*this, component, table->Find(iid));
}

HRESULT NUQBaseUnknown::QueryInterface(const IID& iid, void** out) const {
  if (!out) return E_POINTER;
  *out = AcquireInterface(iid);
  return *out ? S_OK : E_NOINTERFACE;
}

void NUQBaseUnknown::OnLastRelease() {
  if (NUQBaseUnknown* component = impl_; component != this) [[likely]] {
    if (!isKept_) NUQAttachments::Destroy(*this);
    if (--component->references_ != 0) [[likely]]
      return;
    component->OnLastRelease();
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
