#pragma once

#include "NUQHandle.h"

class NUQIPLMNavRepInstance;
using NUQListPtrNUQIPLMNavRepInstance = NUQListPtr<NUQIPLMNavRepInstance>;

/// Leads from a representation reference to its instances. All operations fail on a deleted one.
class NUQIPLMNavRepReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMNavRepReference);

 public:
  /// Appends, in the order of creation.
  virtual HRESULT ListInstances(NUQListPtrNUQIPLMNavRepInstance& instances) const = 0;
  /// S_OK when a second instance would be refused, else S_FALSE.
  virtual HRESULT IsOnceInstantiable() const = 0;
};

using NUQIPLMNavRepReference_var = NUQHandle<NUQIPLMNavRepReference>;
using NUQNavRepReferenceSR = NUQOmxSR<NUQIPLMNavRepReference>;
