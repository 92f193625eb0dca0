/*
 * Holds an editable description of a place in a product structure (a path of instances, a
 * representation instance and a target, with an update contract and a depth) and converts it to
 * and from snapshots and NUQOmbVOInfo. The setters store what they get without checking it; GetPLO
 * and CheckPLOInfo judge the parts. GetPLO demands a root, turns the path into components, has the
 * parts checked and only then asks for a snapshot, translating errors of the validity check into
 * product errors. SetFromPLO goes the other way, through the mediator and the descriptor of the
 * snapshot.
 */
#include "NUQPLOInfo.h"

#include "NUQDiagnostics.h"
#include "NUQIPrivatePLOInfo.h"
#include "NUQOmbVOServices.h"
#include "NUQPLOSnapshot.h"
#include "NUQPrdPLOPaths.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQPrdPccRepPrivateServices.h"
#include "NUQPrdRefuse.h"
#include "NUQRegistration.h"
#include "PLMI3DVO.h"

namespace {

using Contract = NUQIPLOInfoFactory::UpdateContract;
using Flavour = NUQOmbVOUpdateFlavour::UpdateFlavour;

// Read in both directions, so each contract and each flavour may stand here only once. A contract
// that is not listed becomes Flavour::Unknown; a flavour that is not listed makes ReadContract
// fail and leave its result untouched.
constexpr std::pair<Contract, Flavour> kFlavours[] = {{Contract::TIC, Flavour::TargetInContext},
                                                      {Contract::TOC, Flavour::TargetOutOfContext},
                                                      {Contract::CO, Flavour::ContextOnly},
                                                      {Contract::NO, Flavour::Nothing}};

Flavour FlavourOf(Contract wanted) {
  for (const auto& [contract, flavour] : kFlavours) {
    if (contract == wanted) return flavour;
  }
  return Flavour::Unknown;
}

HRESULT ReadContract(Flavour wanted, Contract& result) {
  for (const auto& [contract, flavour] : kFlavours) {
    if (flavour != wanted) continue;
    result = contract;
    return S_OK;
  }
  return E_FAIL;
}

/// Empty for an error that is not one of the validity check's.
std::string_view ProductErrorFor(std::string_view checkError, bool hasRepInstance) {
  using namespace NUQVOCheckError;
  if (checkError == kNoChain) return "ProductERR_1200";
  if (checkError == kRepInstanceElsewhere) return "ProductERR_1204";
  if (checkError == kTargetOutsideRepresentation) return "ProductERR_1205";
  if (checkError == kPortElsewhere || checkError == kConnectionElsewhere) return "ProductERR_1202";
  // Two errors depend on the representation instance: for kTargetDeleted the answer is
  // ProductERR_1205 when the description has one and ProductERR_1201 when it has none. Errors not
  // named here give the empty answer, and ReportBuildFailure then passes the original error on.
  if (checkError != kTargetWithoutRepInstance && checkError != kTargetDeleted) return {};
  return hasRepInstance ? "ProductERR_1205" : "ProductERR_1201";
}

NUQIPrdObject_var RootOfTarget(const NUQILinkableObject_var& target) {
  // A product leads to its root father. Any other target is answered by the representation
  // reference that holds it, as far as that converts to a product object.
  if (const NUQIPrdObject_var product = target) return product->RootFather();
  NUQIPsiRepresentationReference_var representation;
  // A target outside any representation has no root, which is the answer.
  if (target) std::ignore = NUQPrdPccRepPrivateServices::RetrieveRepRefOfLinkableObj(target, representation);
  return representation;
}

}  // namespace

NUQPLOInfo::NUQPLOInfo() = default;

NUQPLOInfo::NUQPLOInfo(NUQListValNUQIPrdObject_var path) : path_(std::move(path)) {}

NUQPLOInfo::NUQPLOInfo(NUQListValNUQIPrdObject_var path, NUQILinkableObject_var repInstance,
                       NUQILinkableObject_var target, UpdateContract contract)
    : path_(std::move(path)), target_(std::move(target)), repInstance_(std::move(repInstance)), contract_(contract) {}

NUQPLOInfo::NUQPLOInfo(NUQListValNUQIPrdObject_var path, NUQILinkableObject_var target, UpdateContract contract)
    : NUQPLOInfo(std::move(path), nullptr, std::move(target), contract) {}

