#pragma once

#include "NUQModelerAdapter.h"
#include "NUQOmbRepContent.h"
#include "PLMIRepReferenceDataAccess.h"

/// Hands out the loaded data of the main stream; it loads nothing.
class PLMRepReferenceDataAccessAdapter : public NUQModelerAdapter<PLMIRepReferenceDataAccess> {
 public:
  HRESULT GetLoadedData(NUQBaseUnknown*& data) const override {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    data = content ? content->LoadedData().Detach() : nullptr;
    return data ? S_OK : E_FAIL;
  }
};
