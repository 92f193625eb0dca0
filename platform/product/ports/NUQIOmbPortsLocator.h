#pragma once

#include "NUQIOmbPortNamingInterface.h"
#include "PLMFLPPublicationServices.h"

/// How a link finds a port of a reference again.
class NUQIOmbPortsLocator : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIOmbPortsLocator);

 public:
  /// E_FAIL, with null, when no port has the name.
  virtual HRESULT GetPortFromName(std::string_view name, NUQIOmbPortNamingInterface_var& port) const = 0;
};

using NUQIOmbPortsLocator_var = NUQHandle<NUQIOmbPortsLocator>;

/// Looks among the publications of the extended reference.
class NUQOmbPubsLocatorAdapter : public NUQIOmbPortsLocator {
 public:
  HRESULT GetPortFromName(std::string_view name, NUQIOmbPortNamingInterface_var& port) const override {
    port = PLMFLPPublicationServices::FindPort(this, name);
    return port ? S_OK : E_FAIL;
  }
};
