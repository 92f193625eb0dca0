#pragma once

#include "NUQIPLMProducts.h"
#include "NUQPrdEditionParameters.h"

/// Inserts references under a product reference as continuous quantities: so much oil, so much cable. Edition
/// parameters may be null; no such insertion is declared for rerouting.
class NUQIPLMProductsForContinuousQuantity : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMProductsForContinuousQuantity);

 public:
  /// Every refusal is E_FAIL, with the rule's error current if it has one.
  virtual HRESULT AddProduct(const NUQBaseUnknown_var& reference, NUQBaseUnknown_var& instance,
                             const IID& iid = NUQIPLMProducts::ClassId(),
                             const NUQPrdEditionParameters* parameters = nullptr) = 0;
  /// A refusal keeps its own code. `instances` must be empty; after a failure it holds those that were made before it.
  virtual HRESULT AddProducts(const NUQListValNUQBaseUnknown_var& references, NUQListValNUQBaseUnknown_var& instances,
                              const NUQPrdEditionParameters* parameters = nullptr) = 0;
};

using NUQIPLMProductsForContinuousQuantity_var = NUQHandle<NUQIPLMProductsForContinuousQuantity>;
