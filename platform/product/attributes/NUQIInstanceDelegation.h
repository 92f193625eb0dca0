/*
 * Declares the interface by which a modeler supplies its own knowledge types and values, with a
 * tie that forwards each call to the implementing object.
 */
#pragma once

#include "NUQIValue.h"
#include "NUQTie.h"

/// A PLM extension whose modeler shapes its knowledge values itself. The answers are those of `NUQIInstanceExtension`.
class NUQIInstanceDelegation : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIInstanceDelegation);

 public:
  virtual void ListSupportedTypes(NUQListValNUQIType_var& types) const = 0;
  virtual HRESULT SetValue(std::string_view name, const NUQIValue_var& value) = 0;
  virtual NUQIValue_var GetValue(std::string_view name) const = 0;
};

using NUQIInstanceDelegation_var = NUQHandle<NUQIInstanceDelegation>;

// `Implementation` needs members that accept these calls, but need not derive from the interface.
// The caller's `types` list is handed on as it is, so what it already holds is left to the
// implementation.
template <class Implementation>
class TIENUQIInstanceDelegation : public NUQTie<NUQIInstanceDelegation, Implementation> {
 public:
  void ListSupportedTypes(NUQListValNUQIType_var& types) const override { this->Target().ListSupportedTypes(types); }
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) override {
    return this->Target().SetValue(name, value);
  }
  NUQIValue_var GetValue(std::string_view name) const override { return this->Target().GetValue(name); }
};
