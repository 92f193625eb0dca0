#pragma once

#include "NUQIPLMComponent.h"

/// An object that stands for a place in a product structure. Pointers that are handed out carry one reference; a part
/// that is absent comes as null with S_OK.
class NUQIOmbVirtualObject : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbVirtualObject);

 public:
  /// Replaces the contents of the list; root side first.
  virtual HRESULT GetPathOfFirstInstances(NUQListPtrNUQIPLMComponent& path) const = 0;
  virtual HRESULT GetRepInstance(NUQIPLMComponent*& repInstance) const = 0;
  virtual HRESULT GetTarget(NUQBaseUnknown*& target) const = 0;
  /// The reference from which the place is reached. E_FAIL when there is none.
  virtual HRESULT GetRoot(NUQIPLMComponent*& root) const = 0;
};
using NUQIOmbVirtualObject_var = NUQHandle<NUQIOmbVirtualObject>;
