#pragma once

#include "PLMIRepReference.h"

/// A representation instance, of whichever modeler. What is handed out carries one reference; both operations fail
/// on a deleted instance.
class PLMIRepInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIRepInstance);

 public:
  virtual HRESULT GetFather(NUQBaseUnknown*& father, const IID& iid = CLSID_NUQBaseUnknown) const = 0;
  /// S_FALSE and null when the representation reference is not loaded.
  virtual HRESULT GetRepReferenceInstanceOf(PLMIRepReference*& reference) const = 0;
};

using PLMIRepInstance_var = NUQHandle<PLMIRepInstance>;
