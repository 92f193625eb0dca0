#include "NUQFillDictionary.h"

#include <algorithm>
#include <utility>

#include "NUQMetaRegistry.h"

using qzl::internal::om_guard;

bool NUQFillDictionary::Register(NUQMetaClass* implementation, NUQMetaClass* interface, NUQCreationEntry entry) {
  const om_guard guard;
  NUQMetaRegistry& registry = NUQMetaRegistry::Get();
  const NUQMetaClass::Binding binding{interface->GetClassId(), entry, interface, implementation};
  const bool isKnown = std::any_of(registry.bindings.begin(), registry.bindings.end(), [&](const auto& known) {
    return known.interface == interface && known.implementation == implementation;
  });
  if (!isKnown) registry.bindings.push_back(binding);

  if (implementation->GetKind() == ClassKind::Plain) return registry.Bind(*implementation, binding);
  bool accepted = true;
  for (NUQMetaClass* lateType : implementation->GetExtendedTypes()) accepted &= registry.Bind(*lateType, binding);
  return accepted;
}

bool NUQFillDictionary::Register(const IID& iid, const NUQMetaClass* interface) {
  const om_guard guard;
  if (interface->GetClassId() != iid) return false;
  if (!FindInterface(iid)) NUQMetaRegistry::Get().registeredInterfaces.push_back(interface);
  return true;
}

bool NUQFillDictionary::RegisterFunctionCreation(std::string_view name, NUQComponentFactory factory) {
  const om_guard guard;
  NUQComponentFactory& slot = NUQMetaRegistry::Get().factories[NUQString(name)];
  if (slot) return false;
  slot = std::move(factory);
  return true;
}

NUQComponentFactory NUQFillDictionary::ReplaceFunctionCreation(std::string_view name, NUQComponentFactory factory) {
  const om_guard guard;
  return std::exchange(NUQMetaRegistry::Get().factories[NUQString(name)], std::move(factory));
}

const NUQMetaClass* NUQFillDictionary::FindInterface(const IID& iid) {
  const om_guard guard;
  for (const NUQMetaClass* interface : NUQMetaRegistry::Get().registeredInterfaces) {
    if (interface->GetClassId() == iid) return interface;
  }
  return nullptr;
}

NUQFillDictionary::Contents NUQFillDictionary::ListContents(std::string_view framework) {
  const om_guard guard;
  const NUQMetaRegistry& registry = NUQMetaRegistry::Get();
  Contents contents;
  for (const NUQMetaClass* meta : registry.ListMetaObjects()) {
    if (meta->GetFramework() != framework) continue;
    if (meta->GetKind() != ClassKind::None) contents.classes.push_back(meta);
    if (meta->GetTieKind() != TieKind::None) contents.forwardingClasses.push_back(meta);
    if (meta->IsInterface() && FindInterface(meta->GetClassId())) contents.interfaces.push_back(meta);
  }
  std::copy_if(registry.bindings.begin(), registry.bindings.end(), std::back_inserter(contents.bindings),
               [&](const auto& binding) { return binding.implementation->GetFramework() == framework; });
  return contents;
}
