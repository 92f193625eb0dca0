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
  HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) override { return Check(*GetImpl(), context); }
  HRESULT BeforeDeleteInContext(NUQDeletionContext context) override { return Tell(*GetImpl(), context); }

  /// What the hook of `instance`, the object itself, does.
  static HRESULT Check(const NUQBaseUnknown& instance, NUQDeletionContext context);
  static HRESULT Tell(const NUQBaseUnknown& instance, NUQDeletionContext context);
  /// `Tell` of an instance that is known to answer `NUQIPrdObject`.
  static HRESULT TellAnswering(const NUQBaseUnknown& instance, NUQDeletionContext context);

 private:
  /// What `Tell` does once the father is found.
  static HRESULT TellFather(const NUQPrdRemovalFather& father, const NUQBaseUnknown& instance,
                            NUQDeletionContext context);
};

NUQ_DEFINE_EXTENSION(NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst, ClassKind::Forwarded, NUQLateType::kInstance);
NUQ_BIND_TIE(NUQIPLMClientCoreInformSEOnAction, NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst);

HRESULT NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst::Check(const NUQBaseUnknown& instance,
                                                             NUQDeletionContext context) {
  // The instance's view is made where it is used: a removal that was checked needs none without a customer's rule.
  // Whether the instance answers, the check of a reference's own management has found already.
  const NUQPrdRemovalFather* checked = NUQPrdCheckedRemoval::FatherOf(&instance);
  if (!(checked && checked->ChecksProductObjects()) && !NUQPrdAnswers<NUQIPrdObject>(instance)) return E_FAIL;

  if (context != NUQDeletionContext::Forced) {
    const bool skip = context == NUQDeletionContext::Cascade;
    const std::optional<HRESULT> known = NUQPrdCheckedRemoval::ControlOf(&instance);
    const HRESULT controlled = known ? *known : NUQPrdCheckIsJRVLControlled(&instance);
    NUQ_RETURN_IF_FAILED(
        NUQPrdRunCheckDelete(instance, NUQIPrdObject::ClassId(), controlled, skip, /*repInstance=*/false));
  }
  if (checked) return S_OK;
  const NUQIPrdObject_var object = &instance;
  const NUQIPrdObject_var father = FatherOfInstance(object);
  if (!father || NUQPrdIsInAxisSystemOperation(father)) return S_OK;
  NUQ_RETURN_IF_FAILED(
      NUQPrdPositioningSRServices::CheckIntegrityRulesBeforeRemove(AsNavReference(father), AsNavInstance(object)));
  return S_OK;
}

HRESULT NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst::Tell(const NUQBaseUnknown& instance,
                                                            NUQDeletionContext context) {
  return NUQPrdAnswers<NUQIPrdObject>(instance) ? TellAnswering(instance, context) : E_FAIL;
}

HRESULT NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst::TellAnswering(const NUQBaseUnknown& instance,
                                                                     NUQDeletionContext context) {
  // A removal that was checked has its father in hand; otherwise the instance's view finds it.
  if (const NUQPrdRemovalFather* checked = NUQPrdCheckedRemoval::FatherOf(&instance)) {
    return TellFather(*checked, instance, context);
  }
  const NUQIPrdObject_var father = FatherOfInstance(NUQIPrdObject_var(&instance));
  return father ? TellFather(NUQPrdRemovalFather(*father), instance, context) : S_OK;
}

HRESULT NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst::TellFather(const NUQPrdRemovalFather& father,
                                                                  const NUQBaseUnknown& instance,
                                                                  NUQDeletionContext context) {
  // The instance is passed as itself, which is what its view is compared by.
  const NUQBaseUnknown& itself = *instance.GetImpl();
  if (father) {
    // A deletion, once decided, completes; what cannot be withdrawn goes with the instance.
    father.RemovePersistentInstance(itself, /*keepRepositioning=*/context == NUQDeletionContext::Cascade);
    father.AnnounceRemoval(itself);
  }
  if (!NUQPrdNamesHearOfRemoval(father.Reference())) return S_OK;
  if (const NUQIPLMInstanceNameManager_var names = &father.Reference()) {
    std::ignore = names->RemovePLMInstance(itself.GetImpl());
  }
  return S_OK;
}

namespace {

/// The module's own hook of an instance, told as the function that it is.
class OwnDeletionHook final : public NUQPLMDeletionHook {
 public:
  explicit OwnDeletionHook(const NUQBaseUnknown& instance) : instance_(instance) {}
  HRESULT CheckBeforeDeleteInContext(NUQDeletionContext context) const override {
    return NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst::Check(instance_, context);
  }
  /// The store tells the hook only after it has asked it, and the check refuses an instance that does not answer.
  HRESULT BeforeDeleteInContext(NUQDeletionContext context) const override {
    return NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst::TellAnswering(instance_, context);
  }

 private:
  const NUQBaseUnknown& instance_;
};

}  // namespace

HRESULT NUQPrdDeleteInstanceEntity(NUQPLMClientCore& transaction, const NUQEntitySR& entity) {
  if (!NUQBindsTo<NUQIPLMClientCoreInformSEOnAction, NUQEPrdPLMClientCoreInformSEOnActionOnPrdInst>(
          *entity->GetImpl()->GetMetaObject())) {
    return transaction.DeleteEntity(entity);
  }
  return transaction.DeleteEntity(entity, NUQDeletionContext::Explicit, OwnDeletionHook(*entity->GetImpl()));
}
