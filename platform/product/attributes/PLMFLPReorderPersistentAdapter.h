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
};
