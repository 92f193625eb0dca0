/*
 * Declares the freeze interface and a tie whose methods hand each call to the implementing object,
 * keeping no state of their own.
 */
#pragma once

#include "NUQTie.h"

/// The freeze of `NUQIPLMRepositionedFreeze`, as product applications ask for it.
class NUQIPrdRepositionedFreeze : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdRepositionedFreeze);

 public:
  virtual HRESULT Freeze() = 0;
  virtual HRESULT Unfreeze() = 0;
  virtual bool IsFrozen() const = 0;
};

using NUQIPrdRepositionedFreeze_var = NUQHandle<NUQIPrdRepositionedFreeze>;

// The implementation needs only methods with these names; it does not have to derive from the
// interface.
template <class Implementation>
class TIENUQIPrdRepositionedFreeze : public NUQTie<NUQIPrdRepositionedFreeze, Implementation> {
 public:
  HRESULT Freeze() override { return this->Target().Freeze(); }
  HRESULT Unfreeze() override { return this->Target().Unfreeze(); }
  bool IsFrozen() const override { return this->Target().IsFrozen(); }
};
