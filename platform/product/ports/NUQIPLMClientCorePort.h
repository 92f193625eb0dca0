#pragma once

#include "NUQILinkableObject.h"
#include "NUQPsiPrdModelerKeyRegistration.h"
#include "NUQUnicodeString.h"

/// A port in the client core. Both operations give E_FAIL on a deleted one.
class NUQIPLMClientCorePort : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCorePort);

 public:
  /// The object as it was given; for the port of a representation reference, the bare target inside it. E_POINTER when
  /// the port points at nothing, E_FAIL when the object has been deleted.
  virtual HRESULT GetPointedObject(NUQModelerKey key, NUQILinkableObject_var& object) const = 0;
  virtual HRESULT SetUsage(const NUQUnicodeString& usage) = 0;
};

using NUQIPLMClientCorePort_var = NUQHandle<NUQIPLMClientCorePort>;
