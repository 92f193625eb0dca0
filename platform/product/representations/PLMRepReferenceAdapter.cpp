#include "PLMRepReferenceAdapter.h"

#include "NUQEntity.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQOmbComponentStreamsManager.h"

HRESULT PLMRepReferenceAdapter::ListInstances(NUQListValNUQBaseUnknown_var& instances) const {
  if (IsNull()) return E_FAIL;
  instances.AppendAll(NUQEntity::Of(this).Instances());
  return S_OK;
}

HRESULT PLMRepReferenceAdapter::IsOnceInstantiable() const {
  return NUQIPLMClientCoreRepReference_var(this)->IsOnceInstantiable();
}

HRESULT PLMRepReferenceAdapter::GetMainDataType(NUQUnicodeString& type) const {
  return NUQOmbComponentStreamsManager(this).GetMainDataType(type);
}
