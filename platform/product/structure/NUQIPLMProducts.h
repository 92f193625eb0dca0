#pragma once

#include "NUQIPrdIterator.h"
#include "NUQIVisitor.h"
#include "NUQPrdEditionParameters.h"

/// The children of a product. An instance answers for the children of its reference.
///
/// Pointers that are handed out carry one reference, and must be null on entry. Edition parameters may be null. A
/// refusal by a rule leaves its catalogued error current.
class NUQIPLMProducts : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMProducts);

 public:
  /// Instantiates a reference under this one, with a generated name and the identity position.
  virtual HRESULT AddProduct(NUQIPLMProducts* reference, NUQBaseUnknown*& instance, const IID& iid = ClassId(),
                             const NUQPrdEditionParameters* parameters = nullptr) = 0;
  /// `instances` must be empty. After a failure it holds those that were made before it.
  virtual HRESULT AddProducts(const NUQListValNUQBaseUnknown_var& references, NUQListValNUQBaseUnknown_var& instances,
                              const NUQPrdEditionParameters* parameters = nullptr) = 0;

  virtual HRESULT RemoveProduct(NUQIPLMProducts* instance, const NUQPrdEditionParameters* parameters = nullptr) = 0;
  virtual HRESULT RemoveProductByName(std::string_view name, const NUQPrdEditionParameters* parameters = nullptr) = 0;

  /// Takes time in proportion to the count.
  virtual HRESULT Count(int& count) const = 0;
  /// E_FAIL when no child bears the name. Constant time.
  virtual HRESULT GetProductByName(std::string_view name, NUQIPLMProducts*& instance) const = 0;
  /// The children, in the order of their creation.
  virtual HRESULT Iterator(NUQIPrdIterator*& iterator, const IID& iid = ClassId()) const = 0;

  /// Points `instance`, or with `replaceAll` every instance of its reference, at another reference. Instances keep
  /// their identity, name and position; `replaced` is the first.
  virtual HRESULT ReplaceProduct(NUQIPLMProducts* instance, NUQIPLMProducts* reference, bool replaceAll,
                                 NUQIPLMProducts*& replaced, const NUQPrdEditionParameters* parameters = nullptr) = 0;

  /// E_FAIL when no visit succeeds; S_FALSE when one fails after one has succeeded.
  virtual HRESULT VisitChildren(NUQIVisitor* visitor) const = 0;
};

using NUQIPLMProducts_var = NUQHandle<NUQIPLMProducts>;
