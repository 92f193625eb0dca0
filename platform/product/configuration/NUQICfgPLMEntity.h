#pragma once

#include "NUQHandle.h"

/// An entity whose effectivity can be read and written only while the configuration data that it depends on is loaded.
/// It is for a new entity; `NUQCfgSessionLoadServices` brings it back.
class NUQICfgPLMEntity : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgPLMEntity);

 public:
  virtual bool AreDependenciesLoaded() const = 0;

  /// For the application's persistence. The effectivity is kept. E_FAIL on a deleted entity.
  virtual HRESULT UnloadDependencies() = 0;
};

using NUQICfgPLMEntity_var = NUQHandle<NUQICfgPLMEntity>;
