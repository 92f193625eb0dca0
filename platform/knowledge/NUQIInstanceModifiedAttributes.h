#pragma once

#include "NUQTie.h"

/// Tells which attributes have been written on a proxy.
class NUQIInstanceModifiedAttributes : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIInstanceModifiedAttributes);

 public:
  /// In the order of their first write.
  virtual NUQListValNUQUnicodeString ListModifiedAttributes() const = 0;
};

using NUQIInstanceModifiedAttributes_var = NUQHandle<NUQIInstanceModifiedAttributes>;

template <class Implementation>
class TIENUQIInstanceModifiedAttributes : public NUQTie<NUQIInstanceModifiedAttributes, Implementation> {
 public:
  NUQListValNUQUnicodeString ListModifiedAttributes() const override { return this->Target().ListModifiedAttributes(); }
};
