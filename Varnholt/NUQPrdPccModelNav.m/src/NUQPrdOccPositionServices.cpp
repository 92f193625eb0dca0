#include "NUQPrdOccPositionServices.h"

#include <optional>
#include <span>

#include "NUQIPC2Component.h"
#include "NUQIPLMRepositionableDefinition.h"
#include "NUQIRepositionableFactory.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQInstancePathIds.h"
#include "NUQInstantiateComponent.h"
#include "NUQPositionOverrides.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdOccPositionInternals.h"
#include "NUQPrdOwnPosition.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRPathServices.h"
#include "NUQPrefetch.h"
#include "NUQSession.h"

namespace NUQPrdOccPositionServices {
namespace {

using Instances = std::span<const NUQOmxSR<NUQIPLMNavInstance>>;

/// The repositioning models that are asked about a path, and whether the current one is there to be asked.
struct Models {
  bool legacy = true;
  bool current = true;
  bool hasCurrent = true;
};

/// The repositioning components of the application; null or false where one is missing.
struct PresentModels {
  NUQIRepositionableFactory_var legacy;
  bool current = false;
};

PresentModels LookForModels() {
  return {.legacy = NUQGetRepositionableFactory(), .current = static_cast<bool>(CreatePMRTargetFactory())};
}

/// What the session learnt of the components while no creation function changed. It is kept only while both are
/// there: a missing one is looked for again on every walk.
struct KnownModels final : NUQAnnex {
  std::uint64_t revision = 0;
  PresentModels models;
};

PresentModels FindPresentModels() {
  NUQSession* session = NUQSession::Current();
  if (!session) return LookForModels();
  KnownModels& known = session->Annex<KnownModels>();
  const std::uint64_t revision = NUQComponentFactoriesRevision();
  if (known.models.legacy && known.models.current && known.revision == revision) return known.models;

  known.models = LookForModels();
  known.revision = revision;
  return known.models;
}

/// Asks the instance itself, whatever the flags say.
template <class Handle>
NUQILegacyOverloadManager_var AskLegacyManagerOf(const Handle& instance) {
  const NUQIScopingObjectForOldPGPPMRPrivateReps_var scope = instance;
  return scope ? scope->GetLegacyOverloadManager() : nullptr;
}

/// Null too, and without a query, where the legacy store has never kept anything.
template <class Handle>
NUQILegacyOverloadManager_var LegacyManagerOf(const Handle& instance) {
  return NUQPositionOverrides::MayHoldLegacyPositions(instance.Get()) ? AskLegacyManagerOf(instance) : nullptr;
}

/// Whether the instance owns current-model repositionings; true too when the question fails, so that the model gets to
/// report why.
bool AskHoldsCurrentPositions(const NUQBaseUnknown* instance) {
  const NUQIPC2Component_var component = instance;
  return !component || component->CountSRs(NUQPrdPGPConstants::SR_ON_INST_PMR_PATH) != 0;
}

/// An instance of a path that keeps positions in the legacy store, with its place in the path.
struct LegacyHolder {
  std::size_t index;
  NUQILegacyOverloadManager_var manager;
};
/// In the order of the path. Only these can keep a legacy repositioning, so the search asks nobody else.
using LegacyHolders = std::vector<LegacyHolder>;

template <class Element>
LegacyHolders LegacyHoldersOf(std::span<const Element> path) {
  LegacyHolders holders;
  // Most sessions keep no legacy position, and then no instance needs asking.
  if (const NUQIRepositionableFactory_var factory = FindPresentModels().legacy;
      factory && !factory->KeepsAnyPosition()) {
    return holders;
  }
  for (std::size_t index = 0; index + 1 < path.size(); ++index) {
    if (NUQILegacyOverloadManager_var manager = LegacyManagerOf(path[index])) holders.push_back({index, manager});
  }
  return holders;
}

/// The longest legacy repositioning of the last of the first `size` elements of a path: that of the highest holder
/// whose sub-path below it is movable. `owner` becomes the holder's place. `ids` are of at least those elements. Only
/// a movable sub-path that ends with that instance can make a holder answer, so the instance tells where those begin,
/// and only the holders just above them are asked, each in constant time.
HRESULT FindLegacyRepositioning(std::size_t size, const NUQInstancePathIds& ids, const LegacyHolders& holders,
                                NUQMathTransformation& position, std::size_t& owner, bool& found) {
  found = false;
  const NUQIRepositionableFactory_var factory = FindPresentModels().legacy;
  if (!factory) return E_FAIL;
  if (holders.empty() || holders.front().index + 1 >= size) return S_OK;

  std::vector<std::size_t> lengths;
  NUQ_RETURN_IF_FAILED(factory->ListMovableEnds(ids, size, lengths));
  for (const std::size_t length : lengths) {
    if (length + 1 > size) continue;
    const std::size_t index = size - 1 - length;
    const auto holder =
        std::lower_bound(holders.begin(), holders.end(), index,
                         [](const LegacyHolder& candidate, std::size_t at) { return candidate.index < at; });
    if (holder == holders.end() || holder->index != index) continue;
    if (const NUQIMovable_var overload = holder->manager->GetOverloadOfRun(ids.Of(index, size))) {
      position = overload->GetPosition();
      owner = index;
      found = true;
      break;
    }
  }
  return S_OK;
}

/// What a search of the legacy model knows of a path: the instances that keep positions, and, while there may be
/// any, the identifiers of the path's elements.
struct LegacyPath {
  LegacyHolders holders;
  NUQInstancePathIds ids;
};

/// That of a path without holders. Its identifiers are never read, and setting them up would take of the heap.
const LegacyPath& NoLegacyPath() {
  static const LegacyPath none;
  return none;
}

HRESULT FindRepositioning(Instances path, Models models, const LegacyPath& legacy, NUQMathTransformation& position,
                          bool& found) {
  if (models.legacy) {
    std::size_t owner = 0;
    NUQ_RETURN_IF_FAILED(FindLegacyRepositioning(path.size(), legacy.ids, legacy.holders, position, owner, found));
  }
  if (found || !models.current) return S_OK;
  if (!models.hasCurrent) return E_FAIL;
  return PMR::internals::FindLongestRepositioning(path, position, found);
}

/// `own` reads the last instance's own position when no model repositions it.
HRESULT GetPositionOfLast(Instances path, Models models, const LegacyPath& legacy, NUQPrdOwnPosition& own,
                          NUQMathTransformation& position) {
  bool found = false;
  if (path.size() > 1) NUQ_RETURN_IF_FAILED(FindRepositioning(path, models, legacy, position, found));
  if (found) return S_OK;
  return path.back() ? own.Read(*path.back(), position) : E_FAIL;
}

/// Whether the path goes on with the sub-path after its first instance.
bool Follows(const NUQListValNUQBaseUnknown_var& path, const NUQListValNUQIPrdObject_var& subPath) {
  return subPath.Size() < path.Size() &&
         std::equal(subPath.begin(), subPath.end(), path.begin() + 1,
                    [](const auto& expected, const auto& actual) { return expected && expected == actual; });
}

int LongestFollowedSubPath(const NUQListValNUQBaseUnknown_var& path,
                           const NUQIPLMRepositionableDefinition& definition) {
  NUQIPrdIterator_var iterator;
  if (FAILED(definition.IterateMovableSubPaths(iterator)) || !iterator) return 0;

  int longest = 0;
  for (const NUQIPLMMovableSubPath_var subPath : iterator->TakeRest()) {
    NUQListValNUQIPrdObject_var instances;
    if (subPath && SUCCEEDED(subPath->GetInstancePath(instances)) && Follows(path, instances)) {
      longest = std::max(longest, instances.Size());
    }
  }
  return longest;
}

/// How far ahead of its level a walk down a path asks the processor for an element of the path, and for the
/// component behind an element that it asked for before. A level reads both and waits for each otherwise, as a long
/// path lies all over the heap.
constexpr std::size_t kElementAhead = 8;
constexpr std::size_t kComponentAhead = 4;
/// What a level reads of the component: its header, its links and the values after it.
constexpr std::size_t kComponentLines = 4;
/// The levels of a shorter path stay in the caches between walks, where asking for them only costs.
constexpr std::size_t kPrefetchedDepth = 256;

/// The path holds its elements, so reading one ahead is safe; a prefetch never faults, past the component's
/// allocation neither.
void PrefetchLevelsBelow(Instances path, std::size_t index) {
  if (const std::size_t element = index + kElementAhead; element < path.size()) NUQPrefetch(path[element].Get());
  if (const std::size_t element = index + kComponentAhead; element < path.size()) {
    if (const NUQIPLMNavInstance* instance = path[element].Get()) {
      const auto* component = reinterpret_cast<const char*>(instance->GetImpl());
      for (std::size_t line = 0; line < kComponentLines; ++line) NUQPrefetch(component + line * 64);
    }
  }
}

}  // namespace

NUQIPrdPMRTargetFactory_var CreatePMRTargetFactory() {
  return NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
}

NUQIMovable_var GetOldModelPMRObject(const NUQListValNUQBaseUnknown_var& path) {
  const NUQILegacyOverloadManager_var manager = path.Size() > 1 ? LegacyManagerOf(path.First()) : nullptr;
  return manager ? manager->GetOverload(path) : nullptr;
}

HRESULT GetRelativePosition(const NUQOmxList<NUQIPLMNavInstance>& path, NUQMathTransformation& position) {
  if (path.IsEmpty()) return E_INVALIDARG;
  LegacyHolders holders = LegacyHoldersOf(Instances(path));
  const Models models{.hasCurrent = FindPresentModels().current};
  NUQPrdOwnPosition own;
  if (holders.empty()) return GetPositionOfLast(path, models, NoLegacyPath(), own, position);
  const LegacyPath legacy{.holders = std::move(holders), .ids = NUQInstancePathIds(path)};
  return GetPositionOfLast(path, models, legacy, own, position);
}

HRESULT GetAbsPosition(const NUQOmxList<NUQIPLMNavInstance>& path, NUQMathTransformation& position) {
  return path.IsEmpty() ? E_INVALIDARG : GetPositionBelow(path, 0, position);
}

HRESULT GetPositionBelow(const NUQOmxList<NUQIPLMNavInstance>& path, int depth, NUQMathTransformation& position) {
  // A repositioning is held by an instance above the one that it moves, so a model is asked only below an instance
  // that holds some of its positions. One that is missing is asked at once: that is a failure. Each prefix is a view
  // of the one path, and what each instance holds is learnt once, from the stores' flags, and from the instance only
  // where they say that it may hold something.
  const PresentModels present = FindPresentModels();
  const bool mayKeepLegacy = !present.legacy || present.legacy->KeepsAnyPosition();
  Models models{.legacy = !present.legacy, .current = !present.current, .hasCurrent = present.current};
  // Where no legacy position is kept, the walk learns nothing for that model, and sets nothing up for it.
  std::optional<LegacyPath> kept;
  if (mayKeepLegacy) kept.emplace();
  const LegacyPath& legacy = kept ? *kept : NoLegacyPath();
  NUQPrdOwnPosition own;
  NUQMathTransformation product;
  const Instances instances(path);
  const bool prefetches = instances.size() >= kPrefetchedDepth;
  for (std::size_t length = 1; length <= instances.size(); ++length) {
    const NUQOmxSR<NUQIPLMNavInstance>& last = instances[length - 1];
    if (!last) return E_FAIL;
    if (prefetches) PrefetchLevelsBelow(instances, length - 1);
    if (kept) kept->ids.Append(last.Get());
    // Reading the level's own position tells on the way what the stores may hold for it.
    NUQPositionOverrides::Holdings holds;
    bool learnt = false;
    if (length > static_cast<std::size_t>(std::max(depth, 0))) {
      bool found = false;
      if (length > 1 && (models.legacy || models.current)) {
        NUQMathTransformation relative;
        NUQ_RETURN_IF_FAILED(FindRepositioning(instances.first(length), models, legacy, relative, found));
        if (found) product = product * relative;
      }
      if (!found) NUQ_RETURN_IF_FAILED(own.Apply(*last, product, holds));
      learnt = !found;
    }
    if (!mayKeepLegacy && models.current) continue;

    if (!learnt) holds = NUQPositionOverrides::MayHold(last.Get());
    if (NUQILegacyOverloadManager_var manager = kept && holds.legacyPositions ? AskLegacyManagerOf(last) : nullptr) {
      kept->holders.push_back({length - 1, std::move(manager)});
      models.legacy = true;
    }
    models.current = models.current || (holds.semanticRelations && AskHoldsCurrentPositions(last.Get()));
  }
  position = product;
  return S_OK;
}

HRESULT donotuse::TryFindLongestValidPMRMatrix_OldModel(NUQListValNUQBaseUnknown_var&& path,
                                                        NUQMathTransformation& position, bool& found) {
  found = false;
  const std::span<const NUQBaseUnknown_var> instances(path.begin(), path.end());
  std::size_t owner = instances.empty() ? 0 : instances.size() - 1;
  const LegacyHolders holders = LegacyHoldersOf(instances);
  const NUQInstancePathIds ids = holders.empty() ? NUQInstancePathIds() : NUQInstancePathIds(instances);
  NUQ_RETURN_IF_FAILED(FindLegacyRepositioning(instances.size(), ids, holders, position, owner, found));
  path = NUQListValNUQBaseUnknown_var(path.begin() + static_cast<std::ptrdiff_t>(owner), path.end());
  return S_OK;
}

HRESULT donotuse::GetDescriptionOfMovableObject(const NUQListValNUQBaseUnknown_var& path,
                                                NUQListValNUQBaseUnknown_var& description) {
  description.RemoveAll();
  if (path.IsEmpty()) return E_INVALIDARG;

  bool hasSubPaths = false;
  NUQIPLMRepositionableDefinition_var definition;
  if (path.Size() > 1) {
    definition = ReferenceOf(path.First());
    if (!definition || FAILED(definition->HasMovableSubPaths(hasSubPaths))) return E_INVALIDARG;
  }
  description = {path.begin(), path.begin() + 1 + (hasSubPaths ? LongestFollowedSubPath(path, *definition) : 0)};
  return S_OK;
}

}  // namespace NUQPrdOccPositionServices
