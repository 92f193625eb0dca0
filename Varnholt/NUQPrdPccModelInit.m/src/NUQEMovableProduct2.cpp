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

bool NUQPrdOwnPosition::Learn(const NUQMetaClass* lateType) {
  const NUQMetaClass::Binding* binding = lateType->FindBinding(NUQIMovable::ClassId());
  isProductInstance_ = binding && binding->implementation == NUQEMovableProduct2::MetaObject();
  lateType_ = lateType;
  return isProductInstance_;
}

// The class reads positions as the adaptor does: it leaves `GetAbsPosition` alone.
HRESULT NUQPrdOwnPosition::Read(const NUQBaseUnknown& instance, NUQMathTransformation& position) {
  if (IsProductInstance(instance)) return NUQMBMovableAdapter::GetAbsPositionOf(instance, position);

  const NUQIMovable_var movable = &instance;
  return movable ? movable->GetAbsPosition(position) : E_FAIL;
}

HRESULT NUQPrdOwnPosition::ApplyAsked(const NUQBaseUnknown& instance, NUQMathTransformation& product,
                                      NUQPositionOverrides::Holdings& holds) {
  holds = NUQPositionOverrides::MayHold(&instance);
  NUQMathTransformation position;
  NUQ_RETURN_IF_FAILED(Read(instance, position));
  product = product * position;
  return S_OK;
}