NUQPLOInfo::~NUQPLOInfo() = default;

NUQBaseUnknown* NUQPLOInfo::CreateItself() { return nullptr; }

HRESULT NUQPLOInfo::GetPLO(NUQILinkableObject_var& plo) { return GetPLO(plo, true); }

HRESULT NUQPLOInfo::GetPLO(NUQILinkableObject_var& plo, bool) {
  plo = nullptr;
  NUQ_RETURN_IF_FAILED(RequireRoot());
  const NUQListPtrNUQIPLMComponent components = NUQPrdComponentsOf(path_);
  // A gap in the chain is refused here, before a descriptor exists, with the same product error
  // that kNoChain gets from the validity check.
  if (components.Contains(nullptr)) return NUQPrdRefuse("ProductERR_1200");

  const HRESULT result = NUQReportFailureOf([&] { return BuildSnapshot(components, plo); });
  return FAILED(result) ? ReportBuildFailure(result) : NUQError::GetReturn(NUQReturnKind::Success);
}

HRESULT NUQPLOInfo::RequireRoot() const {
  NUQIPrdObject_var root;
  const HRESULT result = GetRoot(root);
  if (SUCCEEDED(result) && root) return S_OK;
  // Records which parts were there, not what they were: two instances with a representation
  // instance and no target give "POFI.Size()=2;RepInst=1;Target=0". A root lookup that succeeds
  // with a null root also ends here and becomes E_FAIL.
  NUQOmx::LogError(NUQSeverity::DamagedData, "PRD_PLOInfo_BadPLO1",
                   "POFI.Size()=" + std::to_string(path_.Size()) + ";RepInst=" + (repInstance_ ? "1" : "0") +
                       ";Target=" + (target_ ? "1" : "0"));
  return FAILED(result) ? result : E_FAIL;
}

HRESULT NUQPLOInfo::BuildSnapshot(const NUQListPtrNUQIPLMComponent& components, NUQILinkableObject_var& plo) const {
  const NUQIPLMComponent_var repInstance = repInstance_;
  // The conversion gives null for an object that is no component. Without this test such a
  // representation instance would look like none at all and be dropped silently.
  if (repInstance_ && !repInstance) return E_NOINTERFACE;

  const auto descriptor = PLMIOmbLegacyVirtualObjectDescriptor::CreateEmptyDescriptor();
  NUQ_RETURN_IF_FAILED(descriptor->SetComponents(components));
  NUQ_RETURN_IF_FAILED(descriptor->SetRepObject(repInstance.Get()));
  // The descriptor gets the migrated target, while CheckValidity below gets the target as it is
  // stored.
  if (target_) NUQ_RETURN_IF_FAILED(descriptor->SetTargetObject(NUQOmbULRForPLO::Migrated(target_).Get()));
  // Has to come before the snapshot is asked for, so that an invalid combination of parts fails
  // with an error that ReportBuildFailure can translate.
  NUQ_RETURN_IF_FAILED(NUQOmbVOServices::CheckValidity(components, repInstance.Get(), target_.Get()));
  plo = NUQOmbVOServices::GetVOSnapshotFromVODesc(*descriptor);
  return plo ? S_OK : E_FAIL;
}

// Depends on the last error that the failed build left. Without one the bare HRESULT goes back; an
// error of the validity check is replaced, for example kPortElsewhere by ProductERR_1202; any
// other error is handed on as it is.
HRESULT NUQPLOInfo::ReportBuildFailure(HRESULT failure) const {
  NUQErrorPtr error = NUQError::NUQGetLastError();
  if (!error) return failure;
  const std::string_view productError = ProductErrorFor(error->GetMsgId(), static_cast<bool>(repInstance_));
  return productError.empty() ? NUQError::GetReturn(NUQReturnKind::Failure, std::move(error))
                              : NUQPrdRefuse(productError);
}

