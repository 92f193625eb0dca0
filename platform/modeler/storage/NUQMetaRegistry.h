#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "NUQFillDictionary.h"
#include "NUQMetaClass.h"
#include "NUQNameMap.h"

/// The process's meta objects, bindings and creation functions. Every use is under an `om_guard`; what the dictionary
/// lists is handed only to a caller that shows its guard.
class NUQMetaRegistry {
 public:
  using Guard = qzl::internal::om_guard;

  static NUQMetaRegistry& Get();

  NUQMetaClass& Mention(std::string_view name);
  const NUQMetaClass* Find(std::string_view name) const;
  std::vector<const NUQMetaClass*> ListMetaObjects() const;

  NUQMetaClass& DescribeClass(std::string_view name, ClassKind kind, NUQMetaClass* base, std::string_view framework,
                              std::size_t objectSize);
  NUQMetaClass& DescribeInterface(std::string_view name, const IID& iid, NUQMetaClass* base);
  NUQMetaClass& DescribeTie(NUQMetaClass& interface, const NUQMetaClass& implementation, TieKind kind);
  static void SetFramework(NUQMetaClass& meta, std::string_view framework) { meta.framework_ = framework; }

  /// Binds the interface on the late type. Answers the other class that binds it there already, which keeps it, or
  /// null.
  const NUQMetaClass* Bind(NUQMetaClass& lateType, const NUQMetaClass::Binding& binding);
  const NUQMetaClass::Table* Resolve(const NUQMetaClass& lateType);
  /// Has every late type resolve its table again when it is next asked.
  void ForgetTables();

  /// Every binding registered, once each, in the order of registration.
  std::vector<NUQMetaClass::Binding>& Bindings(const Guard&) { return bindings_; }
  /// The interfaces registered by identifier, in the order of registration.
  std::vector<const NUQMetaClass*>& RegisteredInterfaces(const Guard&) { return registeredInterfaces_; }
  /// The creation functions by name.
  NUQNameMap<NUQComponentFactory>& Factories(const Guard&) { return factories_; }
  /// Changes whenever a creation function is registered or replaced; read without the guard.
  std::uint64_t FactoriesRevision() const { return factoriesRevision_; }
  void NoteFactoriesChange(const Guard&) { ++factoriesRevision_; }

 private:
  friend class qzl::internal::om_guard;

  std::recursive_mutex lock_;
  std::vector<NUQMetaClass::Binding> bindings_;
  std::vector<const NUQMetaClass*> registeredInterfaces_;
  NUQNameMap<NUQComponentFactory> factories_;
  std::atomic<std::uint64_t> factoriesRevision_ = 0;
  NUQNameMap<std::unique_ptr<NUQMetaClass>> metaObjects_;
  std::vector<const NUQMetaClass*> resolved_;
  /// Superseded tables stay: another thread may be reading one.
  std::vector<std::unique_ptr<NUQMetaClass::Table>> tables_;
};
