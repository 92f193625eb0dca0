#include "NUQBaseUnknown.h"

#include <array>
#include <new>
#include <utility>

#include "NUQAttachments.h"
#include "NUQHandle.h"
#include "NUQMetaRegistry.h"

namespace {

#ifndef __SANITIZE_ADDRESS__
/// Freed blocks of the small sizes, for the thread that freed them. A block is the heap's own, so any thread may give
/// it back to the heap. The lists need no destructor, and so stay usable while the thread's other objects are
/// destroyed; `Reaper` empties them when the thread ends, and from then on blocks go straight to the heap.
class FreeLists {
 public:
  /// Extensions are smaller. Larger components, which live longer, go to the heap: kept here, they changed the heap's
  /// layout so that the look-up of occurrences that followed them was measured a third slower.
  static constexpr std::size_t kLargest = 128;
  /// Enough for the extensions of a few edits, few enough that little heap stays held.
  static constexpr int kKept = 512;

  /// Blocks are 16 bytes apart and 8 short of a multiple of 16, the sizes that the heap hands out for any request
  /// in between, so that rounding a size up to its block takes no more memory.
  static constexpr std::size_t ClassOf(std::size_t size) { return (size + 7) / 16; }
  static constexpr std::size_t BlockSize(std::size_t sizeClass) { return 16 * sizeClass + 8; }

  void* Take(std::size_t sizeClass) {
    Block*& first = first_[sizeClass];
    if (!first) return nullptr;
    --count_[sizeClass];
    return std::exchange(first, first->next);
  }

  /// False when the block should go to the heap.
  bool Keep(void* object, std::size_t sizeClass) {
    if (count_[sizeClass] >= limit_) [[unlikely]]
      return KeepFirstOrNone(object, sizeClass);
    Push(object, sizeClass);
    return true;
  }

 private:
  struct Block {
    Block* next;
  };
  struct Reaper {
    Reaper() = default;
    Reaper(const Reaper&) = delete;
    Reaper& operator=(const Reaper&) = delete;
    ~Reaper();
  };

  void Push(void* object, std::size_t sizeClass) {
    ++count_[sizeClass];
    first_[sizeClass] = new (object) Block{first_[sizeClass]};
  }
  /// Out of the way of `Keep`, which need then keep no registers of its caller: the first block of the thread, which
  /// starts the reaper, and those of a full list or of a thread whose lists are emptied.
  [[gnu::noinline, gnu::cold]] bool KeepFirstOrNone(void* object, std::size_t sizeClass);

  static constexpr std::size_t kClasses = (kLargest + 7) / 16 + 1;

  std::array<Block*, kClasses> first_{};
  std::array<int, kClasses> count_{};
  /// How many blocks a list keeps: none until the reaper starts, and again once it has emptied the lists.
  int limit_ = 0;
  bool finished_ = false;
};

// The lists are small, so they may take the static thread storage that the loader keeps for libraries.
[[gnu::tls_model("initial-exec")]] constinit thread_local FreeLists freeLists;

bool FreeLists::KeepFirstOrNone(void* object, std::size_t sizeClass) {
  if (finished_ || limit_ == kKept) return false;
  limit_ = kKept;
  static thread_local const Reaper reaper;
  Push(object, sizeClass);
  return true;
}

FreeLists::Reaper::~Reaper() {
  freeLists.finished_ = true;
  freeLists.limit_ = 0;
  for (Block*& first : freeLists.first_) {
    while (first) ::operator delete(std::exchange(first, first->next));
  }
}
#endif

}  // namespace

void* NUQBaseUnknown::operator new(std::size_t size) {
#ifndef __SANITIZE_ADDRESS__
  if (size <= FreeLists::kLargest) {
    const std::size_t sizeClass = FreeLists::ClassOf(size);
    if (void* block = freeLists.Take(sizeClass)) return block;
    return ::operator new(FreeLists::BlockSize(sizeClass));
  }
#endif
  return ::operator new(size);
}

void NUQBaseUnknown::operator delete(void* object, [[maybe_unused]] std::size_t size) noexcept {
#ifndef __SANITIZE_ADDRESS__
  // The block is larger than `size`.
  if (size <= FreeLists::kLargest && freeLists.Keep(object, FreeLists::ClassOf(size))) return;
#endif
  ::operator delete(object);
}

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
