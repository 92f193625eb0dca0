#include "NUQEntity.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <forward_list>

#include "NUQEntityStore.h"
#include "NUQNameIndex.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMClientCore.h"
#include "NUQRegistration.h"

struct NUQEntity::Dependents {
  std::array<Chain, kPLMCoreTypeCount> children;
  Chain instances;
  /// A replacement appends an old instance. Sorting waits for a reader, so that many replacements stay linear.
  bool areInstancesInOrder = true;
  Chain incomingRelations;
  std::forward_list<NUQNameIndex> nameIndexes;
  NUQAnnexes annexes;
  /// Empty when it is derived from the physical identifier.
  NUQString logicalId;
};

namespace {

bool SuitsAsElement(const NUQPLMAttribute& attribute, const NUQOmxAny& value) {
  if (value.GetKind() != attribute.kind) return false;
  const NUQUnicodeString* text = value.As<NUQUnicodeString>();
  if (!text) return true;
  return text->IsWellFormed() && (attribute.maxLength == 0 || text->GetLengthInChar() <= attribute.maxLength);
}

bool Suits(const NUQPLMAttribute& attribute, const NUQOmxAny& value) {
  if (value.IsNone()) return true;
  if (!attribute.isMultiValued) return SuitsAsElement(attribute, value);
  const NUQOmxAny::List* elements = value.As<NUQOmxAny::List>();
  return elements && std::all_of(elements->begin(), elements->end(),
                                 [&](const NUQOmxAny& element) { return SuitsAsElement(attribute, element); });
}

bool MeansUnset(const NUQPLMAttribute& attribute, const NUQOmxAny& value) {
  return attribute.isMultiValued ? value.Size() == 0 : attribute.isUnsetWhenFalse && value == NUQOmxAny(false);
}

std::string_view TextOf(const NUQOmxAny* value) {
  const NUQUnicodeString* text = value ? value->As<NUQUnicodeString>() : nullptr;
  return text ? std::string_view(*text) : std::string_view();
}

}  // namespace

NUQEntity::NUQEntity(const NUQPLMType& type, std::uint64_t physicalId)
    : type_(type), values_(std::make_unique<NUQOmxAny[]>(type.Attributes().size())), physicalId_(physicalId) {
  for (const NUQPLMAttribute& attribute : type.Attributes()) {
    if (!attribute.initialValue.IsNone()) values_[type.SlotOf(attribute)] = attribute.initialValue;
  }
  Touch();
  isModified_ = false;
}

NUQEntity::~NUQEntity() = default;

NUQEntity* NUQEntity::From(const NUQBaseUnknown* object) {
  const bool isEntity = object && object->GetImpl()->GetMetaObject()->FindBinding(ClassId());
  return isEntity ? &Of(object) : nullptr;
}

NUQEntitySR NUQEntity::GetSpecializedEntity(NUQModelerKey, std::string_view typeName) const {
  return typeName.empty() || type_.IsKindOf(typeName) ? this : nullptr;
}

HRESULT NUQEntity::SetDiscipline(const NUQUnicodeString& discipline) { return Write(NUQAttr::kDiscipline, discipline); }

HRESULT NUQEntity::SetCustoDiscipline(const NUQUnicodeString& discipline) {
  return Write(NUQAttr::kCustoDiscipline, discipline);
}

HRESULT NUQEntity::QueryComponent(const IID& iid, NUQBaseUnknown*& component) const {
  component = nullptr;
  return IsNull() ? E_FAIL : QueryInterface(iid, component);
}

NUQPLMID_Simple NUQEntity::PLMID() const {
  if (IsDeleted()) return {};
  if (dependents_ && !dependents_->logicalId.empty()) return {dependents_->logicalId, physicalId_};
  return FirstPLMID(physicalId_);
}

NUQPLMID_Simple NUQEntity::FirstPLMID(std::uint64_t physicalId) {
  return {"L" + std::to_string(physicalId), physicalId};
}

