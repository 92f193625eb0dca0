#pragma once

#include "NUQHandle.h"

/// The objects that applications have registered with a document, by the interface that they provide.
class NUQIProviders : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIProviders);

 public:
  /// Holds the provider from then on. S_FALSE when it is registered already, E_INVALIDARG for null.
  virtual HRESULT AddProvider(const IID& kind, NUQBaseUnknown* provider) = 0;
  /// E_FAIL when it is not registered.
  virtual HRESULT RemoveProvider(const IID& kind, NUQBaseUnknown* provider) = 0;
  /// Points `*providers` at the list, in the order of registration; it is not the caller's, and lives as long as
  /// the document. E_FAIL when there are none, or `providers` is null.
  virtual HRESULT ListProviders(const IID& kind, const NUQListPtrNUQBaseUnknown** providers) = 0;
};

using NUQIProviders_var = NUQHandle<NUQIProviders>;
