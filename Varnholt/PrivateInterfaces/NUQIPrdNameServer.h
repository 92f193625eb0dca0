#pragma once

#include "NUQIPLMIdentifierSet.h"

/// Files the children of a reference by name. A name has one holder; others that bear it wait for their turn. A deleted
/// object holds no name.
class NUQIPrdNameServer : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdNameServer);

 public:
  /// S_OK or E_FAIL.
  virtual HRESULT IsNameFree(const NUQUnicodeString& name) = 0;
  /// Reservations are accepted and ignored: a name is taken only by `Insert`.
  virtual HRESULT ReserveName(const NUQUnicodeString& name) = 0;
  /// `prefix` and a free number: the smallest one as long as the taken numbers have no gaps. Logarithmic time.
  virtual HRESULT ComputeUniqueName(const NUQUnicodeString& prefix, NUQUnicodeString& name) = 0;
  virtual HRESULT CancelReservation(const NUQUnicodeString& name) = 0;
  /// E_NOTIMPL.
  virtual HRESULT Rename(const NUQUnicodeString& name, NUQIPLMIdentifierSet* object) = 0;
  /// E_FAIL when another object holds the name; this one then waits for it.
  virtual HRESULT Insert(const NUQUnicodeString& name, NUQIPLMIdentifierSet* object) = 0;
  /// Reported as unsupported.
  virtual HRESULT RemoveName(const NUQUnicodeString& name) = 0;
  /// `Remove` under the object's current name.
  virtual HRESULT RemoveObject(NUQIPLMIdentifierSet* object) = 0;
  /// The last object that waits for the name takes it over. E_FAIL when nothing, not even a deleted entry, was removed.
  virtual HRESULT Remove(const NUQUnicodeString& name, NUQIPLMIdentifierSet* object) = 0;
};

using NUQIPrdNameServer_var = NUQHandle<NUQIPrdNameServer>;
