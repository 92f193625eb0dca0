#pragma once

#include "NUQHandle.h"

/// Says where the parameters of an object are looked for.
class NUQILiteralsRoot : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQILiteralsRoot);

 public:
  /// The object's reference; null when it has none that is loaded.
  virtual NUQBaseUnknown_var GetRoot() const = 0;
  /// What an object must answer to be offered under that root.
  virtual const IID& InterfaceToSelect() const = 0;
};

/// Roots the parameters of a product object at its reference.
class NUQPhyLiteralsRootAdapt : public NUQILiteralsRoot {
 public:
  NUQBaseUnknown_var GetRoot() const override;
  const IID& InterfaceToSelect() const override;
};
