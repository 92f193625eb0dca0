#include "NUQFillDictionary.h"

#include <algorithm>
#include <utility>

#include "NUQMetaRegistry.h"

using qzl::internal::om_guard;
using Verdict = NUQFillDictionary::Verdict;

namespace {

const NUQMetaClass* FindRegisteredInterface(const om_guard& guard, const IID& iid) {
  for (const NUQMetaClass* interface : NUQMetaRegistry::Get().RegisteredInterfaces(guard)) {
    if (interface->GetClassId() == iid) return interface;
  }
  return nullptr;
}

}  // namespace

std::string NUQFillDictionary::Describe(const Verdict& verdict) {
  const auto quoted = [](std::string_view name) { return std::string("\"").append(name).append("\""); };
  switch (verdict.conflict) {
    case Verdict::Conflict::None:
      break;
    case Verdict::Conflict::BindingTaken:
      return "the late type " + quoted(verdict.lateType) + " binds the interface " + quoted(verdict.interface) +
             " to the class " + quoted(verdict.kept) + " already; its binding to the class " + quoted(verdict.refused) +
             " is refused";
    case Verdict::Conflict::IdentifierTaken:
      return "the interface " + quoted(verdict.kept) + " holds the identifier already; the interface " +
             quoted(verdict.refused) + " that states it too is refused";
    case Verdict::Conflict::IdentifierMismatch:
      return "the interface " + quoted(verdict.interface) +
             " was first described with another identifier; its registration is refused";
    case Verdict::Conflict::NameTaken:
      return "a creation function is registered under the name " + quoted(verdict.interface) +
             " already; the later one is refused";
  }
  return {};
}

Verdict NUQFillDictionary::Register(NUQMetaClass* implementation, NUQMetaClass* interface, NUQCreationEntry entry,
                                    NUQCreationFunction create) {
  const om_guard guard;
  NUQMetaRegistry& registry = NUQMetaRegistry::Get();
  std::vector<NUQMetaClass::Binding>& bindings = registry.Bindings(guard);
  // A plain class's object is the component itself, which its entry checks.
  if (implementation->GetKind() == ClassKind::Plain) create = nullptr;
  const NUQMetaClass::Binding binding{interface->GetClassId(), entry, interface, implementation, create};
  const bool isKnown = std::any_of(bindings.begin(), bindings.end(), [&](const auto& known) {
    return known.interface == interface && known.implementation == implementation;
  });
  if (!isKnown) bindings.push_back(binding);

  const auto bind = [&](NUQMetaClass& lateType) -> Verdict {
    const NUQMetaClass* holder = registry.Bind(lateType, binding);
    if (!holder) return {};
    return {.conflict = Verdict::Conflict::BindingTaken,
            .lateType = lateType.IsA(),
            .interface = interface->IsA(),
            .kept = holder->IsA(),
            .refused = implementation->IsA()};
  };
  if (implementation->GetKind() == ClassKind::Plain) return bind(*implementation);
  Verdict verdict;
  for (NUQMetaClass* lateType : implementation->GetExtendedTypes()) {
    Verdict bound = bind(*lateType);
    if (verdict && !bound) verdict = bound;
  }
  return verdict;
}

Verdict NUQFillDictionary::Register(const IID& iid, const NUQMetaClass* interface) {
  const om_guard guard;
  if (interface->GetClassId() != iid) {
    return {.conflict = Verdict::Conflict::IdentifierMismatch, .interface = interface->IsA()};
  }
  const NUQMetaClass* holder = FindRegisteredInterface(guard, iid);
  if (!holder) {
    NUQMetaRegistry::Get().RegisteredInterfaces(guard).push_back(interface);
    return {};
  }
  if (holder == interface) return {};
  return {.conflict = Verdict::Conflict::IdentifierTaken, .kept = holder->IsA(), .refused = interface->IsA()};
}

Verdict NUQFillDictionary::RegisterFunctionCreation(std::string_view name, NUQComponentFactory factory) {
  const om_guard guard;
  auto& factories = NUQMetaRegistry::Get().Factories(guard);
  const auto [slot, isNew] = factories.try_emplace(NUQString(name));
  if (!isNew && slot->second) return {.conflict = Verdict::Conflict::NameTaken, .interface = slot->first};
  slot->second = std::move(factory);
  NUQMetaRegistry::Get().NoteFactoriesChange(guard);
  return {};
}

NUQComponentFactory NUQFillDictionary::ReplaceFunctionCreation(std::string_view name, NUQComponentFactory factory) {
  const om_guard guard;
  NUQMetaRegistry& registry = NUQMetaRegistry::Get();
  registry.NoteFactoriesChange(guard);
  return std::exchange(registry.Factories(guard)[NUQString(name)], std::move(factory));
}

const NUQMetaClass* NUQFillDictionary::FindInterface(const IID& iid) {
  const om_guard guard;
  return FindRegisteredInterface(guard, iid);
}

NUQFillDictionary::Contents NUQFillDictionary::ListContents(std::string_view framework) {
  const om_guard guard;
  NUQMetaRegistry& registry = NUQMetaRegistry::Get();
  Contents contents;
  for (const NUQMetaClass* meta : registry.ListMetaObjects()) {
    if (meta->GetFramework() != framework) continue;
    if (meta->GetKind() != ClassKind::None) contents.classes.push_back(meta);
    if (meta->GetTieKind() != TieKind::None) contents.forwardingClasses.push_back(meta);
    if (meta->IsInterface() && FindRegisteredInterface(guard, meta->GetClassId())) contents.interfaces.push_back(meta);
  }
  const std::vector<NUQMetaClass::Binding>& bindings = registry.Bindings(guard);
  std::copy_if(bindings.begin(), bindings.end(), std::back_inserter(contents.bindings),
               [&](const auto& binding) { return binding.implementation->GetFramework() == framework; });
  return contents;
}
