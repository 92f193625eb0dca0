#pragma once

#include "NUQModelerAdapter.h"
#include "PLMIFreeze3DPositionedObject.h"

/// Keeps the frozen state of an instance in its attribute "V_IsFixedInstance". All operations fail on a deleted one.
class PLMFreeze3DPositionedObjectAdapter : public NUQModelerAdapter<PLMIFreeze3DPositionedObject> {
 public:
  HRESULT Freeze3DPositionedObject() override { return Store(true); }
  HRESULT UnFreeze3DPositionedObject() override { return Store(false); }
  HRESULT Is3DPositionedObjectFrozen(bool& isFrozen) const override;

 private:
  HRESULT Store(bool isFrozen);
};
