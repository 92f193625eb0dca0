#include "PLMFreeze3DPositionedObjectAdapter.h"

#include "NUQEntity.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMCommonPrivateEventServices.h"

HRESULT PLMFreeze3DPositionedObjectAdapter::Is3DPositionedObjectFrozen(bool& isFrozen) const {
  if (IsNull()) return E_FAIL;
  isFrozen = NUQEntity::Of(this).Flag(NUQAttr::kIsFixedInstance);
  return S_OK;
}

HRESULT PLMFreeze3DPositionedObjectAdapter::Store(bool isFrozen) {
  NUQ_RETURN_IF_FAILED(NUQEntity::Of(this).Write(NUQAttr::kIsFixedInstance, isFrozen));
  return NUQPLMCommonPrivateEventServices(kProductEventChannel)
      .LogPLMEvent(this, NUQPLMModelerEventActionType::ModifyAttributes);
}
