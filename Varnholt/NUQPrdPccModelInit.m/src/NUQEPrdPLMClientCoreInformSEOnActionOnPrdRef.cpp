#include "NUQLateTypeNames.h"
#include "NUQPLMClientCoreInformSEOnActionAdaptor.h"
#include "NUQRegistration.h"

/// A product reference accepts whatever the client core does with it.
class NUQEPrdPLMClientCoreInformSEOnActionOnPrdRef final : public NUQPrdPLMClientCoreInformSEOnActionAdaptor {
  NUQ_DECLARE_CLASS;
};

NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCoreInformSEOnActionOnPrdRef, ClassKind::Forwarded, NUQLateType::kReference);
NUQ_BIND_TIE(NUQIPLMClientCoreInformSEOnAction, NUQEPrdPLMClientCoreInformSEOnActionOnPrdRef);
