#include "NUQEntityStore.h"

#include <exception>
#include <optional>
#include <span>
#include <unordered_set>

#include "NUQScopeGuard.h"
#include "NUQSession.h"

namespace {

/// It runs on across sessions, so that an identifier kept from one designates nothing in the next.
constinit std::uint64_t nextPhysicalId = 1;
/// They run on across sessions too, so that nothing read in one holds in the next.
constinit std::uint64_t structureRevision = 0;
constinit std::uint64_t contentRevision = 0;

bool SuitsAsFather(NUQPLMCoreType child, const NUQEntity* father) {
  using enum NUQPLMCoreType;
  switch (child) {
    case Reference:
      return !father;
    case RepReference:
      return !father || father->CoreType() == Reference;
    case Instance:
    case RepInstance:
    case Connection:
      return father && father->CoreType() == Reference;
    case Port:
      return father && (father->CoreType() == Reference || father->CoreType() == RepReference);
    case Relation:
    case Extension:
      return father && father->CoreType() != Extension;
    case BusinessObject:
      break;
  }
  return true;
}

bool NeedsTarget(NUQPLMCoreType type) {
  return type == NUQPLMCoreType::Instance || type == NUQPLMCoreType::RepInstance || type == NUQPLMCoreType::Relation;
}

template <class Visit>
void ForEachChild(const NUQEntity& father, Visit visit) {
  for (int type = 0; type < kPLMCoreTypeCount; ++type) {
    for (NUQEntity* child : father.Children(static_cast<NUQPLMCoreType>(type))) visit(*child);
  }
}

void CopyValues(const NUQEntity& original, NUQEntity& copy) {
  for (const NUQPLMAttribute& attribute : original.GetType().Attributes()) {
    // The values come from an entity of the same type, so each is accepted.
    if (&attribute != original.GetType().ModifiedAttribute())
      std::ignore = copy.Write(attribute, original.Value(attribute));
  }
}

using EntitySpan = std::span<const NUQOmxSR<NUQEntity>>;

/// A deletion that its checks may yet refuse. They nest when a check deletes.
struct UndecidedDeletion {
  EntitySpan doomed;
  const UndecidedDeletion* outer;
};
constinit const UndecidedDeletion* undecided = nullptr;

/// Whether an entity that may yet survive is among those to go, or needs one as its father or target.
bool WouldHarmSurvivors(std::span<const NUQEntitySR> named, EntitySpan doomed) {
  if (!undecided) return false;
  std::unordered_set<NUQBaseUnknown_var> going(doomed.begin(), doomed.end());
  going.insert(named.begin(), named.end());
  const auto isHarmed = [&](const NUQOmxSR<NUQEntity>& entity) {
    return going.contains(entity) || going.contains(entity->Father()) || going.contains(entity->Target());
  };
  for (const UndecidedDeletion* deletion = undecided; deletion; deletion = deletion->outer) {
    if (std::any_of(deletion->doomed.begin(), deletion->doomed.end(), isHarmed)) return true;
  }
  return false;
}

/// An entity's hook: the one that its modeler handed over, or else the interface that the entity answers.
class Hook {
 public:
  Hook(const NUQOmxSR<NUQEntity>& entity, const NUQPLMDeletionHook* given)
      : entity_(*entity), given_(given), answered_(given ? nullptr : NUQIPLMClientCoreInformSEOnAction_var(entity)) {}

  bool IsPresent() const { return given_ ? !entity_.IsNull() : answered_ && !answered_->IsNull(); }
  HRESULT Check(NUQDeletionContext context) const {
    return given_ ? given_->CheckBeforeDeleteInContext(context) : answered_->CheckBeforeDeleteInContext(context);
  }
  void Tell(NUQDeletionContext context) const {
    if (given_) {
      std::ignore = given_->BeforeDelete();
      std::ignore = given_->BeforeDeleteInContext(context);
    } else {
      std::ignore = answered_->BeforeDelete();
      std::ignore = answered_->BeforeDeleteInContext(context);
    }
  }

