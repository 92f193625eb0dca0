#include "NUQILinkableObject.h"
#include "NUQPLMCoreType.h"
#include "NUQRegistration.h"

class NUQELinkableObject final : public NUQILinkableObject {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQELinkableObject, ClassKind::Stateless, kEntityLateType, "NUQOmbVOSnapshot", "NUQDocument",
                     "NUQIHyxParm");
NUQ_BIND_BOA(NUQILinkableObject, NUQELinkableObject);
