#include "NUQPhyPLMProductsAdaptForInst.h"

#include "NUQEntity.h"

namespace {

template <class Operation, class... Arguments>
HRESULT OnReferenceOf(const NUQBaseUnknown* instance, Operation operation, Arguments&&... arguments) {
  const NUQIPLMProducts_var reference = NUQEntity::Of(instance).Target();
  return reference ? (*reference.*operation)(std::forward<Arguments>(arguments)...) : E_FAIL;
}

}  // namespace

HRESULT NUQPhyPLMProductsAdaptForInst::AddProduct(NUQIPLMProducts* reference, NUQBaseUnknown*& instance, const IID& iid,
                                                  const NUQPrdEditionParameters* parameters) {
  return OnReferenceOf(this, &NUQIPLMProducts::AddProduct, reference, instance, iid, parameters);
}

HRESULT NUQPhyPLMProductsAdaptForInst::AddProducts(const NUQListValNUQBaseUnknown_var& references,
                                                   NUQListValNUQBaseUnknown_var& instances,
                                                   const NUQPrdEditionParameters* parameters) {
  return OnReferenceOf(this, &NUQIPLMProducts::AddProducts, references, instances, parameters);
}

HRESULT NUQPhyPLMProductsAdaptForInst::RemoveProduct(NUQIPLMProducts* instance,
                                                     const NUQPrdEditionParameters* parameters) {
  return OnReferenceOf(this, &NUQIPLMProducts::RemoveProduct, instance, parameters);
}

HRESULT NUQPhyPLMProductsAdaptForInst::RemoveProductByName(std::string_view name,
                                                           const NUQPrdEditionParameters* parameters) {
  return OnReferenceOf(this, &NUQIPLMProducts::RemoveProductByName, name, parameters);
}

HRESULT NUQPhyPLMProductsAdaptForInst::Count(int& count) const {
  count = 0;
  return OnReferenceOf(this, &NUQIPLMProducts::Count, count);
}

HRESULT NUQPhyPLMProductsAdaptForInst::GetProductByName(std::string_view name, NUQIPLMProducts*& instance) const {
  return OnReferenceOf(this, &NUQIPLMProducts::GetProductByName, name, instance);
}

HRESULT NUQPhyPLMProductsAdaptForInst::Iterator(NUQIPrdIterator*& iterator, const IID& iid) const {
  return OnReferenceOf(this, &NUQIPLMProducts::Iterator, iterator, iid);
}

HRESULT NUQPhyPLMProductsAdaptForInst::ReplaceProduct(NUQIPLMProducts* instance, NUQIPLMProducts* reference,
                                                      bool replaceAll, NUQIPLMProducts*& replaced,
                                                      const NUQPrdEditionParameters* parameters) {
  return OnReferenceOf(this, &NUQIPLMProducts::ReplaceProduct, instance, reference, replaceAll, replaced, parameters);
}

HRESULT NUQPhyPLMProductsAdaptForInst::VisitChildren(NUQIVisitor* visitor) const {
  return OnReferenceOf(this, &NUQIPLMProducts::VisitChildren, visitor);
}
