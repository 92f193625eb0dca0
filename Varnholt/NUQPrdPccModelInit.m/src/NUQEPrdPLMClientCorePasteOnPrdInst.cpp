#include "NUQIPLMClientCoreInstance.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMClientCorePasteAdaptor.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"

/// What is pasted onto a product instance goes under its reference.
class NUQEPrdPLMClientCorePasteOnPrdInst final : public NUQPLMClientCorePasteAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  using NUQPLMClientCorePasteAdaptor::Paste;
  HRESULT Paste(const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                NUQListValNUQBaseUnknown_var& pasted, const NUQIPLMClientCorePath* path) override {
    if (objects.IsEmpty() || !format || !pasted.IsEmpty()) return E_INVALIDARG;
    if (!format->IsNamed(sPLMCompFormatId)) return E_FAIL;

    const NUQIPLMClientCoreInstance_var instance = NUQPsiPCCServices::GetBaseEntity(GetImpl());
    const NUQEntitySR reference = instance ? instance->GetReference() : nullptr;
    const auto target = reference ? reference->QueryComponent<NUQIPLMClientCorePaste>() : nullptr;
    return target ? target->Paste(objects, format, pasted, path) : E_FAIL;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCorePasteOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPLMClientCorePaste, NUQEPrdPLMClientCorePasteOnPrdInst);
