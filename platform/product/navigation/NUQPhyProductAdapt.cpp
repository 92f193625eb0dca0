/*
 * Reads and changes a product through its other interfaces and its stored entity. The instance
 * name and the part number are both the name of an entity and share `ReadName` and `WriteName`;
 * they differ only in whether the instance or its reference is chosen.
 */
#include "NUQPhyProductAdapt.h"

#include "NUQEntityAnswers.h"
#include "NUQIPLMProducts.h"
#include "NUQMBNavigationServices.h"
#include "NUQPLMAttributeNames.h"

namespace {

// Null for a reference, which makes both instance name methods answer E_FAIL on one.
NUQEntity* InstanceOf(const NUQIProduct* product) {
  return product->IsReference() ? nullptr : NUQEntity::Loaded(product);
}

HRESULT ReadName(const NUQEntity* entity, NUQUnicodeString& name) {
  if (!entity) return E_FAIL;
  name = entity->Name();
  return S_OK;
}

HRESULT WriteName(NUQEntity* entity, const NUQUnicodeString& name) {
  return entity ? NUQEntityAnswers::WriteAndAnnounce(*entity, NUQAttr::kExternalId, name) : E_FAIL;
}

}  // namespace

// A failure also gives 0, so the count alone does not tell an empty product from one that could
// not be asked.
int NUQPhyProductAdapt::GetChildrenCount() const {
  const NUQIPLMProducts_var products = this;
  int count = 0;
  return products && SUCCEEDED(products->Count(count)) ? count : 0;
}

HRESULT NUQPhyProductAdapt::RemoveProduct(NUQIProduct* child) {
  const NUQIPLMProducts_var products = this;
  // The temporary handle lives until the end of the full expression, so the raw pointer from `Get`
  // stays valid during the call.
  return products ? products->RemoveProduct(NUQIPLMProducts_var(child).Get()) : E_FAIL;
}

bool NUQPhyProductAdapt::IsReference() const { return NUQMBNavigationServices::IsReference(this); }

HRESULT NUQPhyProductAdapt::GetPrdInstanceName(NUQUnicodeString& name) const {
  return ReadName(InstanceOf(this), name);
}

HRESULT NUQPhyProductAdapt::SetPrdInstanceName(const NUQUnicodeString& name) {
  return WriteName(InstanceOf(this), name);
}

// For an instance "Wheel.1" of a reference "Wheel" this gives "Wheel", while `GetPrdInstanceName`
// gives "Wheel.1".
HRESULT NUQPhyProductAdapt::GetPartNumber(NUQUnicodeString& partNumber) const {
  return ReadName(NUQEntityAnswers::ReferenceOf(this), partNumber);
}

// The name is written on the reference, so a change made through one instance shows in the part
// number of its other instances.
HRESULT NUQPhyProductAdapt::SetPartNumber(const NUQUnicodeString& partNumber) {
  return WriteName(NUQEntityAnswers::ReferenceOf(this), partNumber);
}
