/*
 * Keeps the frozen state as one flag of the entity; both setters share Store, which writes and
 * announces through a common helper.
 */
#include "PLMFreeze3DPositionedObjectAdapter.h"

#include "NUQEntityAnswers.h"
#include "NUQPLMAttributeNames.h"

HRESULT PLMFreeze3DPositionedObjectAdapter::Is3DPositionedObjectFrozen(bool& isFrozen) const {
  if (IsNull()) return E_FAIL;
  isFrozen = NUQEntity::Of(this).Flag(NUQAttr::kIsFixedInstance);
  return S_OK;
}

HRESULT PLMFreeze3DPositionedObjectAdapter::Store(bool isFrozen) {
  return NUQEntityAnswers::WriteAndAnnounce(NUQEntity::Of(this), NUQAttr::kIsFixedInstance, isFrozen);
}
