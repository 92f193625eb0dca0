#include "NUQLateTypeNames.h"
#include "NUQMetaClass.h"
#include "NUQPrdModelAttributesBase.h"
#include "NUQRegistration.h"

/// The model attributes of a product instance.
class NUQEPrdPsiModelAttributes final : public NUQPrdModelAttributesBase {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPsiModelAttributes, ClassKind::Stateless, NUQLateType::kInstance,
                     NUQLateType::kContinuousQuantityInstance);
NUQ_BIND_BOA(NUQIPsiModelAttributes, NUQEPrdPsiModelAttributes);

bool NUQPrdHasInstanceModelAttributes(const NUQBaseUnknown& object) {
  return NUQBindsTo<NUQIPsiModelAttributes, NUQEPrdPsiModelAttributes>(*object.GetImpl()->GetMetaObject());
}
