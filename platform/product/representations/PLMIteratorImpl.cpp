#include "PLMIteratorImpl.h"

#include "NUQEntity.h"

PLMIteratorImpl::PLMIteratorImpl(const NUQBaseUnknown* owner, NUQPLMCoreType type, const IID& iid, NUQModelerKey)
    : iid_(iid) {
  if (const NUQEntity* entity = NUQEntity::Loaded(owner)) objects_.AppendAll(entity->Children(type));
}

HRESULT PLMIteratorImpl::Next(NUQBaseUnknown*& object) {
  object = nullptr;
  while (position_ < objects_.Size()) {
    const NUQBaseUnknown_var next = std::move(objects_[++position_]);
    if (next && !next->IsNull() && SUCCEEDED(next->QueryInterface(iid_, object))) return S_OK;
  }
  return E_FAIL;
}
