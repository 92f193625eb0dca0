#include "NUQLateTypeNames.h"
#include "NUQMBMovableAdapter.h"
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
