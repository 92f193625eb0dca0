#include <span>
#include <unordered_set>

#include "NUQDiagnostics.h"
#include "NUQFLPZmoInstanceAdapter.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPLMRepositionable.h"
#include "NUQIPrdInstance.h"
#include "NUQIPrdInstancesMgmt.h"
#include "NUQIPrdObject.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQLateTypeNames.h"
#include "NUQMathTransformation.h"
#include "NUQMetaClass.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMClientCoreAttrMgr.h"
#include "NUQPLMPrivateEventServices.h"
#include "NUQPositionOverrides.h"
#include "NUQPrdAdditionSteps.h"
#include "NUQPrdAnswers.h"
#include "NUQPrdIsContinuousQuantity.h"
#include "NUQPrdIsTerminal.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdRefuse.h"
#include "NUQPrdRemovalSteps.h"
#include "NUQPsiAuthorizedControlledAttributesServices.h"
#include "NUQRegistration.h"
#include "PLMModelerPropertiesServices.h"

namespace {

using Events = NUQPLMPrivateEventServices;
using Structure = NUQPLMBasicStructureServices;

/// The attributes of an instance that an add gives none, made once for all of them.
constinit const NUQListValNUQIHyxParm_var kNoAttributes;

/// The entity of what `NUQPsiPCCServices::GetBaseReference` answers: null for anything but a loaded product reference.
/// Only the entity of a reference answers that interface, and the entity's own view costs no extension object. The
/// caller holds the object.
NUQIPLMClientCoreSpecializedEntity* AsReferenceEntity(const NUQBaseUnknown* object) {
  NUQIPLMClientCoreSpecializedEntity* entity = object && !object->IsNull() ? NUQEntityIn(object) : nullptr;
  return entity && entity->GetType().CoreType() == NUQPLMCoreType::Reference ? entity : nullptr;
}

/// Whether `AsReferenceEntity` would find the entity, which is not held for that.
bool IsReferenceEntity(const NUQBaseUnknown& object) {
  const NUQPLMType* type = NUQPLMClientCoreAttrMgr::TypeOf(object);
  return type && type->CoreType() == NUQPLMCoreType::Reference && !object.IsNull();
}

bool MayBeInstantiatedAs(const NUQBaseUnknown_var& reference, bool continuousQuantity) {
  if (continuousQuantity && !NUQPrdIsTerminal(reference.Get()).value_or(false)) return false;
  // A reference that is no longer loaded has no view to list its instances.
  const NUQEntitySR first = reference && !reference->IsNull() ? NUQFirstInstanceOf(reference.Get()) : nullptr;
  return !first || NUQPrdIsContinuousQuantity(first) == continuousQuantity;
}

/// Each answer of a view below is asked of the object itself, which need not be made that view for it.
HRESULT CheckNoCycle(const NUQBaseUnknown& father, const NUQBaseUnknown_var& reference) {
  if (!reference || !NUQPrdIsReference(*reference) || !NUQPrdIsReference(father)) return E_INVALIDARG;
  const std::optional<bool> isCycle = NUQPrdHoldsReference(*reference, father);
  if (!isCycle) return E_FAIL;
  return *isCycle ? NUQPrdRefuse("ProductERR_35") : S_OK;
}

/// Whether an instance of `reference` under `father` would put `father` below itself.
bool WouldCloseCycle(const NUQBaseUnknown& father, const NUQBaseUnknown_var& reference) {
  return NUQPrdHoldsReference(*reference, father).value_or(reference.GetImpl() == father.GetImpl());
}

HRESULT WriteIdentityPosition(const NUQEntitySR& instance) {
  static const NUQMathTransformation::Coefficients kIdentity = NUQMathTransformation().GetCoefficients();
  return NUQPLMClientCoreAttrMgr(instance, kPrdModelerKey).SetPosition(kIdentity);
}

/// Null when the event is not declared.
NUQIHyxSignature_var FindEvent(std::string_view name) {
  NUQIHyxSignature_var event;
  // An unknown event leaves the handle null, which the callers test.
  std::ignore = Events::GetKnowledgeEvent(name, event.Out());
  return event;
}

/// Whether a knowledge event sent to the reference can reach anyone. Events are looked up and sent only then.
bool IsHeard(const NUQBaseUnknown* reference) { return NUQFLPZmoInstanceAdapter::MayHaveListeners(reference); }

HRESULT CheckQuantities(std::span<const NUQBaseUnknown_var> references, bool asContinuousQuantity) {
  for (const NUQBaseUnknown_var& reference : references) {
    if (!MayBeInstantiatedAs(reference, asContinuousQuantity)) return E_INVALIDARG;
  }
  return S_OK;
}

}  // namespace

