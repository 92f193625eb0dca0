#include "NUQEPrdZmoInstanceAdaptors.h"
#include "NUQRegistration.h"

/// The knowledge view of a product instance.
class NUQEPrdHyxInstanceOnPrdInst final : public NUQEPrdZmoInstanceAdaptorForInst {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdHyxInstanceOnPrdInst, ClassKind::Stateful, "PCCMemWEQInstance");
NUQ_BIND_KNOWLEDGE_VIEW(NUQEPrdHyxInstanceOnPrdInst, TieKind::Chained);
