#include <optional>

#include "NUQIPLMInstanceNameManager.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMClientCoreInformSEOnActionAdaptor.h"
#include "NUQPrdAnswers.h"
#include "NUQPrdCheckedRemoval.h"
#include "NUQPrdDeleteRule.h"
#include "NUQPrdIsInAxisSystemOperation.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdPositioningSRServices.h"
#include "NUQPrdRemovalSteps.h"
#include "NUQRegistration.h"

namespace {

NUQIPrdObject_var FatherOfInstance(const NUQIPrdObject_var& object) {
  return NUQPLMBasicStructureServices::IsPrdInstance(object) ? object->FatherProduct() : nullptr;
}

}  // namespace

/// Checks and announces the deletion of a product instance, whoever asked for it.
class NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst final : public NUQPrdPLMClientCoreInformSEOnActionAdaptor {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) override {
    // The instance's view is made where it is used: a removal that was checked needs none without a customer's rule.
    if (!NUQPrdAnswers<NUQIPrdObject>(*this)) return E_FAIL;

    if (context != NUQDeletionContext::Forced) {
      const bool skip = context == NUQDeletionContext::Cascade;
      NUQ_RETURN_IF_FAILED(NUQPrdRunCheckDelete(*this, NUQIPrdObject::ClassId(), skip, /*repInstance=*/false));
    }
    if (NUQPrdCheckedRemoval::IsChecked(this)) return S_OK;
    const NUQIPrdObject_var instance = this;
    const NUQIPrdObject_var father = FatherOfInstance(instance);
    if (!father || NUQPrdIsInAxisSystemOperation(father)) return S_OK;
    NUQ_RETURN_IF_FAILED(
        NUQPrdPositioningSRServices::CheckIntegrityRulesBeforeRemove(AsNavReference(father), AsNavInstance(instance)));
    return S_OK;
  }

  HRESULT BeforeDeleteInContext(NUQDeletionContext context) override {
    if (!NUQPrdAnswers<NUQIPrdObject>(*this)) return E_FAIL;

    // A removal that was checked has its father in hand; otherwise the instance's view finds it.
    const NUQPrdRemovalFather* checked = NUQPrdCheckedRemoval::FatherOf(this);
    const NUQBaseUnknown_var father = checked ? NUQBaseUnknown_var(&checked->Reference())
                                              : NUQBaseUnknown_var(FatherOfInstance(NUQIPrdObject_var(this)));
    if (!father) return S_OK;
    std::optional<NUQPrdRemovalFather> found;
    const NUQPrdRemovalFather& management = checked ? *checked : found.emplace(*father);
    if (management) {
      // The instance is passed as itself, which is what its view is compared by.
      const NUQBaseUnknown_var instance = GetImpl();
      // A deletion, once decided, completes; what cannot be withdrawn goes with the instance.
      management.RemovePersistentInstance(instance, /*keepRepositioning=*/context == NUQDeletionContext::Cascade);
      management.AnnounceRemoval(instance);
    }
    if (!NUQPrdNamesHearOfRemoval(*father)) return S_OK;
    if (const NUQIPLMInstanceNameManager_var names = father) std::ignore = names->RemovePLMInstance(this);
    return S_OK;
  }
};

NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst, ClassKind::Forwarded, NUQLateType::kInstance);
NUQ_BIND_TIE(NUQIPLMClientCoreInformSEOnAction, NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst);
