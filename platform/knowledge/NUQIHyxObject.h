#pragma once

#include "NUQIValue.h"
#include "NUQTie.h"

/// The knowledge engine's own, read-only access to an entity or a proxy. It needs no modeler.
class NUQIHyxObject : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIHyxObject);

 public:
  virtual NUQIType_var Type() const = 0;
  /// Null when there is no such attribute or it is unset.
  virtual NUQIValue_var GetValue(std::string_view name) const = 0;
};

using NUQIHyxObject_var = NUQHandle<NUQIHyxObject>;

template <class Implementation>
class TIENUQIHyxObject : public NUQTie<NUQIHyxObject, Implementation> {
 public:
  NUQIType_var Type() const override { return this->Target().Type(); }
  NUQIValue_var GetValue(std::string_view name) const override { return this->Target().GetValue(name); }
};
