#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"
#include "PLMIMacroModelerAccess.h"

/// Says that an object belongs to the product modeler.
class PLMEPrdMacroModelerAccess final : public PLMIMacroModelerAccess {
  NUQ_DECLARE_CLASS;

 public:
  NUQString GetMacroModelerName() const override { return "Product"; }
};
NUQ_DEFINE_EXTENSION(PLMEPrdMacroModelerAccess, ClassKind::Stateless, "WEQPort", "NUQRepresentationReference",
                     "WEQProduct", "WEQRepInstance", NUQLateType::kReference, NUQLateType::kInstance,
                     NUQLateType::kPort, NUQLateType::kRepReference, NUQLateType::kRepInstance);
NUQ_BIND_BOA(PLMIMacroModelerAccess, PLMEPrdMacroModelerAccess);