/// Checks, creates, removes and announces the instances under a product reference.
class NUQEPrdInstancesMgmtOnPrdRef final : public NUQIPrdInstancesMgmt {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CheckInstantiation(const NUQListValNUQBaseUnknown_var& references, bool asContinuousQuantity) const override;
  HRESULT CheckContinuousQuantityInstantiation(const NUQListValNUQBaseUnknown_var& references,
                                               bool asContinuousQuantity) const override;
  HRESULT CreateInstance(const NUQBaseUnknown_var& reference, const NUQListValNUQIHyxParm_var& publicAttributes,
                         const NUQListValNUQIHyxParm_var& controlledAttributes, NUQBaseUnknown*& instance,
                         bool asContinuousQuantity, const IID& iid) override;
  HRESULT Reserved() override { return E_NOTIMPL; }
  HRESULT CheckInstancesToRemove(const NUQListValNUQBaseUnknown_var& instances) const override;
  HRESULT RemoveInstances(const NUQBaseUnknown_var& instance) override;
  HRESULT NotifyInstancesChanged(const NUQListValNUQBaseUnknown_var& inserted,
                                 const NUQListValNUQBaseUnknown_var& removed) override;
  HRESULT RemovePersistentInstance(const NUQBaseUnknown_var& instance, bool keepRepositioning) override;

  // The steps of an instantiation and of a removal for the management of `reference`, which they need not make.
  static HRESULT CheckInstantiationOf(const NUQBaseUnknown& reference, std::span<const NUQBaseUnknown_var> references,
                                      bool asContinuousQuantity);
  static HRESULT CreateInstanceOf(const NUQBaseUnknown& parent, const NUQBaseUnknown_var& reference,
                                  const NUQListValNUQIHyxParm_var& publicAttributes,
                                  const NUQListValNUQIHyxParm_var& controlledAttributes, NUQBaseUnknown*& instance,
                                  bool asContinuousQuantity, const IID& iid);
  static void Announce(const NUQBaseUnknown& reference, std::span<const NUQBaseUnknown_var> inserted,
                       std::span<const NUQBaseUnknown_var> removed);
  /// `CheckInstancesToRemove` of a list of the instance alone.
  static HRESULT CheckInstanceToRemove(const NUQBaseUnknown& reference, const NUQBaseUnknown_var& instance);
  static HRESULT DeleteInstance(const NUQBaseUnknown_var& instance);
  static HRESULT WithdrawLegacyData(const NUQBaseUnknown& reference, const NUQBaseUnknown_var& instance,
                                    bool keepRepositioning);
  /// Whether `NotifyInstancesChanged` of a removal could reach anybody.
  static bool IsRemovalHeard(const NUQBaseUnknown& reference);

 private:
  static void RaiseInsertEvents(const NUQBaseUnknown& reference, std::span<const NUQBaseUnknown_var> instances);
  static void RaiseRemoveEvents(const NUQBaseUnknown& reference, std::span<const NUQBaseUnknown_var> instances);
  /// False when the instance is repositionable although the reference has no definition of that.
  static bool UnsetRepositionability(const NUQBaseUnknown& reference, const NUQBaseUnknown_var& instance);
};

