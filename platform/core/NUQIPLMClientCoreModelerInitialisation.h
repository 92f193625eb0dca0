#pragma once

#include "NUQHandle.h"

/// The hook by which the application prepares a modeler at start-up.
class NUQIPLMClientCoreModelerInitialisation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreModelerInitialisation);

 public:
  virtual void InitializeModeler() = 0;
};

using NUQIPLMClientCoreModelerInitialisation_var = NUQHandle<NUQIPLMClientCoreModelerInitialisation>;
/// The one operation has no default.
using NUQPLMClientCoreModelerInitialisationAdaptor = NUQIPLMClientCoreModelerInitialisation;
