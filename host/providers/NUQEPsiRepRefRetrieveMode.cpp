#include "NUQIPsiRepRefDataAccessNativeAndCollaborative.h"
#include "NUQIPsiRepRefRetrieveMode.h"
#include "NUQRegistration.h"
#include "PLMIRepresentationLoadMode.h"

/// A representation is retrieved in the mode that it is in.
class NUQEPsiRepRefRetrieveMode final : public NUQIPsiRepRefRetrieveMode {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT RetrieveMode(const NUQIPsiRepresentationReference_var& representation,
                       NUQIPsiRepresentationLoadMode::LoadingMode& mode) const override {
    const PLMIRepresentationLoadMode_var loadMode = representation;
    if (loadMode && SUCCEEDED(loadMode->GetCurrentMode(mode))) return S_OK;

    // What the other modes of a loader amount to depends on the content, which the status takes into account.
    const NUQIPsiRepRefDataAccessNativeAndCollaborative_var access = representation;
    std::unique_ptr<NUQ3DPhysicalRepRefStatus> status;
    if (!access || FAILED(access->GetNativeRepRefStatus(/*conversionOption=*/false, status))) return E_FAIL;
    mode = status->loadingMode;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPsiRepRefRetrieveMode, ClassKind::Stateless, kRepRefRetrieveModeLateType);
NUQ_BIND_BOA(NUQIPsiRepRefRetrieveMode, NUQEPsiRepRefRetrieveMode);
