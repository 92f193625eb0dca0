#include "NUQMetaClass.h"

#include <algorithm>

#include "NUQMetaRegistry.h"

NUQMetaClass::NUQMetaClass(std::string_view name)
    : name_(name), id_(IID::FromName(name)), attachmentUnit_(static_cast<std::uint16_t>(1U << 2 * (id_.low >> 61))) {}

bool NUQMetaClass::IsAKindOf(std::string_view name) const {
  for (const NUQMetaClass* type = this; type; type = type->base_) {
    if (type->name_ == name) return true;
  }
  return false;
}

void NUQMetaClass::SetExtensionOf(NUQMetaClass* lateType) {
  const qzl::internal::om_guard guard;
  if (std::find(extendedTypes_.begin(), extendedTypes_.end(), lateType) == extendedTypes_.end()) {
    extendedTypes_.push_back(lateType);
  }
}

void NUQMetaClass::SetBase(NUQMetaClass* base) {
  const qzl::internal::om_guard guard;
  if (base_ == base) return;
  base_ = base;
  NUQMetaRegistry::Get().ForgetTables();
}

const NUQMetaClass::Table* NUQMetaClass::Resolve() const {
  const qzl::internal::om_guard guard;
  return NUQMetaRegistry::Get().Resolve(*this);
}

bool NUQMetaClass::Question::AnswerAndKeep(const NUQMetaClass& lateType) const {
  static std::atomic<int> asked = 0;
  int place = place_.load(std::memory_order_relaxed);
  if (place < 0) {
    // Of two threads that ask first at once, one place is taken and the other left unused.
    const int next = asked.fetch_add(1, std::memory_order_relaxed);
    place_.compare_exchange_strong(place, std::min(next, kKept), std::memory_order_relaxed);
    place = place_.load(std::memory_order_relaxed);
  }
  // The table is taken before the answer is found: should a registration replace it meanwhile, the answer goes to a
  // table that nobody asks any more.
  const Table* table = lateType.CurrentTable();
  const bool answer = answer_(lateType);
  if (place < kKept) {
    const std::uint64_t bits = (std::uint64_t{2} | (answer ? 1 : 0)) << 2 * place;
    table->answers.fetch_or(bits, std::memory_order_relaxed);
  }
  return answer;
}

namespace qzl::internal {

om_guard::om_guard() { NUQMetaRegistry::Get().lock_.lock(); }
om_guard::~om_guard() { NUQMetaRegistry::Get().lock_.unlock(); }

NUQMetaClass* fct_FindMetaObject(std::string_view name) {
  const om_guard guard;
  return &NUQMetaRegistry::Get().Mention(name);
}

NUQMetaClass* fct_RetrieveMetaObject(const char* name, ENUMTypeOfClass kind, NUQMetaClass* base,
                                     std::initializer_list<std::string_view> lateTypes, const char* framework,
                                     std::size_t objectSize) {
  const om_guard guard;
  NUQMetaClass& meta = NUQMetaRegistry::Get().DescribeClass(name, kind, base, framework, objectSize);
  for (const std::string_view lateType : lateTypes) meta.SetExtensionOf(fct_FindMetaObject(lateType));
  return &meta;
}

NUQMetaClass* fct_InitMetaObjectItf(const IID& iid, NUQMetaClass* base, const char* name) {
  const om_guard guard;
  return &NUQMetaRegistry::Get().DescribeInterface(name, iid, base);
}

void fct_InitMetaObjectItfEpilog(NUQMetaClass* interface, const char* framework) {
  const om_guard guard;
  if (interface->GetFramework().empty()) NUQMetaRegistry::SetFramework(*interface, framework);
}

NUQMetaClass* DeclareInterface(const IID& iid, NUQMetaClass* base, const char* name, const char* framework) {
  const om_guard guard;
  NUQMetaClass* interface = fct_InitMetaObjectItf(iid, base, name);
  fct_InitMetaObjectItfEpilog(interface, framework);
  return interface;
}

NUQMetaClass* Tie_InitMetaObject(NUQMetaClass* interface, const NUQMetaClass* implementation, TieKind kind) {
  const om_guard guard;
  return &NUQMetaRegistry::Get().DescribeTie(*interface, *implementation, kind);
}

}  // namespace qzl::internal
