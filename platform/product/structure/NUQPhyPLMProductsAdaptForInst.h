#pragma once

#include "NUQIPLMProducts.h"

/// Hands every operation on an instance to its reference; E_FAIL when the instance is deleted or the reference is not
/// loaded.
class NUQPhyPLMProductsAdaptForInst : public NUQIPLMProducts {
 public:
  HRESULT AddProduct(NUQIPLMProducts* reference, NUQBaseUnknown*& instance, const IID& iid,
                     const NUQPrdEditionParameters* parameters) override;
  HRESULT AddProducts(const NUQListValNUQBaseUnknown_var& references, NUQListValNUQBaseUnknown_var& instances,
                      const NUQPrdEditionParameters* parameters) override;
  HRESULT RemoveProduct(NUQIPLMProducts* instance, const NUQPrdEditionParameters* parameters) override;
  HRESULT RemoveProductByName(std::string_view name, const NUQPrdEditionParameters* parameters) override;
  HRESULT Count(int& count) const override;
  HRESULT GetProductByName(std::string_view name, NUQIPLMProducts*& instance) const override;
  HRESULT Iterator(NUQIPrdIterator*& iterator, const IID& iid) const override;
  HRESULT ReplaceProduct(NUQIPLMProducts* instance, NUQIPLMProducts* reference, bool replaceAll,
                         NUQIPLMProducts*& replaced, const NUQPrdEditionParameters* parameters) override;
  HRESULT VisitChildren(NUQIVisitor* visitor) const override;
};
