// What the legacy repositioning model lets move: each reference keeps a set of paths below it.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <unordered_set>

#include "LegacyOverloads.h"
#include "LegacyPathKey.h"
#include "NUQEntityStore.h"
#include "NUQIPLMRepositionable.h"
#include "NUQIRepositionableFactory.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPrdListIterator.h"
#include "NUQRegistration.h"
#include "NUQScopeGuard.h"

namespace {

using Keys = std::set<LegacyPathKey>;

/// The reference's marker is raised while it has any; it keeps the current model away.
struct MovableSubPaths final : NUQAnnex {
  /// A copy has other children.
  void CopyTo(NUQEntity& copy) const override {
    // The attribute is a boolean of the copy's own type.
    std::ignore = copy.Write(NUQAttr::kHasInstanciationDefinition, false);
  }

  // Adds to both sets or to neither. If the insertion into `keys` throws, the guard finds the key
  // absent there and takes it out of `hashed` again; after a success it finds the key and does
  // nothing.
  void Insert(const LegacyPathKey& key) {
    if (keys.contains(key)) return;
    hashed.insert(key);
    const auto undoIfRefused = NUQScopeGuard([&]() noexcept {
      if (!keys.contains(key)) hashed.erase(key);
    });
    keys.insert(key);
  }

  /// Whether it was there.
  bool Erase(const LegacyPathKey& key) {
    hashed.erase(key);
    return keys.erase(key) != 0;
  }

  /// In order, as they are listed.
  Keys keys;
  /// The same, found by a run of a path.
  std::unordered_set<LegacyPathKey, LegacyPathKeyHash, LegacyPathKeyEqual> hashed;
};

// Yields a shared empty set for a null reference or one without sub-paths, so callers can iterate
// without a check.
const Keys& SubPathsOf(const NUQEntity* reference) {
  static const Keys none;
  const auto* subPaths = reference ? reference->FindAnnex<MovableSubPaths>() : nullptr;
  return subPaths ? subPaths->keys : none;
}

// The context is the reference that holds the path's first instance; an empty path, or a first
// instance that is not loaded, gives null.
NUQEntity* ContextOf(const NUQListValNUQBaseUnknown_var& path) {
  const NUQEntity* first = path.IsEmpty() ? nullptr : NUQEntity::Loaded(path.First().Get());
  return first ? first->Father() : nullptr;
}

const NUQEntity* ContextOf(std::uint64_t instanceId) {
  const NUQEntity* instance = NUQEntityStore::FindIdentified(instanceId);
  return instance && !instance->IsNull() ? instance->Father() : nullptr;
}

bool IsLoaded(const LegacyPathKey& key) {
  return std::all_of(key.begin(), key.end(), [](std::uint64_t id) {
    const NUQEntity* instance = NUQEntityStore::FindIdentified(id);
    return instance && !instance->IsNull();
  });
}

// Each instance must lead to the reference that holds the next one. The ids have to be loaded, as
// both lookups are dereferenced unchecked. A path of one instance has no pair to compare and
// counts as connected.
bool IsConnected(const LegacyPathKey& loaded) {
  const auto breaksOff = [](std::uint64_t upper, std::uint64_t lower) {
    return NUQEntityStore::FindIdentified(upper)->Target() != NUQEntityStore::FindIdentified(lower)->Father();
  };
  return std::adjacent_find(loaded.begin(), loaded.end(), breaksOff) == loaded.end();
}

// A sub-path with an instance that is not loaded does not count here, though it stays in the set.
bool IsFlexible(const NUQEntity* reference) {
  const Keys& keys = SubPathsOf(reference);
  return std::any_of(keys.begin(), keys.end(), IsLoaded);
}

HRESULT Withdraw(NUQEntity& context, const LegacyPathKey& key) {
  auto* subPaths = context.FindAnnex<MovableSubPaths>();
  if (!subPaths || !subPaths->Erase(key)) return S_OK;
  // With two sub-paths, withdrawing the first leaves the marker raised, and withdrawing the second
  // lowers it.
  return context.Write(NUQAttr::kHasInstanciationDefinition, !subPaths->keys.empty());
}

/// Withdraws the sub-paths that lead through an instance when that is deleted. Nobody could name them any more, and
/// their references would refuse the current model for good.
struct SubPathsThrough final : NUQAnnex {
  ~SubPathsThrough() override {
    // An unload destroys the annex as well, but leaves the instance known to the store; the
    // sub-paths must then survive.
    const bool isOnlyUnloaded = NUQEntityStore::FindIdentified(instanceId) != nullptr;
    if (isOnlyUnloaded) return;
    for (const auto& [key, contextId] : contextIds) {
      // Withdrawing from a context cannot fail here: each key was found in it.
      if (NUQEntity* context = NUQEntityStore::FindIdentified(contextId)) std::ignore = Withdraw(*context, key);
    }
  }

