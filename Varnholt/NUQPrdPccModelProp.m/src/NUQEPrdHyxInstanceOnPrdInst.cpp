#include "NUQEPrdZmoInstanceAdaptors.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// The knowledge view of a product instance.
class NUQEPrdHyxInstanceOnPrdInst final : public NUQEPrdZmoInstanceAdaptorForInst {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdHyxInstanceOnPrdInst, ClassKind::Stateful, NUQLateType::kInstance);
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdHyxInstanceOnPrdInst, TieKind::Chained);
