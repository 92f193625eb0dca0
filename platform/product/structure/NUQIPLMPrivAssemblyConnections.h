#pragma once

#include <string_view>

#include "NUQIPrdIterator.h"

/// The assembly connections that a reference aggregates.
///
/// A product reference only lists them, and answers E_FAIL to whatever else is not stated here. Its connections are
/// made with `NUQHyxPLMCoreServices::CreateConnectionFromType` and deleted through the client core.
class NUQIPLMPrivAssemblyConnections : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPrivAssemblyConnections);

 public:
  virtual HRESULT AddConnection(const NUQBaseUnknown_var& connection) = 0;
  virtual HRESULT RemoveConnection(const NUQBaseUnknown_var& connection) = 0;
  virtual HRESULT Count(int& count) const = 0;
  virtual HRESULT RemoveAll() = 0;
  /// Drops what is cached. A product reference caches nothing: S_OK.
  virtual HRESULT Refresh() = 0;
  virtual HRESULT GetConnectionByName(std::string_view name, NUQBaseUnknown_var& connection) const = 0;
  /// Over the connections that exist at the first step that finds any, in creation order. Past the end it answers
  /// E_FAIL, as it does for a connection that has been deleted since.
  virtual HRESULT Iterator(NUQIPrdIterator_var& iterator) const = 0;
};

using NUQIPLMPrivAssemblyConnections_var = NUQHandle<NUQIPLMPrivAssemblyConnections>;
