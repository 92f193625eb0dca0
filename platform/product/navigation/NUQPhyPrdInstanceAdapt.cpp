/*
 * Answers for a stored instance with that instance itself, handed out directly or as the single
 * entry of an iterator.
 */
#include "NUQPhyPrdInstanceAdapt.h"

#include "NUQEntity.h"
#include "NUQPrdListIterator.h"

HRESULT NUQPhyPrdInstanceAdapt::GetFirstInstance(NUQBaseUnknown*& instance, const IID& iid) const {
  return NUQEntity::Of(this).QueryComponent(iid, instance);
}

HRESULT NUQPhyPrdInstanceAdapt::GetAllVisualizedInstances(NUQIPrdIterator*& iterator, const IID& iid) const {
  // A null context lifts the restriction to one father.
  return GetAllMovableInstances(iterator, nullptr, iid);
}

HRESULT NUQPhyPrdInstanceAdapt::GetAllMovableInstances(NUQIPrdIterator*& iterator, const NUQBaseUnknown* context,
                                                       const IID& iid) const {
  if (IsNull()) return E_FAIL;
  NUQListValNUQBaseUnknown_var moved;
  // Only the direct father counts as a matching context; with a reference further up, the iterator
  // is created empty.
  if (!context || context->IsEqual(NUQEntity::Of(this).Father())) moved.Append(GetImpl());
  return NUQPrdListIterator::Create(std::move(moved), iid, iterator);
}
