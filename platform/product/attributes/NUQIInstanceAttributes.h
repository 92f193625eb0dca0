/*
 * Declares a narrow attribute interface and the tie that lets a class answer it by plain
 * forwarding, with results passed back unchanged.
 */
#pragma once

#include "NUQIValue.h"
#include "NUQTie.h"

/// The part of `NUQIInstance` that reads and writes attributes, with the same answers.
class NUQIInstanceAttributes : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIInstanceAttributes);

 public:
  virtual HRESULT SetValue(std::string_view name, const NUQIValue_var& value) = 0;
  virtual NUQIValue_var GetValue(std::string_view name) const = 0;
  virtual NUQBaseUnknown_var GetOwner() const = 0;
};

using NUQIInstanceAttributes_var = NUQHandle<NUQIInstanceAttributes>;

// The calls are resolved on `Implementation` at compile time, so it needs matching members but not
// this base: `NUQFLPZmoInstanceAdapter` fits although its `GetValue` is not virtual.
template <class Implementation>
class TIENUQIInstanceAttributes : public NUQTie<NUQIInstanceAttributes, Implementation> {
 public:
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) override {
    return this->Target().SetValue(name, value);
  }
  NUQIValue_var GetValue(std::string_view name) const override { return this->Target().GetValue(name); }
  NUQBaseUnknown_var GetOwner() const override { return this->Target().GetOwner(); }
};
