#include "NUQPrdSimpleIteratorFromList.h"

#include "NUQRegistration.h"

HRESULT NUQPrdSimpleIteratorFromList::Next(NUQBaseUnknown*& object) {
  if (object) return E_INVALIDARG;
  if (position_ > objects_.Size()) {
    objects_.RemoveAll();
    return E_FAIL;
  }
  object = NUQBaseUnknown_var(objects_[position_++]).Detach();
  return S_OK;
}

NUQ_DEFINE_PLAIN(NUQPrdSimpleIteratorFromList, "NUQnull");
NUQ_BIND_BOA(NUQIPrdIterator, NUQPrdSimpleIteratorFromList);
