#pragma once

#include "NUQHandle.h"

/// How configuration tells a modeler what it has done to one of its objects.
class NUQICfgFilterableModelerExit : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQICfgFilterableModelerExit);

 public:
  virtual HRESULT AfterEffectivityModification() = 0;
};

/// Announces a new effectivity as a modification of the object's attributes.
class NUQMBCfgFilterableModelerExitAdapter : public NUQICfgFilterableModelerExit {
 public:
  HRESULT AfterEffectivityModification() override;
};
