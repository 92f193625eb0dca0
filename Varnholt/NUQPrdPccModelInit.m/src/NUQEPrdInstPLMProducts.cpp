#include "NUQLateTypeNames.h"
#include "NUQPhyPLMProductsAdaptForInst.h"
#include "NUQRegistration.h"

/// A product instance answers for the children of its reference.
class NUQEPrdInstPLMProducts final : public NUQPhyPLMProductsAdaptForInst {
  NUQ_DECLARE_CLASS;
};

NUQ_DEFINE_EXTENSION(NUQEPrdInstPLMProducts, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPLMProducts, NUQEPrdInstPLMProducts);