  std::uint64_t instanceId = 0;
  // Contexts are kept by id, not by pointer, so one that is gone is simply not found.
  std::map<LegacyPathKey, std::uint64_t> contextIds;
};

class MovableSubPath final : public NUQIPLMMovableSubPath {
 public:
  explicit MovableSubPath(LegacyPathKey key) : key_(std::move(key)) {}

  HRESULT GetInstancePath(NUQListValNUQIPrdObject_var& path) const override {
    // Checked before the list is cleared, so a failure leaves the caller's path as it was.
    if (!IsLoaded(key_)) return E_FAIL;
    path.RemoveAll();
    for (const std::uint64_t id : key_) path.Append(NUQEntityStore::FindIdentified(id));
    return S_OK;
  }

 private:
  LegacyPathKey key_;
};

class RepositionableFactory final : public NUQIRepositionableFactory {
 public:
  HRESULT SetRepositionable(const NUQListValNUQBaseUnknown_var& path) override {
    LegacyPathKey key = KeyOfInstances(path);
    if (key.empty() || !IsConnected(key)) return E_INVALIDARG;

    NUQEntity& context = *ContextOf(path);
    // Written before anything else is changed, so that a refusal by the reference leaves no mark
    // or annex behind.
    NUQ_RETURN_IF_FAILED(context.Write(NUQAttr::kHasInstanciationDefinition, true));
    // Every instance on the path remembers the key, because deleting any one of them breaks the
    // path.
    for (const std::uint64_t id : key) {
      NUQEntity& instance = *NUQEntityStore::FindIdentified(id);
      instance.Raise(NUQEntity::Mark::MovableSubPaths);
      auto& through = instance.Annex<SubPathsThrough>();
      through.instanceId = id;
      through.contextIds[key] = context.PhysicalId();
    }
    context.Annex<MovableSubPaths>().Insert(key);
    return S_OK;
  }

  HRESULT UnsetRepositionable(const NUQListValNUQBaseUnknown_var& path) override {
    const LegacyPathKey key = KeyOfInstances(path);
    // A valid path that was never set succeeds too, since Withdraw then has nothing to do.
    return key.empty() ? E_INVALIDARG : Withdraw(*ContextOf(path), key);
  }

  HRESULT IsRepositionableInContext(const NUQListValNUQBaseUnknown_var& path, bool& isRepositionable) const override {
    const Keys& keys = SubPathsOf(ContextOf(path));
    isRepositionable = !keys.empty() && keys.contains(KeyOfInstances(path));
    return S_OK;
  }

  HRESULT IsRunRepositionableInContext(const NUQInstancePathIds::Run& path, bool& isRepositionable) const override {
    const NUQEntity* context = path.namesInstances ? ContextOf(path.ids.front()) : nullptr;
    const auto* subPaths = context ? context->FindAnnex<MovableSubPaths>() : nullptr;
    // The run is looked up as it is, without building a key; `hashed` has its own hash and
    // equality for that.
    isRepositionable = subPaths && subPaths->hashed.contains(path);
    return S_OK;
  }

