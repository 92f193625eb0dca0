#pragma once

#include <memory>
#include <mutex>

#include "NUQFillDictionary.h"
#include "NUQMetaClass.h"
#include "NUQNameMap.h"

/// The process's meta objects, bindings and creation functions. Every use is under an `om_guard`.
class NUQMetaRegistry {
 public:
  static NUQMetaRegistry& Get();

  NUQMetaClass& Mention(std::string_view name);
  const NUQMetaClass* Find(std::string_view name) const;
  std::vector<const NUQMetaClass*> ListMetaObjects() const;

  NUQMetaClass& DescribeClass(std::string_view name, ClassKind kind, NUQMetaClass* base, std::string_view framework,
                              std::size_t objectSize);
  NUQMetaClass& DescribeInterface(std::string_view name, const IID& iid, NUQMetaClass* base);
  NUQMetaClass& DescribeTie(NUQMetaClass& interface, const NUQMetaClass& implementation, TieKind kind);
  static void SetFramework(NUQMetaClass& meta, std::string_view framework) { meta.framework_ = framework; }

  /// False when the late type already binds the interface to another class.
  bool Bind(NUQMetaClass& lateType, const NUQMetaClass::Binding& binding);
  const NUQMetaClass::Table* Resolve(const NUQMetaClass& lateType);
  /// Has every late type resolve its table again when it is next asked.
  void ForgetTables();

  std::recursive_mutex lock;
  std::vector<NUQMetaClass::Binding> bindings;
  std::vector<const NUQMetaClass*> registeredInterfaces;
  NUQNameMap<NUQComponentFactory> factories;

 private:
  NUQNameMap<std::unique_ptr<NUQMetaClass>> metaObjects_;
  std::vector<const NUQMetaClass*> resolved_;
  /// Superseded tables stay: another thread may be reading one.
  std::vector<std::unique_ptr<NUQMetaClass::Table>> tables_;
};
