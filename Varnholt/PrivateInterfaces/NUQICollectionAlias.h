#pragma once

#include "NUQIPrdNameServer.h"

/// The name server of a product reference. It knows the children that existed when it was built and those that it is
/// told of since; it misses renames.
class NUQICollectionAlias : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQICollectionAlias);

 public:
  /// Builds the server on first use, and hands it out with one reference.
  virtual HRESULT GetNameServer(NUQIPrdNameServer*& server) = 0;

  /// File a child under its current name, and take it out again. Outside the test environment the answer is that of the
  /// instance-name manager, which is told too.
  virtual HRESULT AddAlias(NUQIPLMIdentifierSet* instance) = 0;
  virtual HRESULT RemoveAlias(NUQIPLMIdentifierSet* instance) = 0;
};

using NUQICollectionAlias_var = NUQHandle<NUQICollectionAlias>;
