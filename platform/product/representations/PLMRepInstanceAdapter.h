#pragma once

#include "NUQModelerAdapter.h"
#include "PLMIRepInstance.h"

/// `PLMIRepInstance` on the client core.
class PLMRepInstanceAdapter : public NUQModelerAdapter<PLMIRepInstance> {
 public:
  HRESULT GetFather(NUQBaseUnknown*& father, const IID& iid) const override;
  HRESULT GetRepReferenceInstanceOf(PLMIRepReference*& reference) const override;
};
