/*
 * The whole state is one named extension on the instance and a boolean attribute inside it.
 * Freezing creates the extension and sets the flag, unfreezing deletes the extension together with
 * its flag, and both ask IsFrozen first so that a repeated call changes nothing. The flag is
 * reached through NUQIPsiModelAttributes, the interface that the second class binds to a late type
 * of extension through its base adaptor.
 */
#include "NUQIPLMRepositionedFreeze.h"
#include "NUQIPrdRepositionedFreeze.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPrdPGPConstants.h"
#include "NUQRegistration.h"
#include "PLMEPsiModelAttributesOnInstExtAdaptor.h"

/// Keeps the freeze of an instance as a flag in one of its extensions.
class NUQEPLMRepositionedFreezeOnWEQInst final : public NUQIPLMRepositionedFreeze {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT Freeze() override {
    if (IsFrozen()) return S_OK;

    NUQBaseUnknown_var extension;
    // Without the extension there are no attributes, which the next line tests.
    std::ignore = NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(
        GetImpl(), NUQPrdPGPConstants::EXT_FROZEN_PMR, extension);
    const NUQIPsiModelAttributes_var attributes = extension;
    // Whatever goes wrong, the answer is a plain E_FAIL. If only the flag cannot be set, the
    // extension stays, but IsFrozen still says false and a later call tries again.
    return attributes && SUCCEEDED(attributes->SetBooleanSva(NUQPrdPGPConstants::ATTR_FROZEN_PMR, true)) ? S_OK
                                                                                                         : E_FAIL;
  }

  HRESULT Unfreeze() override {
    if (!IsFrozen()) return S_OK;
    return NUQPLMBaseExtensionsServices::DeleteExtensionByName(GetImpl(), NUQPrdPGPConstants::EXT_FROZEN_PMR);
  }

  bool IsFrozen() const override {
    NUQBaseUnknown_var extension;
    // An instance without the extension is not frozen.
    std::ignore =
        NUQPLMBaseExtensionsServices::GetExtensionByName(GetImpl(), NUQPrdPGPConstants::EXT_FROZEN_PMR, extension);
    const NUQIPsiModelAttributes_var attributes = extension;
    bool isFrozen = false;
    // A missing extension, a failed read and a stored false all count as not frozen.
    return attributes && SUCCEEDED(attributes->GetBooleanSva(NUQPrdPGPConstants::ATTR_FROZEN_PMR, isFrozen)) &&
           isFrozen;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPLMRepositionedFreezeOnWEQInst, ClassKind::Stateful, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPLMRepositionedFreeze, NUQEPLMRepositionedFreezeOnWEQInst);
NUQ_BIND_TIE(NUQIPrdRepositionedFreeze, NUQEPLMRepositionedFreezeOnWEQInst);

class PLMEPsiModelAttributesOnPMRFixedContextExt final : public PLMEPsiModelAttributesOnInstExtAdaptor {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPsiModelAttributesOnPMRFixedContextExt, ClassKind::Stateless,
                     NUQLateType::kPMRFixedContextExtension);
NUQ_BIND_BOA(NUQIPsiModelAttributes, PLMEPsiModelAttributesOnPMRFixedContextExt);
