#pragma once

#include "NUQHandle.h"

/// While a product instance is frozen, the occurrences that begin with it keep their positions: none is set or unset.
/// The freeze is saved with the instance.
class NUQIPLMRepositionedFreeze : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMRepositionedFreeze);

 public:
  virtual HRESULT Freeze() = 0;
  virtual HRESULT Unfreeze() = 0;
  virtual bool IsFrozen() const = 0;
};

using NUQIPLMRepositionedFreeze_var = NUQHandle<NUQIPLMRepositionedFreeze>;
