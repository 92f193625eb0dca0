#pragma once

#include "NUQIPrdInstance.h"

/// A loaded instance is its own first instance, is shown as itself, and moves by itself as one block.
class NUQPhyPrdInstanceAdapt : public NUQIPrdInstance {
 public:
  HRESULT GetFirstInstance(NUQBaseUnknown*& instance, const IID& iid) const override;
  bool IsFirstInstance() const override { return !IsNull(); }
  HRESULT GetAllVisualizedInstances(NUQIPrdIterator*& iterator, const IID& iid) const override;
  bool IsVisualized() const override { return !IsNull(); }
  HRESULT GetAllMovableInstances(NUQIPrdIterator*& iterator, const NUQBaseUnknown* context,
                                 const IID& iid) const override;
  HRESULT GetMovableProduct(NUQBaseUnknown*& product, const IID& iid) const override {
    return GetFirstInstance(product, iid);
  }
  HRESULT GetBlockProduct(NUQBaseUnknown*& product, const IID& iid) const override {
    return GetFirstInstance(product, iid);
  }
};
