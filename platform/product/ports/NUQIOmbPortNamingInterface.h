#pragma once

#include "PLMIPublication.h"

/// The name by which a link finds a port again.
class NUQIOmbPortNamingInterface : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbPortNamingInterface);

 public:
  virtual HRESULT GetPortName(NUQUnicodeString& name) const = 0;
};

using NUQIOmbPortNamingInterface_var = NUQHandle<NUQIOmbPortNamingInterface>;

/// That name is the publication's.
class NUQOmbPubNamingAdapter : public NUQIOmbPortNamingInterface {
 public:
  HRESULT GetPortName(NUQUnicodeString& name) const override {
    const PLMIPublication_var publication = this;
    return publication ? publication->GetName(name) : E_FAIL;
  }
};