HRESULT NUQPLOInfo::SetFromPLO(const NUQILinkableObject_var& plo) {
  if (!plo) return E_INVALIDARG;
  const NUQHandle<NUQPLOSnapshot> snapshot = plo;
  if (!snapshot) return E_FAIL;

  const NUQIPrdLinkableObjectMediator_var mediator = snapshot;
  NUQIPrdRepInstance_var repInstance;
  // A snapshot answers each part, maybe empty; the description is checked as a whole.
  std::ignore = mediator->GetPathOfFirstInstances(path_);
  std::ignore = mediator->GetRepInstance(repInstance);
  repInstance_ = repInstance;
  // Read from the descriptor and not through the mediator's GetRefObj, which answers with the
  // occurrence of the path when there is no target. That occurrence would then be stored as a
  // target that the snapshot never had.
  target_ = snapshot->GetDescriptor().GetDesignation().target;
  return S_OK;
}

HRESULT NUQPLOInfo::SetFromPLOWithDepth(const NUQILinkableObject_var& plo) {
  // The level is taken before the snapshot is read, so depth_ may have changed even when
  // SetFromPLO fails. A plo without PLMI3DVO leaves depth_ as it was.
  if (const PLMI3DVO_var virtualObject = plo) depth_ = virtualObject->GetLevel();
  return SetFromPLO(plo);
}

HRESULT NUQPLOInfo::CheckPLOInfo() {
  NUQIPrdObject_var root;
  // A description without a root is refused by the checks below.
  std::ignore = GetRoot(root);
  // The path is judged first and has its own product error; CheckPLOInput then sees all the parts
  // together. Unlike GetPLO, this makes no snapshot and does not log a missing root.
  if (FAILED(NUQPrdPLOPrivateServices::CheckValidityOfDescription(path_))) return NUQPrdRefuse("ProductERR_1200");
  NUQ_RETURN_IF_FAILED(NUQReportFailureOf([&] {
    return NUQPrdPLOPrivateServices::CheckPLOInput(root, path_, NUQIPrdRepInstance_var(repInstance_).Get(),
                                                   target_.Get());
  }));
  return NUQError::GetReturn(NUQReturnKind::Success);
}

HRESULT NUQPLOInfo::SetPathOfFirstInstances(const NUQListValNUQIPrdObject_var& path) {
  path_ = path;
  return S_OK;
}

HRESULT NUQPLOInfo::SetRepInstance(const NUQILinkableObject_var& repInstance) {
  repInstance_ = repInstance;
  return S_OK;
}

HRESULT NUQPLOInfo::SetTargetObject(const NUQILinkableObject_var& target) {
  target_ = target;
  return S_OK;
}

HRESULT NUQPLOInfo::SetUpdateContract(UpdateContract contract) {
  contract_ = contract;
  return S_OK;
}

HRESULT NUQPLOInfo::SetDepth(const std::uint16_t& depth) {
  depth_ = depth;
  return S_OK;
}

HRESULT NUQPLOInfo::Reset() {
  path_.RemoveAll();
  target_ = nullptr;
  repInstance_ = nullptr;
  depth_ = 0;
  return S_OK;
}

// The first part that is present decides alone: the path, then the representation instance, then
// the target. A path whose root cannot be found fails, even if the target could have given one.
HRESULT NUQPLOInfo::GetRoot(NUQIPrdObject_var& root) const {
  root = nullptr;
  if (!path_.IsEmpty()) return NUQPrdPLOPrivateServices::GetRootFromPath(path_, root);
  if (repInstance_) return NUQPrdPLOPrivateServices::GetPLOManagerFromRepInstance(repInstance_, root);
  root = RootOfTarget(target_);
  return root ? S_OK : E_FAIL;
}

HRESULT NUQPLOInfo::GetPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) const {
  path = path_;
  return S_OK;
}

HRESULT NUQPLOInfo::GetTargetObject(NUQILinkableObject_var& target) const {
  target = target_;
  return S_OK;
}

HRESULT NUQPLOInfo::GetRefObj(NUQILinkableObject_var& object) { return GetTargetObject(object); }

HRESULT NUQPLOInfo::GetRepInstance(NUQILinkableObject_var& repInstance) const {
  repInstance = repInstance_;
  return S_OK;
}

HRESULT NUQPLOInfo::GetRepInstance(NUQIPrdRepInstance_var& repInstance) {
  repInstance = repInstance_;
  return S_OK;
}

HRESULT NUQPLOInfo::GetUpdateContract(UpdateContract& contract) const {
  contract = contract_;
  return S_OK;
}

HRESULT NUQPLOInfo::GetDepth(std::uint16_t& depth) const {
  depth = depth_;
  return S_OK;
}

