#pragma once

#include "NUQOmbRepContent.h"
#include "NUQPsiPrdModelerKeyRegistration.h"
#include "PLMIRepReferenceDataAccess.h"

class PLMRepReferenceDataAccessAdapter : public PLMIRepReferenceDataAccess {
 public:
  HRESULT GetLoadedData(NUQBaseUnknown*& data) const override {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    data = content ? content->LoadedData().Detach() : nullptr;
    return data ? S_OK : E_FAIL;
  }

  virtual NUQModelerKey GetModelerKey() const = 0;
};
