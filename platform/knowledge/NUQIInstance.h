#pragma once

#include <functional>

#include "NUQIHyxSignature.h"
#include "NUQSignal.h"
#include "NUQTie.h"

/// Hears the knowledge events of an object, with their arguments.
using NUQInstanceListener = std::function<void(const NUQIHyxSignature&, const NUQListValNUQBaseUnknown_var&)>;

/// An object as the knowledge language sees it: an entity through its modeler's knowledge view, or a proxy.
class NUQIInstance : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIInstance);

 public:
  virtual NUQIType_var Type() const = 0;
  bool IsSupporting(const NUQIType_var& type) const { return Type()->IsaKindOf(type); }
  /// What the object belongs to, or null.
  virtual NUQBaseUnknown_var GetOwner() const = 0;

  /// Null when there is no such attribute or it is unset.
  virtual NUQIValue_var GetValue(std::string_view name) const = 0;
  /// E_FAIL for an unknown name, a null value, or an attribute that knowledge may not write.
  virtual HRESULT SetValue(std::string_view name, const NUQIValue_var& value) = 0;
  /// Gives a new object its first value: the modeler may take it without the checks that it puts on `SetValue`.
  virtual HRESULT InitializeValue(std::string_view name, const NUQIValue_var& value) = 0;

  /// The listener hears the object's events for as long as the subscription is held.
  [[nodiscard]] virtual NUQSubscription AddInstanceListener(NUQInstanceListener listener) = 0;
  /// Raises an event on the object.
  virtual void AdviseSpecificEvent(const NUQIHyxSignature& event, const NUQListValNUQBaseUnknown_var& arguments) = 0;
};

using NUQIInstance_var = NUQHandle<NUQIInstance>;

template <class Implementation>
class TIENUQIInstance : public NUQTie<NUQIInstance, Implementation> {
 public:
  NUQIType_var Type() const override { return this->Target().Type(); }
  NUQBaseUnknown_var GetOwner() const override { return this->Target().GetOwner(); }
  NUQIValue_var GetValue(std::string_view name) const override { return this->Target().GetValue(name); }
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) override {
    return this->Target().SetValue(name, value);
  }
  HRESULT InitializeValue(std::string_view name, const NUQIValue_var& value) override {
    return this->Target().InitializeValue(name, value);
  }
  NUQSubscription AddInstanceListener(NUQInstanceListener listener) override {
    return this->Target().AddInstanceListener(std::move(listener));
  }
  void AdviseSpecificEvent(const NUQIHyxSignature& event, const NUQListValNUQBaseUnknown_var& arguments) override {
    this->Target().AdviseSpecificEvent(event, arguments);
  }
};