HRESULT NUQPLOInfo::GetType(NUQPLOType& type) const {
  // An empty path passes None here, whereas the mediator on a snapshot passes Target. A result of
  // None is reported as E_FAIL.
  type = NUQPLOTypeOf(repInstance_ != nullptr, target_ != nullptr,
                      path_.IsEmpty() ? NUQPLOType::None : NUQPLOType::Instance);
  return type == NUQPLOType::None ? E_FAIL : S_OK;
}

HRESULT NUQPLOInfo::GetOmbObjectInContext(NUQOmbObjectInContext*& object) const {
  NUQListPtrNUQIPLMComponent components;
  for (const NUQIPrdObject_var& instance : path_) {
    // An instance that is no component is left out, so the list can be shorter than the path:
    // three instances of which one does not convert give two components.
    if (const NUQIPLMComponent_var component = instance) components.Append(component);
  }
  return NUQOmbObjectInContext::CreateObjectInContext(std::move(components), NUQIPLMComponent_var(repInstance_).Get(),
                                                      target_.GetImpl(), object);
}

HRESULT NUQPLOInfo::SetFromOmbVOInfo(const NUQOmbVOInfo& info) {
  const NUQListPtrNUQBaseUnknown& objects = info.GetListOfPO();
  // The flat list is read in the order in which GetOmbVOInfo writes it: leading product instances,
  // then perhaps a representation instance, then the target. Two instances, a representation
  // instance and a port give a path of two, with the port as target. The target is taken only when
  // exactly one object is left.
  auto next = std::find_if_not(objects.begin(), objects.end(), NUQPrdIsProductInstance);
  path_ = {objects.begin(), next};

  NUQILinkableObject_var repInstance;
  if (next != objects.end() && NUQIPrdRepInstance_var(*next)) repInstance = *next++;
  NUQILinkableObject_var target;
  if (objects.end() - next == 1) {
    target = *next;
    // A target that is still a NUQOmbULRForPLO, or that is not linkable, is refused rather than
    // stored.
    if (!target || NUQHandle<NUQOmbULRForPLO>(target)) return E_FAIL;
  }

  repInstance_ = repInstance;
  target_ = target;
  depth_ = info.GetUpdateFlavour().levelSensitivity;
  return ReadContract(info.GetUpdateFlavour().flavour, contract_);
}

HRESULT NUQPLOInfo::GetOmbVOInfo(NUQOmbVOInfo& info) const {
  // A null instance would break the run of leading instances that SetFromOmbVOInfo relies on to
  // find where the path ends.
  if (path_.Contains(nullptr)) return E_FAIL;
  NUQListPtrNUQBaseUnknown objects;
  for (const NUQIPrdObject_var& instance : path_) objects.Append(instance.GetImpl());
  if (repInstance_) objects.Append(repInstance_.GetImpl());
  if (target_) objects.Append(target_.GetImpl());

  info.SetListOfPO(std::move(objects));
  info.SetUpdateFlavour({.levelSensitivity = depth_, .flavour = FlavourOf(contract_)});
  return info.GetListOfPO().IsEmpty() ? E_FAIL : S_OK;
}

HRESULT NUQPLOInfo::GetTransformation(NUQMathTransformation& position) {
  position = {};
  // Passes E_FAIL for the case without services, where the snapshot mediator and the unfold
  // adapter pass S_OK. The position is reset first, so an old value does not survive a failure.
  return NUQPrdComputePosition(path_, position, /*withoutServices=*/E_FAIL);
}

HRESULT NUQPLOInfo::Evaluate(NUQBaseUnknown_var& result) {
  result = nullptr;
  return E_NOTIMPL;
}

HRESULT NUQPLOInfo::GetOccurrence(NUQIPrdObject_var& occurrence) {
  return NUQPrdPLOPrivateServices::GetOccurrenceFromPathOfFirstInstances(path_, occurrence);
}

NUQ_DEFINE_PLAIN(NUQPLOInfo, "NUQNull");
NUQ_BIND_BOA(NUQIPLOInfo, NUQPLOInfo);
// The contextual link services convert a description to this interface to reach SetDepth, GetDepth
// and SetFromPLOWithDepth.
NUQ_BIND_TIE(NUQIPrivatePLOInfo, NUQPLOInfo);
NUQ_BIND_TIE(NUQIPrdLinkableObjectMediator, NUQPLOInfo);
