/*
 * Keeps one list of providers for each interface, found by a linear search and created on the
 * first registration. The list stays in place when its last provider leaves.
 */
#include "NUQPLMProvidersAdapter.h"

NUQListPtrNUQBaseUnknown* NUQPLMProvidersAdapter::Find(const IID& kind) {
  for (auto& [candidate, providers] : providersByKind_) {
    if (candidate == kind) return &providers;
  }
  return nullptr;
}

HRESULT NUQPLMProvidersAdapter::AddProvider(const IID& kind, NUQBaseUnknown* provider) {
  if (!provider) return E_INVALIDARG;
  NUQListPtrNUQBaseUnknown* providers = Find(kind);
  if (!providers) providers = &providersByKind_.emplace_back(kind, NUQListPtrNUQBaseUnknown()).second;
  // Duplicates are judged within one kind, so a provider may be registered under several.
  if (providers->Contains(provider)) return S_FALSE;
  providers->Append(provider);
  return S_OK;
}

HRESULT NUQPLMProvidersAdapter::RemoveProvider(const IID& kind, NUQBaseUnknown* provider) {
  NUQListPtrNUQBaseUnknown* providers = Find(kind);
  return providers && providers->RemoveValue(provider) ? S_OK : E_FAIL;
}

HRESULT NUQPLMProvidersAdapter::ListProviders(const IID& kind, const NUQListPtrNUQBaseUnknown** providers) {
  if (!providers) return E_FAIL;
  // A list emptied by removals is reported like a kind never registered.
  const NUQListPtrNUQBaseUnknown* found = Find(kind);
  *providers = found && !found->IsEmpty() ? found : nullptr;
  return *providers ? S_OK : E_FAIL;
}