void NUQEntity::SetLogicalId(std::string_view logicalId) {
  NUQPLMClientCore::NoteContentChange();
  GetDependents().logicalId = logicalId;
}

void NUQEntity::SetTodoStatus(NUQPLMLogStatus status) {
  todoStatus_ = status;
  if (status == NUQPLMLogStatus::Saved) isModified_ = false;
}

const NUQOmxAny* NUQEntity::FindValue(std::string_view name) const {
  const NUQPLMAttribute* attribute = type_.FindAttribute(name);
  return attribute ? &Value(*attribute) : nullptr;
}

std::string_view NUQEntity::Text(std::string_view attribute) const { return TextOf(FindValue(attribute)); }

bool NUQEntity::Flag(std::string_view attribute) const {
  const NUQOmxAny* value = FindValue(attribute);
  const bool* flag = value ? value->As<bool>() : nullptr;
  return flag && *flag;
}

std::string_view NUQEntity::Name() const { return Text(NUQAttr::kExternalId); }

HRESULT NUQEntity::Write(std::string_view name, NUQOmxAny value) {
  const NUQPLMAttribute* attribute = type_.FindAttribute(name);
  return attribute ? Write(*attribute, std::move(value)) : E_INVALIDARG;
}

HRESULT NUQEntity::Write(const NUQPLMAttribute& attribute, NUQOmxAny value) {
  if (IsNull()) return E_FAIL;
  if (!Suits(attribute, value)) return E_INVALIDARG;

  Touch();
  UnindexName(attribute);
  NUQOmxAny& stored = values_[type_.SlotOf(attribute)];
  NUQOmxAny before = std::exchange(stored, MeansUnset(attribute, value) ? NUQOmxAny() : std::move(value));
  try {
    IndexName(attribute);
  } catch (...) {
    // The index has room for the name that it held a moment ago, unless that had namesakes.
    stored = std::move(before);
    IndexName(attribute);
    throw;
  }
  return S_OK;
}

HRESULT NUQEntity::InsertElement(const NUQPLMAttribute& attribute, int position, NUQOmxAny value) {
  if (IsNull()) return E_FAIL;
  if (!SuitsAsElement(attribute, value)) return E_INVALIDARG;

  NUQOmxAny& list = values_[type_.SlotOf(attribute)];
  if (list.IsNone()) list = NUQOmxAny::CreateList();
  list.As<NUQOmxAny::List>()->InsertAt(position, std::move(value));
  Touch();
  return S_OK;
}

HRESULT NUQEntity::RemoveElement(const NUQPLMAttribute& attribute, int position) {
  if (IsNull()) return E_FAIL;

  NUQOmxAny& list = values_[type_.SlotOf(attribute)];
  list.As<NUQOmxAny::List>()->RemovePosition(position);
  if (list.Size() == 0) list = {};
  Touch();
  return S_OK;
}

void NUQEntity::Touch() {
  NUQPLMClientCore::NoteContentChange();
  isModified_ = true;
  if (const NUQPLMAttribute* modified = type_.ModifiedAttribute()) values_[type_.SlotOf(*modified)] = NUQTime::Now();
  if (father_ && CoreType() == NUQPLMCoreType::Extension) father_->Touch();
}

NUQEntity::Range NUQEntity::Children(NUQPLMCoreType type) const {
  const auto index = static_cast<std::size_t>(type);
  const bool hasChain = dependents_ && index < dependents_->children.size();
  return {hasChain ? dependents_->children[index] : Chain(), &NUQEntity::amongChildren_};
}

NUQEntity::Range NUQEntity::Instances() const {
  if (!dependents_) return {Chain(), &NUQEntity::amongUsers_};

  Chain& chain = dependents_->instances;
  if (!dependents_->areInstancesInOrder) {
    std::vector<std::pair<std::uint64_t, NUQEntity*>> byAge;
    for (NUQEntity* instance : Range(chain, &NUQEntity::amongUsers_))
      byAge.emplace_back(instance->physicalId_, instance);
    std::sort(byAge.begin(), byAge.end());
    chain = {};
    for (const auto& [age, instance] : byAge) instance->Join(chain, &NUQEntity::amongUsers_);
    dependents_->areInstancesInOrder = true;
  }
  return {chain, &NUQEntity::amongUsers_};
}

