#pragma once

#include "NUQHandle.h"

/// An object that takes part in cut, copy and paste.
class NUQICCPObject : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICCPObject);

 public:
  /// What the object is copied out of. `container` carries one reference.
  virtual HRESULT GetCCPContainer(NUQBaseUnknown*& container) const = 0;
};

using NUQICCPObject_var = NUQHandle<NUQICCPObject>;

/// The container of a stored object is the reference that aggregates it or, without one, the object itself.
class NUQPhyCCPObjectAdapt : public NUQICCPObject {
 public:
  HRESULT GetCCPContainer(NUQBaseUnknown*& container) const override;
};
