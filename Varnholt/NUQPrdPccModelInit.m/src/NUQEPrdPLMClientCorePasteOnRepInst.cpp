#include "NUQIPsiRepresentationReference.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdCCPOpenessServices.h"
#include "NUQPrdClientCorePasteAdaptor.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPasteErrors.h"
#include "NUQRegistration.h"

/// Only another module can paste into a representation.
class NUQEPrdPLMClientCorePasteOnRepInst final : public NUQPrdClientCorePasteAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  using NUQPrdClientCorePasteAdaptor::Paste;
  HRESULT Paste(const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                NUQListValNUQBaseUnknown_var& pasted, const NUQIPLMClientCorePath*) override {
    using namespace NUQPrdCCPOpenessServices;
    if (!format || !IsPasteable(*format)) return E_FAIL;
    if (TryPasteOpeness(OfferedAtoms::All, objects, format, pasted)) return S_OK;

    NUQPrdPasteErrors::Raise("ProductERR_812", ReferenceObjectOf<NUQIPsiRepresentationReference>(this), "");
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCorePasteOnRepInst, ClassKind::Stateless, NUQLateType::kRepInstance);
NUQ_BIND_BOA(NUQIPLMClientCorePaste, NUQEPrdPLMClientCorePasteOnRepInst);
