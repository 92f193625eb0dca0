#pragma once

#include "NUQIProduct.h"

/// A product by way of its `NUQIPLMProducts` and `NUQIPrdObject`. A new name is announced like any written attribute.
class NUQPhyProductAdapt : public NUQIProduct {
 public:
  int GetChildrenCount() const override;
  HRESULT RemoveProduct(NUQIProduct* child) override;
  bool IsReference() const override;
  HRESULT GetPrdInstanceName(NUQUnicodeString& name) const override;
  HRESULT SetPrdInstanceName(const NUQUnicodeString& name) override;
  HRESULT GetPartNumber(NUQUnicodeString& partNumber) const override;
  HRESULT SetPartNumber(const NUQUnicodeString& partNumber) override;
};
