#pragma once

#include "NUQIPLMComponent.h"
#include "NUQIType.h"

/// The order in which a user wants the children of an object shown.
class PLMIReorderPersistent : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(PLMIReorderPersistent);

 public:
  /// The answers of both are those of `PLMPersistTreeOrderServices`.
  virtual HRESULT PersistChildrenOrder(const NUQListPtrNUQIPLMComponent& children) = 0;
  virtual HRESULT GetChildrenInPersistedOrder(NUQListPtrNUQIPLMComponent& children) const = 0;
  /// The type of the children that can be ordered.
  virtual NUQIType_var GetReorderableType() const = 0;
};

using PLMIReorderPersistent_var = NUQHandle<PLMIReorderPersistent>;
