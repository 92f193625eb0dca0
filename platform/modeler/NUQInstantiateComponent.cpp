#include "NUQInstantiateComponent.h"

#include "NUQMetaRegistry.h"

namespace {

NUQComponentFactory FindFactory(std::string_view name) {
  const qzl::internal::om_guard guard;
  const auto& factories = NUQMetaRegistry::Get().Factories(guard);
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second;
}

}  // namespace

HRESULT NUQInstantiateComponent(std::string_view name, const IID& iid, NUQBaseUnknown*& out) {
  out = nullptr;
  const NUQComponentFactory factory = FindFactory(name);
  const auto component = NUQBaseUnknown_var::Adopt(factory ? factory() : nullptr);
  return component ? component->QueryInterface(iid, out) : E_FAIL;
}

std::uint64_t NUQComponentFactoriesRevision() { return NUQMetaRegistry::Get().FactoriesRevision(); }
