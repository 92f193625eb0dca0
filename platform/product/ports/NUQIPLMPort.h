#pragma once

#include "NUQILinkableObject.h"
#include "NUQIPLOInfo.h"

/// A name under which a product or representation reference publishes something of its structure.
class NUQIPLMPort : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPort);

 public:
  virtual HRESULT GetName(NUQUnicodeString& name) const = 0;
  /// An object whose chain of ports leads back to this one is refused, so every chain ends.
  virtual HRESULT SetPointedObject(const NUQILinkableObject_var& object) = 0;
  /// `object` must be empty. S_FALSE when the port points at nothing.
  virtual HRESULT GetPointedObject(NUQILinkableObject_var& object) const = 0;
  virtual HRESULT GetOwnerReference(NUQBaseUnknown_var& owner) const = 0;
  virtual HRESULT GetStatus(int& status, int mask) const = 0;
  /// `description` must be empty.
  virtual HRESULT GetPointedObjectAsPLO(NUQIPLOInfo_var& description) const = 0;

  /// `GetOwnerReference` where the reason of a failure does not matter: null then.
  NUQBaseUnknown_var Owner() const {
    NUQBaseUnknown_var owner;
    return SUCCEEDED(GetOwnerReference(owner)) ? owner : nullptr;
  }
};
using NUQIPLMPort_var = NUQHandle<NUQIPLMPort>;
