#include "NUQLateTypeNames.h"
#include "NUQPrdModelAttributesBase.h"
#include "NUQRegistration.h"

/// The model attributes of a product instance.
class NUQEPrdPsiModelAttributes final : public NUQPrdModelAttributesBase {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiModelAttributes, ClassKind::Stateless, NUQLateType::kInstance,
                     NUQLateType::kContinuousQuantityInstance);
NUQ_BIND_BOA(NUQIPsiModelAttributes, NUQEPrdPsiModelAttributes);
