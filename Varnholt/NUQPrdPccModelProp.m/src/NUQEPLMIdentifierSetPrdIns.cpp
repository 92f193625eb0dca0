#include "NUQEPLMIdentifierSetPsiForInstAdaptor.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// Gives the name of a product instance or a representation instance.
class NUQEPLMIdentifierSetPrdIns final : public NUQEPLMIdentifierSetPsiForInstAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPLMIdentifierSetPrdIns, ClassKind::Stateless, "WEQInstance", "WEQRepInstance",
                     NUQLateType::kInstance, NUQLateType::kRepInstance, "LPPrivateRepInstance");
NUQ_BIND_BOA(NUQIPLMIdentifierSet, NUQEPLMIdentifierSetPrdIns);
