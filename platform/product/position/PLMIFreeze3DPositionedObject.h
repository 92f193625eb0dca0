#pragma once

#include "NUQHandle.h"

/// Pins an instance in its father: while it is frozen, `NUQIMovable` refuses to move it.
class PLMIFreeze3DPositionedObject : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIFreeze3DPositionedObject);

 public:
  /// Asking for the state that the instance has already is S_OK. A refusal leaves its catalogued error current.
  virtual HRESULT Freeze3DPositionedObject() = 0;
  virtual HRESULT UnFreeze3DPositionedObject() = 0;
  virtual HRESULT Is3DPositionedObjectFrozen(bool& isFrozen) const = 0;
};

using PLMIFreeze3DPositionedObject_var = NUQHandle<PLMIFreeze3DPositionedObject>;
