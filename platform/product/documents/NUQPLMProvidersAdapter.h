#pragma once

#include <list>

#include "NUQIProviders.h"

/// Keeps the providers itself.
class NUQPLMProvidersAdapter : public NUQIProviders {
 public:
  HRESULT AddProvider(const IID& kind, NUQBaseUnknown* provider) override;
  HRESULT RemoveProvider(const IID& kind, NUQBaseUnknown* provider) override;
  HRESULT ListProviders(const IID& kind, const NUQListPtrNUQBaseUnknown** providers) override;

 private:
  NUQListPtrNUQBaseUnknown* Find(const IID& kind);

  /// Callers point at these lists, so a new kind must not move them.
  std::list<std::pair<IID, NUQListPtrNUQBaseUnknown>> providersByKind_;
};
