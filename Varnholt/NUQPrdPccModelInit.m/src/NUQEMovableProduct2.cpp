#include "NUQLateTypeNames.h"
#include "NUQMBMovableAdapter.h"
#include "NUQMetaClass.h"
#include "NUQPrdOwnPosition.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMIFreeze3DPositionedObject.h"

/// A product instance moves unless it is known to be frozen.
class NUQEMovableProduct2 final : public NUQPrdWithModelerKey<NUQMBMovableAdapter> {
  NUQ_DECLARE_CLASS;

 protected:
  bool CanModifyPosition() const override {
    const PLMIFreeze3DPositionedObject_var freeze = this;
    bool isFrozen = false;
    return !freeze || FAILED(freeze->Is3DPositionedObjectFrozen(isFrozen)) || !isFrozen;
  }
};
NUQ_DEFINE_EXTENSION(NUQEMovableProduct2, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIMovable, NUQEMovableProduct2);

HRESULT NUQPrdOwnPosition::Read(const NUQBaseUnknown& instance, NUQMathTransformation& position) {
  const NUQMetaClass* lateType = instance.GetImpl()->GetMetaObject();
  if (lateType != lateType_) {
    const NUQMetaClass::Binding* binding = lateType->FindBinding(NUQIMovable::ClassId());
    isProductInstance_ = binding && binding->implementation == NUQEMovableProduct2::MetaObject();
    lateType_ = lateType;
  }
  // The class reads positions as the adaptor does: it leaves `GetAbsPosition` alone.
  if (isProductInstance_) return NUQMBMovableAdapter::GetAbsPositionOf(instance, position);

  const NUQIMovable_var movable = &instance;
  return movable ? movable->GetAbsPosition(position) : E_FAIL;
}
