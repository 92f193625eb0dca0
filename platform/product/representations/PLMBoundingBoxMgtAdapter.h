#pragma once

#include "NUQOmbRepContent.h"
#include "NUQPsiPrdModelerKeyRegistration.h"
#include "PLMIBoundingBoxMgt.h"

class PLMBoundingBoxMgtAdapter : public PLMIBoundingBoxMgt {
 public:
  HRESULT GetAbstract3DRepRefBBPoints(NUQMathVector& low, NUQMathVector& high) const override {
    const NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    if (!content) return E_FAIL;
    const auto& box = content->streams.boundingBox;
    if (!box) return S_FALSE;
    low = box->front();
    high = box->back();
    return S_OK;
  }

  HRESULT SetAbstract3DRepRefBBPoints(const NUQMathVector& low, const NUQMathVector& high) override {
    NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    if (!content) return E_FAIL;
    content->streams.boundingBox = std::array{low, high};
    return S_OK;
  }

  virtual NUQModelerKey GetModelerKey() const = 0;
};
