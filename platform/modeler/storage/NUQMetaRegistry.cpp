#include "NUQMetaRegistry.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "NUQImmortal.h"

NUQMetaRegistry& NUQMetaRegistry::Get() { return NUQImmortal<NUQMetaRegistry>(); }

NUQMetaClass& NUQMetaRegistry::Mention(std::string_view name) {
  auto found = metaObjects_.find(name);
  if (found != metaObjects_.end()) return *found->second;
  // Owned before the map can throw, so that a failed insertion frees it.
  std::unique_ptr<NUQMetaClass> meta(new NUQMetaClass(name));
  return *metaObjects_.emplace(name, std::move(meta)).first->second;
}

const NUQMetaClass* NUQMetaRegistry::Find(std::string_view name) const {
  const auto found = metaObjects_.find(name);
  return found == metaObjects_.end() ? nullptr : found->second.get();
}

std::vector<const NUQMetaClass*> NUQMetaRegistry::ListMetaObjects() const {
  std::vector<const NUQMetaClass*> all;
  for (const auto& [name, meta] : metaObjects_) all.push_back(meta.get());
  return all;
}

NUQMetaClass& NUQMetaRegistry::DescribeClass(std::string_view name, ClassKind kind, NUQMetaClass* base,
                                             std::string_view framework, std::size_t objectSize) {
  NUQMetaClass& meta = Mention(name);
  meta.kind_ = kind;
  meta.framework_ = framework;
  meta.objectSize_ = objectSize;
  meta.SetBase(base);
  return meta;
}

NUQMetaClass& NUQMetaRegistry::DescribeInterface(std::string_view name, const IID& iid, NUQMetaClass* base) {
  NUQMetaClass& meta = Mention(name);
  if (meta.isInterface_) return meta;
  meta.isInterface_ = true;
  meta.id_ = iid;
  meta.base_ = base;
  return meta;
}

NUQMetaClass& NUQMetaRegistry::DescribeTie(NUQMetaClass& interface, const NUQMetaClass& implementation, TieKind kind) {
  NUQMetaClass& meta = Mention("TIE" + interface.name_ + implementation.name_);
  meta.tieKind_ = kind;
  meta.framework_ = implementation.framework_;
  meta.base_ = &interface;
  return meta;
}

const NUQMetaClass* NUQMetaRegistry::Bind(NUQMetaClass& lateType, const NUQMetaClass::Binding& binding) {
  for (const NUQMetaClass::Binding& known : lateType.bindings_) {
    if (known.iid != binding.iid) continue;
    return known.implementation == binding.implementation ? nullptr : known.implementation;
  }
  lateType.bindings_.push_back(binding);
  ForgetTables();
  return nullptr;
}

const NUQMetaClass::Table* NUQMetaRegistry::Resolve(const NUQMetaClass& lateType) {
  if (const NUQMetaClass::Table* table = lateType.table_.load()) return table;

  std::vector<NUQMetaClass::Binding> all{{CLSID_NUQBaseUnknown, nullptr, &Mention("NUQBaseUnknown"), &lateType}};
  for (const NUQMetaClass* type = &lateType; type; type = type->base_) {
    all.insert(all.end(), type->bindings_.begin(), type->bindings_.end());
    if (type->isInterface_) all.push_back({type->id_, nullptr, type, &lateType});
  }

  NUQMetaClass::Table& table = *tables_.emplace_back(std::make_unique<NUQMetaClass::Table>());
  table.slots.resize(std::bit_ceil(3 * all.size()));
  table.mask = table.slots.size() - 1;
  for (const NUQMetaClass::Binding& binding : all) {
    std::size_t slot = binding.iid.high & table.mask;
    while (table.slots[slot].interface && table.slots[slot].iid != binding.iid) slot = (slot + 1) & table.mask;
    if (!table.slots[slot].interface) table.slots[slot] = binding;
  }
  resolved_.push_back(&lateType);
  lateType.table_.store(&table, std::memory_order_release);
  return &table;
}

void NUQMetaRegistry::ForgetTables() {
  for (const NUQMetaClass* lateType : resolved_) lateType->table_.store(nullptr);
  resolved_.clear();
}
