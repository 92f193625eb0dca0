#pragma once

#include "NUQTie.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPLMPrivateAxisSystem;

/// A flag on a product reference. While it is raised, adding, removing and replacing its children skip the positioning
/// integrity rules.
class VARNHOLT_EXPORT NUQIPLMPrivateAxisSystem : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPLMPrivateAxisSystem);

 public:
  virtual bool IsAxisSystemOperationInProgress() const = 0;
  virtual void SetAxisSystemOperationInProgress() = 0;
  virtual void UnsetAxisSystemOperationInProgress() = 0;
};

using NUQIPLMPrivateAxisSystem_var = NUQHandle<NUQIPLMPrivateAxisSystem>;

template <class Implementation>
class TIENUQIPLMPrivateAxisSystem : public NUQTie<NUQIPLMPrivateAxisSystem, Implementation> {
 public:
  bool IsAxisSystemOperationInProgress() const override { return this->Target().IsAxisSystemOperationInProgress(); }
  void SetAxisSystemOperationInProgress() override { this->Target().SetAxisSystemOperationInProgress(); }
  void UnsetAxisSystemOperationInProgress() override { this->Target().UnsetAxisSystemOperationInProgress(); }
};