  // Finds the sub-paths that end at the last of the first `size` instances, and gives their
  // lengths, longest first. For ids 5, 7, 9 and size 3, the keys {9} and {7, 9}, both still set,
  // give 2 and 1. A key {7, 9, 11} runs through 9 but ends further down, so it is passed over.
  HRESULT ListMovableEnds(const NUQInstancePathIds& path, std::size_t size,
                          std::vector<std::size_t>& lengths) const override {
    lengths.clear();
    const NUQInstancePathIds::Run last = size == 0 ? NUQInstancePathIds::Run() : path.Of(size - 1, size);
    const NUQEntity* instance = last.namesInstances ? NUQEntityStore::FindIdentified(last.ids.front()) : nullptr;
    const auto* through = instance ? instance->FindAnnex<SubPathsThrough>() : nullptr;
    if (!through) return S_OK;
    // What the instance remembers may have been withdrawn since, so each is asked of its context again.
    for (const auto& [key, contextId] : through->contextIds) {
      // The length test also keeps `size - key.size()` below from wrapping around, as the
      // subtraction is unsigned.
      if (key.back() != last.ids.front() || key.size() > size) continue;
      bool isRepositionable = false;
      NUQ_RETURN_IF_FAILED(IsRunRepositionableInContext(path.Of(size - key.size(), size), isRepositionable));
      if (isRepositionable) lengths.push_back(key.size());
    }
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return S_OK;
  }

  HRESULT IsFlexibleReference(const NUQBaseUnknown* reference, bool& isFlexible) const override {
    isFlexible = IsFlexible(NUQEntity::Loaded(reference));
    return S_OK;
  }

  bool KeepsAnyPosition() const override { return CountLegacyHolders() > 0; }
};

}  // namespace

NUQ_REGISTER_CREATION(kRepositionableFactoryName, NUQMake<RepositionableFactory>);

class NUQELegacyRepositionableDefinition final : public NUQIPLMRepositionableDefinition {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT HasMovableSubPaths(bool& hasAny) const override {
    hasAny = IsFlexible(&NUQEntity::Of(this));
    return S_OK;
  }

  HRESULT IterateMovableSubPaths(NUQIPrdIterator_var& iterator) const override {
    NUQListValNUQBaseUnknown_var subPaths;
    // Lists every sub-path, loaded or not; one that is not loaded fails later in GetInstancePath.
    for (const LegacyPathKey& key : SubPathsOf(&NUQEntity::Of(this))) subPaths.Append(NUQMake<MovableSubPath>(key));
    iterator = NUQMake<NUQPrdListIterator>(std::move(subPaths), NUQIPLMMovableSubPath::ClassId());
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQELegacyRepositionableDefinition, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Reference));
NUQ_BIND_BOA(NUQIPLMRepositionableDefinition, NUQELegacyRepositionableDefinition);

class NUQELegacyRepositionable final : public NUQIPLMRepositionable {
  NUQ_DECLARE_CLASS;

 public:
  NUQIPLMRepositionableDefinition_var GetImpactedDefinition() const override {
    const NUQEntity& instance = NUQEntity::Of(this);
    const Keys& keys = SubPathsOf(instance.Father());
    if (keys.empty()) return nullptr;

    // Relies on the keys being ordered by their first id, with a key of just this id sorting
    // before the longer ones that begin with it. With keys {3, 8} and {5, 2}, instance 5 finds {5,
    // 2}; so does instance 4, but its id does not match the front, which gives null.
    const auto first = keys.lower_bound(LegacyPathKey{instance.PhysicalId()});
    return first != keys.end() && first->front() == instance.PhysicalId() ? instance.Father() : nullptr;
  }
};
NUQ_DEFINE_EXTENSION(NUQELegacyRepositionable, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(NUQIPLMRepositionable, NUQELegacyRepositionable);
