#pragma once

#include "NUQHandle.h"

/// The mandatory character of a representation reference, which it gets at its creation.
class NUQIPsiRepRefControlledAttributes : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiRepRefControlledAttributes);

 public:
  /// Makes a representation that is not mandatory shareable: it ceases to be once-instantiable, and an internal 3D
  /// shape becomes a plain one. What `IsMandatory` answers never changes. The two values differ only in that true is
  /// refused, with "ProductERR_815", on a representation that is to be removed.
  virtual HRESULT SetMandatory(bool isMandatory) = 0;

  /// False when it cannot be read.
  virtual bool IsMandatory() const = 0;
};

using NUQIPsiRepRefControlledAttributes_var = NUQHandle<NUQIPsiRepRefControlledAttributes>;