NUQEntity::Range NUQEntity::IncomingRelations() const {
  return {dependents_ ? dependents_->incomingRelations : Chain(), &NUQEntity::amongUsers_};
}

const NUQNameIndex* NUQEntity::FindNameIndex(NUQPLMCoreType type, std::string_view attribute) const {
  if (!dependents_) return nullptr;
  for (const NUQNameIndex& index : dependents_->nameIndexes) {
    if (index.Serves(type, attribute)) return &index;
  }
  return nullptr;
}

HRESULT NUQEntity::SetTarget(NUQEntity& target) {
  if (IsNull()) return E_FAIL;
  if (&target == target_) return S_OK;
  NUQ_RETURN_IF_FAILED(target.CheckAsTargetOf(type_));
  NUQEntityStore& store = NUQEntityStore::Current();
  NUQAggregationGraph& aggregation = store.Aggregation();
  const bool isLinked = father_ && CoreType() == NUQPLMCoreType::Instance;
  // A rule or a listener may have edited the structure since the caller checked.
  if (isLinked && aggregation.WouldCloseCycle(*father_, target)) return E_FAIL;

  // The new target makes room for its user first, so that running out of memory leaves the instance where it was.
  Chain& users = UsersChainIn(target);
  LeaveTarget();
  target_ = &target;
  Join(users, &NUQEntity::amongUsers_);
  store.NoteEdit();
  if (isLinked) aggregation.NoteLink(*father_);
  if (amongUsers_.previous && amongUsers_.previous->physicalId_ > physicalId_) {
    target.dependents_->areInstancesInOrder = false;
  }
  Touch();
  NotifyFather();
  return S_OK;
}

NUQEntity* NUQEntity::FindExtension(std::string_view typeName) const {
  for (NUQEntity* extension : Children(NUQPLMCoreType::Extension)) {
    if (extension->type_.Name() == typeName) return extension;
  }
  return nullptr;
}

NUQEntity* NUQEntity::GetOrCreateExtension(std::string_view typeName) {
  if (NUQEntity* extension = FindExtension(typeName)) return extension;
  const NUQPLMType* type = NUQPLMType::Find(typeName);
  if (!type || type->CoreType() != NUQPLMCoreType::Extension || IsNull()) return nullptr;

  NUQEntity* extension = NUQEntityStore::Current().Create(*type, this);
  if (extension) Touch();
  return extension;
}

NUQEntity::Dependents& NUQEntity::GetDependents() {
  if (!dependents_) dependents_ = std::make_unique<Dependents>();
  return *dependents_;
}

NUQAnnexes& NUQEntity::Annexes() {
  NUQOmxAssert(!IsNull(), "the entity is loaded");
  return GetDependents().annexes;
}

const NUQAnnexes* NUQEntity::FindAnnexes() const { return dependents_ ? &dependents_->annexes : nullptr; }

HRESULT NUQEntity::CheckAsTargetOf(const NUQPLMType& type) const {
  using enum NUQPLMCoreType;
  const NUQPLMCoreType user = type.CoreType();
  const bool suits = user == Relation || (user == Instance && CoreType() == Reference) ||
                     (user == RepInstance && CoreType() == RepReference);
  if (!suits) return E_INVALIDARG;
  if (state_ != State::Loaded) return E_FAIL;
  return user == RepInstance && Flag(NUQAttr::kIsOnceInstantiable) && !Instances().IsEmpty() ? E_FAIL : S_OK;
}

void NUQEntity::Join(Chain& chain, Links NUQEntity::*links) {
  this->*links = {chain.last, nullptr};
  (chain.last ? (chain.last->*links).next : chain.first) = this;
  chain.last = this;
  ++chain.size;
}

