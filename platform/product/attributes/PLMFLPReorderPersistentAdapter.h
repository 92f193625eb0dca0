#pragma once

#include "NUQPsiPrdModelerKeyRegistration.h"
#include "PLMIReorderPersistent.h"

/// Orders the product instances of the extended reference.
class PLMFLPReorderPersistentAdapter : public PLMIReorderPersistent {
 public:
  HRESULT PersistChildrenOrder(const NUQListPtrNUQIPLMComponent& children) override;
  HRESULT GetChildrenInPersistedOrder(NUQListPtrNUQIPLMComponent& children) const override;
  NUQIType_var GetReorderableType() const override;

 protected:
  virtual NUQModelerKey GetModelerKey() const = 0;
  /// E_INVALIDARG unless each is of a managed type.
  HRESULT CheckComponentReorderableTypes(const NUQListPtrNUQIPLMComponent& children) const;
  /// Whether it is the reorderable type or derives from it.
  bool IsReorderableTypeManaged(const NUQIType_var& type) const;
};
