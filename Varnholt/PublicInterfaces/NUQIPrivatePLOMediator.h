#pragma once

#include "NUQTie.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrivatePLOMediator;

/// Describes the snapshot of a linkable object for debugging.
class VARNHOLT_EXPORT NUQIPrivatePLOMediator : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrivatePLOMediator);

 public:
  /// The names of its instances, representation instance and target, and its contract. It never fails, and may make a
  /// root occurrence.
  virtual HRESULT GetIdentity(NUQUnicodeString& identity) = 0;
};
using NUQIPrivatePLOMediator_var = NUQHandle<NUQIPrivatePLOMediator>;

template <class Implementation>
class TIENUQIPrivatePLOMediator : public NUQTie<NUQIPrivatePLOMediator, Implementation> {
 public:
  HRESULT GetIdentity(NUQUnicodeString& identity) override { return this->Target().GetIdentity(identity); }
};
