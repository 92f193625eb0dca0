#include "PLMRepInstanceAdapter.h"

#include "NUQEntity.h"

HRESULT PLMRepInstanceAdapter::GetFather(NUQBaseUnknown*& father, const IID& iid) const {
  father = nullptr;
  return IsNull() ? E_FAIL : NUQEntity::Of(this).Father()->QueryInterface(iid, father);
}

HRESULT PLMRepInstanceAdapter::GetRepReferenceInstanceOf(PLMIRepReference*& reference) const {
  reference = nullptr;
  if (IsNull()) return E_FAIL;
  const NUQEntity* target = NUQEntity::Of(this).Target();
  return target ? target->QueryInterface(reference) : S_FALSE;
}
