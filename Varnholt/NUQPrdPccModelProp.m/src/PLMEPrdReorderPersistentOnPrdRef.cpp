#include "NUQRegistration.h"
#include "PLMFLPReorderPersistentAdapter.h"

/// Keeps the order of a product reference's instances.
class PLMEPrdReorderPersistentOnPrdRef final : public PLMFLPReorderPersistentAdapter {
  NUQ_DECLARE_CLASS;

 protected:
  NUQModelerKey GetModelerKey() const override { return NUQPsiPrdModelerKeyRegistration::PrdModelerKey; }
};
NUQ_DEFINE_EXTENSION(PLMEPrdReorderPersistentOnPrdRef, ClassKind::Stateless, "PCCMemWEQReference");
NUQ_BIND_BOA(PLMIReorderPersistent, PLMEPrdReorderPersistentOnPrdRef);