void NUQEntity::Leave(Chain& chain, Links NUQEntity::*links) {
  const auto [previous, next] = std::exchange(this->*links, {});
  (previous ? (previous->*links).next : chain.first) = next;
  (next ? (next->*links).previous : chain.last) = previous;
  --chain.size;
}

void NUQEntity::JoinFather(NUQEntity& father) {
  Chain& siblings = father.GetDependents().children[static_cast<int>(CoreType())];
  father_ = &father;
  Join(siblings, &NUQEntity::amongChildren_);
  for (const NUQPLMAttribute& attribute : type_.Attributes()) IndexName(attribute);
  NotifyFather();
}

void NUQEntity::LeaveFather() {
  if (!father_) return;
  for (const NUQPLMAttribute& attribute : type_.Attributes()) UnindexName(attribute);
  Leave(father_->dependents_->children[static_cast<int>(CoreType())], &NUQEntity::amongChildren_);
  NotifyFather();
  father_ = nullptr;
}

NUQEntity::Chain& NUQEntity::UsersChainIn(NUQEntity& target) const {
  Dependents& dependents = target.GetDependents();
  return CoreType() == NUQPLMCoreType::Relation ? dependents.incomingRelations : dependents.instances;
}

void NUQEntity::JoinTarget(NUQEntity& target) {
  Chain& users = UsersChainIn(target);
  target_ = &target;
  Join(users, &NUQEntity::amongUsers_);
}

void NUQEntity::LeaveTarget() {
  if (target_) Leave(UsersChainIn(*std::exchange(target_, nullptr)), &NUQEntity::amongUsers_);
}

void NUQEntity::NotifyFather() const {
  if (!father_ || CoreType() == NUQPLMCoreType::Extension) return;
  NUQPLMClientCore::NoteStructureChange();
  for (const auto& annex : father_->dependents_->annexes) annex->OnChildChanged(*this);
}

NUQNameIndex* NUQEntity::NameIndexFor(const NUQPLMAttribute& attribute) const {
  if (!father_ || TextOf(&Value(attribute)).empty() || !NUQNameIndex::Covers(attribute.name)) return nullptr;
  if (const NUQNameIndex* index = father_->FindNameIndex(CoreType(), attribute.name)) {
    return const_cast<NUQNameIndex*>(index);
  }
  return &father_->dependents_->nameIndexes.emplace_front(CoreType(), attribute.name);
}

void NUQEntity::IndexName(const NUQPLMAttribute& attribute) {
  if (attribute.kind != NUQOmxAny::Kind::String) return;
  if (NUQNameIndex* index = NameIndexFor(attribute)) index->Insert(TextOf(&Value(attribute)), *this);
}

void NUQEntity::UnindexName(const NUQPLMAttribute& attribute) {
  if (attribute.kind != NUQOmxAny::Kind::String) return;
  if (NUQNameIndex* index = NameIndexFor(attribute)) index->Erase(TextOf(&Value(attribute)), *this);
}

void NUQEntity::Isolate() {
  LeaveFather();
  LeaveTarget();
  if (!dependents_) return;

  dependents_->nameIndexes.clear();
  for (Chain& children : dependents_->children) {
    while (NUQEntity* child = children.first) {
      child->Leave(children, &NUQEntity::amongChildren_);
      child->father_ = nullptr;
    }
  }
  for (Chain* users : {&dependents_->instances, &dependents_->incomingRelations}) {
    while (NUQEntity* user = users->first) {
      user->LeaveTarget();
      user->NotifyFather();
    }
  }
}

void NUQEntity::Retire(State state) {
  NUQPLMClientCore::NoteStructureChange();
  state_ = state;
  MarkDestroyed();
  if (dependents_) dependents_->annexes.Clear();
}

NUQ_DEFINE_PLAIN(NUQEntity, "NUQNull");
NUQ_BIND_BOA(NUQIPLMClientCoreSpecializedEntity, NUQEntity);