 private:
  const NUQEntity& entity_;
  const NUQPLMDeletionHook* given_;
  NUQIPLMClientCoreInformSEOnAction_var answered_;
};

/// Those of the entities named, which a deletion mostly names one of.
using Hooks = NUQSmallVector<Hook, 2>;

/// Only the first `named` entities are asked, the one named through `given` where there is that; `asked` keeps their
/// hooks for the telling.
HRESULT AskModelers(EntitySpan doomed, std::size_t named, NUQDeletionContext context, const NUQPLMDeletionHook* given,
                    Hooks& asked) {
  const UndecidedDeletion deletion{doomed, undecided};
  const auto whileAsking = NUQSetForScope(undecided, &deletion);
  asked.reserve(named);
  for (const auto& entity : doomed.first(named)) {
    const Hook& hook = asked.emplace_back(entity, given);
    if (hook.IsPresent()) NUQ_RETURN_IF_FAILED(hook.Check(context));
  }
  return S_OK;
}

/// The first `named` entities were asked for, through `asked`; the others go with them. An exception cannot stop a
/// deletion that some have already acted on, so the first is handed back for later.
std::exception_ptr TellModelers(EntitySpan doomed, const Hooks& asked, NUQDeletionContext context) {
  std::exception_ptr thrown;
  for (std::size_t index = 0; index < doomed.size(); ++index) {
    const bool isNamed = index < asked.size();
    std::optional<Hook> cascaded;
    const Hook& hook = isNamed ? asked[index] : cascaded.emplace(doomed[index], nullptr);
    if (!hook.IsPresent()) continue;
    try {
      // A deletion, once decided, completes; a modeler's hook can only be told.
      hook.Tell(isNamed ? context : NUQDeletionContext::Cascade);
    } catch (...) {
      if (!thrown) thrown = std::current_exception();
    }
  }
  return thrown;
}

}  // namespace

NUQPLMClientCore* NUQPLMClientCore::GetCurrent() {
  const NUQSession* session = NUQSession::Current();
  return session ? &session->Entities() : nullptr;
}

std::uint64_t NUQPLMClientCore::StructureRevision() { return structureRevision; }

std::uint64_t NUQPLMClientCore::ContentRevision() { return contentRevision; }

void NUQPLMClientCore::NoteStructureChange() {
  ++structureRevision;
  ++contentRevision;
}

void NUQPLMClientCore::NoteContentChange() { ++contentRevision; }

NUQEntityStore& NUQEntityStore::Current() { return NUQSession::Require().Entities(); }

NUQEntity* NUQEntityStore::FindIdentified(std::uint64_t physicalId) {
  return NUQSession::Current() ? Current().entities_.Find(physicalId) : nullptr;
}

HRESULT NUQEntityStore::CheckPlace(const NUQPLMType& type, const NUQEntity* father, const NUQEntity* target) {
  if (!SuitsAsFather(type.CoreType(), father) || NeedsTarget(type.CoreType()) != (target != nullptr)) {
    return E_INVALIDARG;
  }
  if (father && father->state_ != NUQEntity::State::Loaded) return E_FAIL;
  if (!target) return S_OK;
  NUQ_RETURN_IF_FAILED(target->CheckAsTargetOf(type));
  // A rule or a listener may have edited the structure since the caller checked.
  const bool isInstance = type.CoreType() == NUQPLMCoreType::Instance;
  return isInstance && father && Current().aggregation_.WouldCloseCycle(*father, *target) ? E_FAIL : S_OK;
}

std::uint64_t NUQEntityStore::ReserveId() { return nextPhysicalId++; }

NUQEntity* NUQEntityStore::Create(const NUQPLMType& type, NUQEntity* father, NUQEntity* target) {
  return FAILED(CheckPlace(type, father, target)) ? nullptr : CreateAs(ReserveId(), type, father, target);
}

NUQEntity* NUQEntityStore::CreateAs(std::uint64_t physicalId, const NUQPLMType& type, NUQEntity* father,
                                    NUQEntity* target) {
  entities_.Reserve();
  // Among many entities the new one's slot is seldom in a cache: it comes while the entity is made.
  entities_.Prefetch(physicalId);
  auto* entity = NUQEntity::Make(type, physicalId);
  entities_.Insert(NUQOmxSR<NUQEntity>::Adopt(entity));
  NoteStructureChange();
  // Noted first, since joining may run out of memory half way.
  if (target && father && type.CoreType() == NUQPLMCoreType::Instance) aggregation_.NoteLink(*father);
  if (target) entity->JoinTarget(*target);
  if (father) entity->JoinFather(*father);
  return entity;
}

HRESULT NUQEntityStore::CreateEntity(const NUQPLMType& type, NUQBaseUnknown* fatherObject, NUQBaseUnknown* targetObject,
                                     NUQEntitySR& entity) {
  NUQEntity* father = NUQEntity::From(fatherObject);
  NUQEntity* target = NUQEntity::From(targetObject);
  if ((fatherObject && !father) || (targetObject && !target)) return E_INVALIDARG;
  NUQ_RETURN_IF_FAILED(CheckPlace(type, father, target));
  entity = CreateAs(ReserveId(), type, father, target);
  return S_OK;
}

NUQEntity* NUQEntityStore::Copy(const NUQEntity& original, NUQEntity* father, NUQEntity* target,
                                std::uint64_t reservedId) {
  if (FAILED(CheckPlace(original.GetType(), father, target))) return nullptr;
  NUQEntity* copy = CreateAs(reservedId != 0 ? reservedId : ReserveId(), original.GetType(), father, target);

  CopyValues(original, *copy);
  for (const NUQEntity* extension : original.Children(NUQPLMCoreType::Extension)) {
    CopyValues(*extension, *Create(extension->GetType(), copy));
  }
  if (const NUQAnnexes* annexes = original.FindAnnexes()) {
    for (const auto& annex : *annexes) annex->CopyTo(*copy);
  }
  return copy;
}

