#include "NUQLateTypeNames.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMFLPReorderPersistentAdapter.h"

/// Keeps the order of a product reference's instances.
class PLMEPrdReorderPersistentOnPrdRef final : public NUQPrdWithModelerKey<PLMFLPReorderPersistentAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPrdReorderPersistentOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(PLMIReorderPersistent, PLMEPrdReorderPersistentOnPrdRef);
