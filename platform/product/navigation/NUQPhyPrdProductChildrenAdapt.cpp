/*
 * Answers what lies under a product, after `ReferenceOf` has turned the extended object into its
 * reference, so an instance answers for the content of its reference. The visualized children are
 * one level deep, the two collecting methods descend through a `NUQReferenceWalk`, and the test
 * for containment asks the store's aggregation instead of walking.
 */
#include "NUQPhyPrdProductChildrenAdapt.h"

#include "NUQEntityAnswers.h"
#include "NUQEntityStore.h"
#include "NUQPrdListIterator.h"
#include "NUQReferenceWalk.h"

using NUQEntityAnswers::ReferenceOf;

HRESULT NUQPhyPrdProductChildrenAdapt::GetAllVisualizedChildren(NUQIPrdIterator*& iterator, const IID& iid) const {
  const NUQEntity* top = ReferenceOf(this);
  if (!top) return E_FAIL;
  NUQListValNUQBaseUnknown_var children;
  children.AppendAll(top->Children(NUQPLMCoreType::Instance));
  return NUQPrdListIterator::Create(std::move(children), iid, iterator);
}

// Appends to the caller's list without clearing it, so earlier elements stay; on E_FAIL the list
// is untouched.
HRESULT NUQPhyPrdProductChildrenAdapt::GetAllChildrenReferences(NUQListValNUQBaseUnknown_var& references) const {
  const NUQEntity* top = ReferenceOf(this);
  if (!top) return E_FAIL;
  NUQReferenceWalk().Descend(*top, [&](const NUQEntity& reference) {
    // The walk also reports the reference that it starts from, which is not its own child and is
    // left out by address.
    if (&reference != top) references.Append(&reference);
  });
  return S_OK;
}

HRESULT NUQPhyPrdProductChildrenAdapt::GetAllChildrenFirstInstances(NUQListValNUQBaseUnknown_var& instances) const {
  const NUQEntity* top = ReferenceOf(this);
  if (!top) return E_FAIL;
  // Here the top is not left out, since its direct instances belong to the answer too. The list is
  // appended to, as in `GetAllChildrenReferences`.
  NUQReferenceWalk().Descend(
      *top, [&](const NUQEntity& reference) { instances.AppendAll(reference.Children(NUQPLMCoreType::Instance)); });
  return S_OK;
}

bool NUQPhyPrdProductChildrenAdapt::HasBelow(const NUQBaseUnknown* reference) const {
  return HasBelowOf(*this, reference);
}

// Only `product` is resolved to its reference. The second argument is taken as it is, so an
// instance passed there is not replaced by its reference. The answer is false when either side
// gives no entity.
bool NUQPhyPrdProductChildrenAdapt::HasBelowOf(const NUQBaseUnknown& product, const NUQBaseUnknown* reference) {
  const NUQEntity* top = ReferenceOf(&product);
  const NUQEntity* bottom = NUQEntity::Loaded(reference);
  return top && bottom && NUQEntityStore::Current().Aggregation().HasBelow(*top, *bottom);
}
