#pragma once

#include "NUQHandle.h"

/// The base of the forwarding classes of an interface. Write one template for each interface, named "TIE" + interface,
/// beside it; `NUQ_BIND_TIE` makes the class for an implementation from it.
///
///     template <class Implementation>
///     class TIENUQIDoor : public NUQTie<NUQIDoor, Implementation> {
///      public:
///       HRESULT Open(double angle) override { return this->Target().Open(angle); }
///     };
template <class Interface, class Implementation>
class NUQTie : public Interface {
 public:
  /// For the creation entry, which passes the reference that it owns.
  void AdoptTarget(NUQBaseUnknown* target) {
    target_ = NUQOmxSR<Implementation>::Adopt(static_cast<Implementation*>(target));
  }

 protected:
  Implementation& Target() const { return *target_.Get(); }

 private:
  NUQOmxSR<Implementation> target_;
};
