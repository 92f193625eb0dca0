/*
 * Answers questions about a NUQPLOSnapshot from the snapshot's own descriptor, so that callers can
 * treat it like a description. The path is converted from the components in the designation on
 * first use and kept; the other parts are read from the designation at each call. Path,
 * representation instance and root report E_FAIL when they are missing, so a failure often means
 * no more than an absent part. GetIdentity joins the parts into one text.
 */
#include "NUQIAlias.h"
#include "NUQIHyxParm.h"
#include "NUQIInstance.h"
#include "NUQIPLMIdentifierSet.h"
#include "NUQIPrivatePLOMediator.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQPLOSnapshot.h"
#include "NUQPrdPLOPaths.h"
#include "NUQPrdPLOPrivateServices.h"
#include "NUQRegistration.h"
#include "PLMI3DVO.h"

namespace {

using Contract = NUQIPLOInfoFactory::UpdateContract;

constexpr std::string_view kAbsent = "NULL";

NUQUnicodeString DescribePath(const NUQListValNUQIPrdObject_var& path) {
  if (path.IsEmpty()) return kAbsent;
  NUQUnicodeString names;
  for (int position = 1; position <= path.Size(); ++position) {
    const NUQIInstance_var instance = path[position];
    const NUQIValue_var name = instance ? instance->GetValue(NUQAttr::kExternalId) : nullptr;
    // An instance without a name is skipped: the names A, none, C give "A!C". Positions in the
    // list start at 1.
    if (!name) continue;
    if (position != 1) names += "!";
    names += name->AsString();
  }
  return names;
}

NUQUnicodeString DescribeRepInstance(const NUQIPLMIdentifierSet_var& repInstance) {
  return repInstance ? repInstance->Identifier() : NUQUnicodeString(kAbsent);
}

// Folds several type names into one label, so both port types give the same text. For other types
// the result views the caller's string and must not outlive it.
std::string_view DescribeClass(std::string_view name) {
  if (name == "ASMPRODUCT" || name == "WEQProduct" || name == NUQLateType::kReference) return "PRODUCT";
  return name == NUQTypeName::kPort || name == NUQLateType::kPort ? "PORT" : name;
}

NUQUnicodeString DescribeTarget(const PLMI3DVO_var& snapshot) {
  const auto record = snapshot->GetUnfoldRecord();
  NUQBaseUnknown_var target;
  if (!record || FAILED(record->GetResultTarget(target))) return kAbsent;
  NUQUnicodeString dump;
  record->Dump(dump);
  const NUQIAlias_var alias = target;
  return dump + ":" + DescribeClass(target->IsA()) + ":" + (alias ? alias->GetAlias() : "UnknownName");
}

std::string_view DescribeContract(Contract contract) {
  constexpr std::string_view kLabels[] = {"TIC", "TOC", "CO", "NO"};
  // The value of the enumerator is the index, so the labels have to stay in the order of
  // UpdateContract. A value beyond the table gives "unknown".
  const auto index = static_cast<std::size_t>(contract);
  return index < std::size(kLabels) ? kLabels[index] : "unknown";
}

}  // namespace

