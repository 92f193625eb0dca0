#include "NUQDiagnostics.h"
#include "NUQIPsiRepRefRetrieveMode.h"
#include "NUQLateTypeNames.h"
#include "NUQObject.h"
#include "NUQRegistration.h"
#include "PLMIRepresentationLoadMode.h"

/// Reads and changes the loading mode of a representation reference.
class NUQEPsiRepresentationLoadMode final : public NUQIPsiRepresentationLoadMode {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRetrieveMode(LoadingMode& mode) const override {
    const NUQIPsiRepRefRetrieveMode_var service = NUQMake<NUQObject>(kRepRefRetrieveModeLateType);
    if (service) return service->RetrieveMode(this, mode);
    NUQSysCheckFailureSimple("!!hRepRefRetrieveMode");
    return E_FAIL;
  }

  HRESULT SetLoadMode(LoadingMode mode) override {
    const PLMIRepresentationLoadMode_var streams = this;
    if (!streams) return E_FAIL;
    const bool isKnown = mode >= LoadingMode::Visualization && mode <= LoadingMode::Visualization2;
    return streams->ChangeLoadingMode(isKnown ? mode : PLMRepLoadMode::PLM);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiRepresentationLoadMode, ClassKind::Stateless, "NUQRepresentationReference",
                     "LPPrivateRepReference", NUQLateType::kRepReference, NUQLateType::kPrivateRepReference);
NUQ_BIND_BOA(NUQIPsiRepresentationLoadMode, NUQEPsiRepresentationLoadMode);