void NUQEntityStore::Condemn(NUQEntity& entity, Entities& doomed) {
  if (entity.state_ != NUQEntity::State::Loaded) return;
  doomed.emplace_back(&entity);
  entity.state_ = NUQEntity::State::BeingDeleted;
}

void NUQEntityStore::CondemnDependents(Entities& doomed) {
  for (std::size_t next = 0; next < doomed.size(); ++next) {
    const NUQEntity& owner = *doomed[next];
    if (!owner.dependents_) continue;
    ForEachChild(owner, [&](NUQEntity& child) { Condemn(child, doomed); });
    for (NUQEntity* relation : owner.IncomingRelations()) Condemn(*relation, doomed);
  }
}

bool NUQEntityStore::IsInstantiatedElsewhere(const NUQEntity& entity) {
  // Only an entity with dependents has instances; most of those deleted, instances among them, have none.
  if (!entity.dependents_) return false;
  for (const NUQEntity* instance : entity.Instances()) {
    if (instance->state_ == NUQEntity::State::Loaded) return true;
  }
  return false;
}

HRESULT NUQEntityStore::DeleteEntities(const NUQListPtrNUQIPLMClientCoreSpecializedEntity& entities,
                                       NUQDeletionContext context) {
  return Delete(std::span(entities.begin(), entities.end()), context);
}

HRESULT NUQEntityStore::DeleteEntity(const NUQEntitySR& entity, NUQDeletionContext context) {
  return Delete(std::span(&entity, 1), context);
}

HRESULT NUQEntityStore::DeleteEntity(const NUQEntitySR& entity, NUQDeletionContext context,
                                     const NUQPLMDeletionHook& hook) {
  return Delete(std::span(&entity, 1), context, &hook);
}

HRESULT NUQEntityStore::Delete(std::span<const NUQEntitySR> entities, NUQDeletionContext context,
                               const NUQPLMDeletionHook* given) {
  for (const NUQEntitySR& entity : entities) {
    if (!entity || entity->IsNull()) return E_INVALIDARG;
  }
  // It owns this store, and a hook may end it.
  const NUQOmxSR<NUQSession> session = NUQSession::Current();

  // The marks also keep a hook from deleting these entities a second time, or hanging anything on them.
  Entities doomed;
  doomed.reserve(entities.size());
  const NUQScopeGuard pardonSurvivors([&]() noexcept {
    for (const auto& entity : doomed) {
      if (entity->state_ == NUQEntity::State::BeingDeleted) entity->state_ = NUQEntity::State::Loaded;
    }
  });
  for (const NUQEntitySR& entity : entities) Condemn(NUQEntity::Of(entity.Get()), doomed);
  const std::size_t named = doomed.size();
  // What goes at the end lies far apart among many entities; it is fetched while the hooks run.
  for (const auto& entity : doomed) {
    entity->PrefetchLinks();
    entities_.Prefetch(entity->physicalId_);
  }
  CondemnDependents(doomed);
  for (const auto& entity : doomed) {
    if (IsInstantiatedElsewhere(*entity)) return E_FAIL;
  }
  if (WouldHarmSurvivors(entities, doomed)) return E_FAIL;
  Hooks asked;
  NUQ_RETURN_IF_FAILED(AskModelers(doomed, named, context, given, asked));

  const std::exception_ptr thrown = TellModelers(doomed, asked, context);
  for (const auto& entity : EntitySpan(doomed).first(named)) {
    if (entity->CoreType() == NUQPLMCoreType::Extension && entity->Father()) entity->Father()->Touch();
  }
  Remove(doomed, NUQEntity::State::Deleted);
  if (thrown) std::rethrow_exception(thrown);
  return S_OK;
}

void NUQEntityStore::Unload(NUQEntity& entity) {
  Entities leaving{&entity};
  for (std::size_t next = 0; next < leaving.size(); ++next) {
    ForEachChild(*leaving[next], [&](NUQEntity& child) {
      if (child.CoreType() != NUQPLMCoreType::Relation) leaving.emplace_back(&child);
    });
  }
  Remove(leaving, NUQEntity::State::Unloaded);
}

void NUQEntityStore::RetireAll() { Remove(entities_.All(), NUQEntity::State::Deleted); }

void NUQEntityStore::Remove(EntitySpan entities, NUQEntity::State state) {
  // Before and after, since an extension that is told may ask about what is going.
  NoteStructureChange();
  // The list holds them all until none holds another, so freeing one never frees a chain.
  for (const auto& entity : entities) entity->Isolate();
  for (const auto& entity : entities) {
    if (state == NUQEntity::State::Deleted) entities_.Extract(entity->physicalId_);
    entity->Retire(state);
  }
  NoteStructureChange();
}