HRESULT NUQEPrdInstancesMgmtOnPrdRef::CheckInstantiation(const NUQListValNUQBaseUnknown_var& references,
                                                         bool asContinuousQuantity) const {
  return CheckInstantiationOf(*this, references, asContinuousQuantity);
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::CheckInstantiationOf(const NUQBaseUnknown& reference,
                                                           std::span<const NUQBaseUnknown_var> references,
                                                           bool asContinuousQuantity) {
  const NUQEntitySR father = AsReferenceEntity(&reference);
  if (!father || NUQPrdIsTerminal(&reference).value_or(true)) return E_INVALIDARG;
  NUQ_RETURN_IF_FAILED(CheckQuantities(references, asContinuousQuantity));
  if (references.empty()) return E_INVALIDARG;
  if (references.size() == 1) return CheckNoCycle(*father, references.front());

  std::unordered_set<NUQBaseUnknown_var> checked;
  for (const NUQBaseUnknown_var& child : references) {
    if (checked.insert(child).second) NUQ_RETURN_IF_FAILED(CheckNoCycle(*father, child));
  }
  return S_OK;
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::CheckContinuousQuantityInstantiation(
    const NUQListValNUQBaseUnknown_var& references, bool asContinuousQuantity) const {
  return CheckQuantities(references, asContinuousQuantity);
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::CreateInstance(const NUQBaseUnknown_var& reference,
                                                     const NUQListValNUQIHyxParm_var& publicAttributes,
                                                     const NUQListValNUQIHyxParm_var& controlledAttributes,
                                                     NUQBaseUnknown*& instance, bool asContinuousQuantity,
                                                     const IID& iid) {
  return CreateInstanceOf(*this, reference, publicAttributes, controlledAttributes, instance, asContinuousQuantity,
                          iid);
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::CreateInstanceOf(const NUQBaseUnknown& parent,
                                                       const NUQBaseUnknown_var& reference,
                                                       const NUQListValNUQIHyxParm_var& publicAttributes,
                                                       const NUQListValNUQIHyxParm_var& controlledAttributes,
                                                       NUQBaseUnknown*& instance, bool asContinuousQuantity,
                                                       const IID& iid) {
  if (!reference || instance) return E_INVALIDARG;
  NUQIPLMClientCoreSpecializedEntity* father = AsReferenceEntity(&parent);
  NUQIPLMClientCoreSpecializedEntity* target = NUQEntityIn(reference.Get());
  if (!father || !target) return E_FAIL;

  NUQIType_var type;
  if (asContinuousQuantity) {
    type = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kContinuousQuantityInstance);
  }
  NUQEntitySR entity;
  const HRESULT result = NUQHyxPLMCoreServices::CreateInstanceFromType(kPrdModelerKey, father, target, entity, type);
  // The client core refuses a link that a rule or a listener has turned into a cycle since the instantiation check.
  if (FAILED(result) && WouldCloseCycle(*father, reference)) return NUQPrdRefuse("ProductERR_35");
  if (FAILED(result) || !entity) return result;
  NUQ_RETURN_IF_FAILED(WriteIdentityPosition(entity));
  NUQ_RETURN_IF_FAILED(entity->QueryComponent(iid, instance));

  // The instance exists by now, so a value that is refused does not fail the creation.
  if (!publicAttributes.IsEmpty()) {
    std::ignore = PLMModelerPropertiesServices::ValuatePublicAttributesViaNUQIInstance(entity, publicAttributes);
  }
  if (!controlledAttributes.IsEmpty()) {
    std::ignore =
        NUQPsiAuthorizedControlledAttributesServices::ValuateControlledList(entity.Get(), controlledAttributes);
  }
  return S_OK;
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::CheckInstancesToRemove(const NUQListValNUQBaseUnknown_var& instances) const {
  if (!AsReferenceEntity(this) || instances.IsEmpty()) return E_INVALIDARG;

  // The father is compared as itself: this reference answers `NUQIPrdObject`, as the father asked for it would.
  const auto isChild = [this](const NUQBaseUnknown_var& object) { return IsChildInstanceOf(object, *this); };
  return std::all_of(instances.begin(), instances.end(), isChild) ? S_OK : E_INVALIDARG;
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::CheckInstanceToRemove(const NUQBaseUnknown& reference,
                                                            const NUQBaseUnknown_var& instance) {
  return IsReferenceEntity(reference) && IsChildInstanceOf(instance, reference) ? S_OK : E_INVALIDARG;
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::RemoveInstances(const NUQBaseUnknown_var& instance) {
  return DeleteInstance(instance);
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::DeleteInstance(const NUQBaseUnknown_var& instance) {
  if (!instance) return E_INVALIDARG;
  NUQPLMClientCore* transaction = NUQPLMClientCore::GetCurrent();
  const NUQEntitySR entity = NUQEntityOf(instance.Get());
  if (!transaction || !entity) return E_FAIL;
  // The client core would as readily delete a reference, with all that it aggregates.
  return NUQPrdAnswers<NUQIPLMNavInstance>(*instance) ? NUQPrdDeleteInstanceEntity(*transaction, entity) : E_INVALIDARG;
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::NotifyInstancesChanged(const NUQListValNUQBaseUnknown_var& inserted,
                                                             const NUQListValNUQBaseUnknown_var& removed) {
  Announce(*this, inserted, removed);
  return S_OK;
}

void NUQEPrdInstancesMgmtOnPrdRef::Announce(const NUQBaseUnknown& reference,
                                            std::span<const NUQBaseUnknown_var> inserted,
                                            std::span<const NUQBaseUnknown_var> removed) {
  constexpr auto kInstances = NUQPLMModelerEventEntityType::Instance;
  NUQBaseUnknown* father = reference.GetImpl();
  // The announcements are notices; the change is made. Both go out, the second even of no instance, where the channel
  // has a listener, which is asked once; only then are the lists that they carry made.
  if (NUQPLMCommonPrivateEventServices(kProductEventChannel).HasListeners()) {
    std::ignore = Events::LogProductEvent(father, NUQListValNUQBaseUnknown_var(inserted.begin(), inserted.end()),
                                          kInstances, NUQPLMModelerEventActionType::Create, true);
    std::ignore = Events::LogProductEvent(father, NUQListValNUQBaseUnknown_var(removed.begin(), removed.end()),
                                          kInstances, NUQPLMModelerEventActionType::Remove, true);
  }

  if (!inserted.empty()) RaiseInsertEvents(reference, inserted);
  if (!removed.empty()) RaiseRemoveEvents(reference, removed);
}

void NUQEPrdInstancesMgmtOnPrdRef::RaiseInsertEvents(const NUQBaseUnknown& father,
                                                     std::span<const NUQBaseUnknown_var> instances) {
  // Both events are sent, or neither when one is not declared.
  NUQIHyxSignature_var insert;
  NUQIHyxSignature_var inserted;
  bool isLookedUp = false;
  for (const NUQBaseUnknown_var& instance : instances) {
    // An event that reaches nobody changes nothing, so a pair is skipped only when neither end can hear it. Whether its
    // reference can is first asked without the instance's product view.
    if (!NUQFLPZmoInstanceAdapter::MayInsertionBeHeard(father.GetImpl(), instance.Get())) continue;
    const auto reference = ReferenceObjectOf<NUQBaseUnknown>(instance);
    if (!reference) continue;
    if (!IsHeard(father.GetImpl()) && !IsHeard(reference.Get())) continue;
    if (!std::exchange(isLookedUp, true)) {
      insert = FindEvent(NUQPrdKnowledgeEvent::kInsert);
      inserted = FindEvent(NUQPrdKnowledgeEvent::kInserted);
    }
    if (!insert || !inserted) return;
    Events::SendKnowledgeEvent(father.GetImpl(), instance, insert);
    Events::SendKnowledgeEvent(reference, instance, inserted);
  }
}

bool NUQEPrdInstancesMgmtOnPrdRef::IsRemovalHeard(const NUQBaseUnknown& reference) {
  return NUQPLMCommonPrivateEventServices(kProductEventChannel).HasListeners() || IsHeard(reference.GetImpl());
}

void NUQEPrdInstancesMgmtOnPrdRef::RaiseRemoveEvents(const NUQBaseUnknown& father,
                                                     std::span<const NUQBaseUnknown_var> instances) {
  if (!IsHeard(father.GetImpl())) return;
  const NUQIHyxSignature_var remove = FindEvent(NUQPrdKnowledgeEvent::kRemove);
  if (!remove) return;
  for (const NUQBaseUnknown_var& instance : instances) Events::SendKnowledgeEvent(father.GetImpl(), instance, remove);
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::RemovePersistentInstance(const NUQBaseUnknown_var& instance,
                                                               bool keepRepositioning) {
  return WithdrawLegacyData(*this, instance, keepRepositioning);
}

HRESULT NUQEPrdInstancesMgmtOnPrdRef::WithdrawLegacyData(const NUQBaseUnknown& reference,
                                                         const NUQBaseUnknown_var& instance, bool keepRepositioning) {
  // Each interface below is asked of the instance itself, which need not be made a product instance view for that.
  if (!instance || !NUQPrdAnswers<NUQIPrdInstance>(*instance)) return E_INVALIDARG;
  // Most instances never had anything kept for them by the legacy stores, and nothing to ask them.
  if (!NUQPositionOverrides::MayHoldLegacyData(instance.Get())) return S_OK;

  const bool dropRepositioning = !keepRepositioning && UnsetRepositionability(reference, instance);
  // What `Structure::RemovePersistentComponent` does for each, with the legacy scope asked for once. The instance goes
  // whether or not its overrides could be withdrawn.
  if (const NUQIScopingObjectForOldPGPPMRPrivateReps_var scope = instance) {
    std::ignore = scope->RemoveLegacyGraphicProperties();
    if (dropRepositioning) std::ignore = scope->RemoveLegacyPositions();
  }
  return S_OK;
}

bool NUQEPrdInstancesMgmtOnPrdRef::UnsetRepositionability(const NUQBaseUnknown& reference,
                                                          const NUQBaseUnknown_var& instance) {
  const NUQIPLMRepositionable_var repositionable = instance;
  if (!repositionable || !repositionable->GetImpactedDefinition()) return true;

  const NUQIPLMRepositionableDefinition_var definition = &reference;
  if (!definition) {
    NUQFatalErrorSimple("!!spRepositionableDefinition");
    return false;
  }
  // The instance goes whether or not what it repositioned could be told.
  std::ignore = Structure::UnsetRepositionableImpactedObjects(definition, NUQIPrdInstance_var(instance).Get());
  return true;
}

NUQPrdFatherSteps::NUQPrdFatherSteps(const NUQBaseUnknown& reference) : reference_(*reference.GetImpl()) {
  const NUQMetaClass& lateType = *reference_.GetMetaObject();
  isOwn_ = NUQBindsTo<NUQIPrdInstancesMgmt, NUQEPrdInstancesMgmtOnPrdRef>(lateType);
  if (!isOwn_ && lateType.FindBinding(NUQIPrdInstancesMgmt::ClassId())) other_ = &reference_;
}

HRESULT NUQPrdAdditionFather::CheckInstantiation(std::span<const NUQBaseUnknown_var> references,
                                                 bool asContinuousQuantity) const {
  if (isOwn_) return NUQEPrdInstancesMgmtOnPrdRef::CheckInstantiationOf(reference_, references, asContinuousQuantity);
  return other_->CheckInstantiation({references.begin(), references.end()}, asContinuousQuantity);
}

HRESULT NUQPrdAdditionFather::CreateInstance(const NUQBaseUnknown_var& reference, NUQBaseUnknown*& instance,
                                             bool asContinuousQuantity) const {
  if (isOwn_) {
    return NUQEPrdInstancesMgmtOnPrdRef::CreateInstanceOf(reference_, reference, kNoAttributes, kNoAttributes, instance,
                                                          asContinuousQuantity, CLSID_NUQBaseUnknown);
  }
  return other_->CreateInstance(reference, kNoAttributes, kNoAttributes, instance, asContinuousQuantity,
                                CLSID_NUQBaseUnknown);
}

HRESULT NUQPrdAdditionFather::AnnounceInsertion(std::span<const NUQBaseUnknown_var> instances) const {
  if (!isOwn_) return other_->NotifyInstancesChanged({instances.begin(), instances.end()}, {});
  NUQEPrdInstancesMgmtOnPrdRef::Announce(reference_, instances, {});
  return S_OK;
}

HRESULT NUQPrdRemovalFather::CheckInstanceToRemove(const NUQBaseUnknown_var& instance) const {
  if (isOwn_) return NUQEPrdInstancesMgmtOnPrdRef::CheckInstanceToRemove(reference_, instance);
  return other_ ? other_->CheckInstancesToRemove({instance}) : E_INVALIDARG;
}

HRESULT NUQPrdRemovalFather::RemoveInstance(const NUQBaseUnknown_var& instance) const {
  if (isOwn_) return NUQEPrdInstancesMgmtOnPrdRef::DeleteInstance(instance);
  return other_ ? other_->RemoveInstances(instance) : E_INVALIDARG;
}

void NUQPrdRemovalFather::RemovePersistentInstance(const NUQBaseUnknown& instance, bool keepRepositioning) const {
  if (isOwn_) {
    // Whatever it would answer, an instance that the legacy stores never marked has nothing to withdraw.
    if (!NUQPositionOverrides::MayHoldLegacyData(&instance)) return;
    std::ignore = NUQEPrdInstancesMgmtOnPrdRef::WithdrawLegacyData(reference_, &instance, keepRepositioning);
  } else if (other_) {
    std::ignore = other_->RemovePersistentInstance(&instance, keepRepositioning);
  }
}

void NUQPrdRemovalFather::AnnounceRemoval(const NUQBaseUnknown& instance) const {
  if (isOwn_ && !NUQEPrdInstancesMgmtOnPrdRef::IsRemovalHeard(reference_)) return;
  // Heard, the announcement needs the management itself.
  const NUQIPrdInstancesMgmt_var management = isOwn_ ? NUQIPrdInstancesMgmt_var(&reference_) : other_;
  if (management) std::ignore = management->NotifyInstancesChanged({}, {NUQBaseUnknown_var(&instance)});
}

NUQ_DEFINE_EXTENSION(NUQEPrdInstancesMgmtOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdInstancesMgmt, NUQEPrdInstancesMgmtOnPrdRef);
