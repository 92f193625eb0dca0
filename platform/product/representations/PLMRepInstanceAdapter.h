#pragma once

#include "NUQPsiPrdModelerKeyRegistration.h"
#include "PLMIRepInstance.h"

/// `PLMIRepInstance` on the client core.
class PLMRepInstanceAdapter : public PLMIRepInstance {
 public:
  HRESULT GetFather(NUQBaseUnknown*& father, const IID& iid) const override;
  HRESULT GetRepReferenceInstanceOf(PLMIRepReference*& reference) const override;

  virtual NUQModelerKey GetModelerKey() const = 0;
};
