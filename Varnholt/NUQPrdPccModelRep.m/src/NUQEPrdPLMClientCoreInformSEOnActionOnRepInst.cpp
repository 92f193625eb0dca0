#include "NUQLateTypeNames.h"
#include "NUQPLMClientCoreInformSEOnActionAdaptor.h"
#include "NUQPLMCommonPrivateEventServices.h"
#include "NUQPsiBusinessLogicServices.h"
#include "NUQRegistration.h"
#include "PLMIMacroModelerAccess.h"
#include "PLMIRepInstance.h"

/// Checks and announces the deletion of a representation instance.
class NUQEPrdPLMClientCoreInformSEOnActionOnRepInst final : public NUQPrdPLMClientCoreInformSEOnActionAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT BeforeDeleteInContext(NUQDeletionContext) override {
    const PLMIRepInstance_var instance = this;
    if (!instance) return E_FAIL;
    PLMIRepReference_var reference;
    const HRESULT result = instance->GetRepReferenceInstanceOf(reference.Out());
    const PLMIMacroModelerAccess_var modeler = this;
    if (FAILED(result) || !reference || !modeler) return result;

    // The event's father is the representation reference, not the product.
    const NUQString channel = modeler->GetMacroModelerName();
    return NUQPLMCommonPrivateEventServices(channel).LogPLMEvent(reference.Get(), instance.Get(),
                                                                 NUQPLMModelerEventEntityType::RepInstance,
                                                                 NUQPLMModelerEventActionType::Remove, true);
  }

  HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) override {
    if (context == NUQDeletionContext::Forced) return S_OK;
    const bool skip = context == NUQDeletionContext::Cascade;
    return FAILED(NUQPsiBusinessLogicServices::PrdRunCheckDelete({this}, skip, /*repInstance=*/true)) ? E_FAIL : S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCoreInformSEOnActionOnRepInst, ClassKind::Forwarded, NUQLateType::kRepInstance);
NUQ_BIND_TIE(NUQIPLMClientCoreInformSEOnAction, NUQEPrdPLMClientCoreInformSEOnActionOnRepInst);