/// Gives for a snapshot the answers that a description gives.
class NUQPrdLinkableObjectMediatorOnPLOSnapshot final : public NUQIPrdLinkableObjectMediator {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) const override {
    path = Path();
    return path.IsEmpty() ? E_FAIL : S_OK;
  }

  HRESULT GetRefObj(NUQILinkableObject_var& object) override {
    object = Place().target;
    // Without a target the object is the occurrence that the path leads to.
    if (object) return S_OK;
    NUQIPrdObject_var occurrence;
    const HRESULT result = GetOccurrence(occurrence);
    object = occurrence;
    return result;
  }

  HRESULT GetUpdateContract(Contract& contract) override {
    contract = Contract::TIC;
    NUQILinkableObject_var object;
    if (FAILED(GetRefObj(object)) || !object) return E_FAIL;
    // The contract is derived and not stored: a parameter gives TOC, any other object TIC. Without
    // an object the call fails, with TIC already written.
    if (NUQIHyxParm_var(object) || object->IsAKindOf("PRDFAKEPARAMETER")) contract = Contract::TOC;
    return S_OK;
  }

  HRESULT GetTransformation(NUQMathTransformation& position) override {
    // Computed in a local, so the caller's position stays untouched when the path is empty or the
    // computation fails.
    NUQMathTransformation computed;
    if (Path().IsEmpty() || FAILED(NUQPrdComputePosition(Path(), computed, /*withoutServices=*/S_OK))) return E_FAIL;
    position = computed;
    return S_OK;
  }

  HRESULT Evaluate(NUQBaseUnknown_var& value) override {
    NUQIPrdObject_var occurrence;
    const HRESULT result = Type() == NUQPLOType::Instance ? GetOccurrence(occurrence) : E_FAIL;
    value = occurrence.GetImpl();
    return result;
  }

  HRESULT GetOccurrence(NUQIPrdObject_var& occurrence) override {
    occurrence = nullptr;
    return NUQPrdPLOPrivateServices::GetOccurrenceFromPathOfFirstInstances(Path(), occurrence);
  }

  HRESULT GetRoot(NUQIPrdObject_var& root) const override {
    root = Place().Root();
    // A product that is itself the target, with no root above it in the designation, serves as its
    // own root.
    if (!root && Place().target && Place().target->IsAKindOf("ASMPRODUCT")) root = Place().target;
    return root ? S_OK : E_FAIL;
  }

  HRESULT GetRepInstance(NUQIPrdRepInstance_var& repInstance) override {
    repInstance = Place().repInstance;
    return repInstance ? S_OK : E_FAIL;
  }

  HRESULT GetType(NUQPLOType& type) const override {
    type = Type();
    return S_OK;
  }

  bool IsSamePLO(const NUQIPrdLinkableObjectMediator* other) const override {
    const NUQHandle<NUQPLOSnapshot> snapshot = other;
    // Only another snapshot can be the same, and only S_OK counts as equal; a different success
    // code does not.
    return snapshot && Descriptor().Compare(snapshot->GetDescriptor()) == S_OK;
  }

  HRESULT GetIdentity(NUQUnicodeString& identity) {
    NUQIPrdRepInstance_var repInstance;
    // The identity names what there is; a part that is missing reads as empty.
    std::ignore = GetRepInstance(repInstance);
    auto contract = Contract::TIC;
    std::ignore = GetUpdateContract(contract);
    // An absent part reads "NULL", as in
    // "NUQPrdLinkableObject/InstanceDescriptor:A!B/RepInstance:NULL/ReferenceObject:NULL/Contract:TIC".
    identity = NUQUnicodeString("NUQPrdLinkableObject") + "/InstanceDescriptor:" + DescribePath(Path()) +
               "/RepInstance:" + DescribeRepInstance(repInstance) + "/ReferenceObject:" + DescribeTarget(this) +
               "/Contract:" + DescribeContract(contract);
    return S_OK;
  }

 private:
  const PLMIOmbVirtualObjectDescriptor& Descriptor() const {
    // The unchecked cast holds because the extension is registered for NUQPLOSnapshot alone.
    // Adding another type to that registration would break it.
    return static_cast<const NUQPLOSnapshot*>(GetImpl())->GetDescriptor();
  }

  const NUQOmbDesignation& Place() const { return Descriptor().GetDesignation(); }

  const NUQListValNUQIPrdObject_var& Path() const {
    if (path_.IsEmpty()) path_ = NUQPrdInstancesOf(Place().components);
    return path_;
  }

  NUQPLOType Type() const {
    return NUQPLOTypeOf(Place().repInstance != nullptr, Place().target != nullptr,
                        Place().components.IsEmpty() ? NUQPLOType::Target : NUQPLOType::Instance);
  }

  /// Filled on first use: an extension is not attached yet while it is constructed.
  mutable NUQListValNUQIPrdObject_var path_;
};

// Stateful because each snapshot needs its own path_; a shared instance would answer with the path
// of another snapshot.
NUQ_DEFINE_EXTENSION(NUQPrdLinkableObjectMediatorOnPLOSnapshot, ClassKind::Stateful, "NUQPLOSnapshot");
NUQ_BIND_BOA(NUQIPrdLinkableObjectMediator, NUQPrdLinkableObjectMediatorOnPLOSnapshot);
NUQ_BIND_TIE(NUQIPrivatePLOMediator, NUQPrdLinkableObjectMediatorOnPLOSnapshot);
