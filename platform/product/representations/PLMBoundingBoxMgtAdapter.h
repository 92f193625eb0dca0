#pragma once

#include "NUQModelerAdapter.h"
#include "NUQOmbRepContent.h"
#include "PLMIBoundingBoxMgt.h"

/// Answers with the box that is kept with the streams of the extended representation reference.
class PLMBoundingBoxMgtAdapter : public NUQModelerAdapter<PLMIBoundingBoxMgt> {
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
};
