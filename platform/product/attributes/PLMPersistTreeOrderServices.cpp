/*
 * Keeps the order of children in an annex of their father, as ranks by physical identifier within
 * each core type. Writing validates the whole list before it touches the annex. Reading ranks the
 * current children and sorts them, so the stored order never has to be updated when a child is
 * added.
 */
#include "PLMPersistTreeOrderServices.h"

#include <map>

#include "NUQEntity.h"

namespace {

/// The place of each ordered child, by physical identifier.
using Ranks = std::unordered_map<std::uint64_t, std::size_t>;

struct ChildOrder : NUQAnnex {
  std::size_t RankOf(const NUQEntity& child) const {
    const auto ranks = byCoreType.find(child.CoreType());
    if (ranks == byCoreType.end()) return 0;
    const auto rank = ranks->second.find(child.PhysicalId());
    // A child without a rank gets the number of ranks, one more than the highest. With C at 0 and
    // A at 1, an unranked B gets 2 and follows both.
    return rank == ranks->second.end() ? ranks->second.size() : rank->second;
  }

  std::map<NUQPLMCoreType, Ranks> byCoreType;
};

}  // namespace

HRESULT PLMPersistTreeOrderServices::PersistChildrenOrder(NUQBaseUnknown* object, NUQModelerKey,
                                                          const NUQListPtrNUQIPLMComponent& children) {
  NUQEntity* father = NUQEntity::Loaded(object);
  if (!father) return E_INVALIDARG;

  std::optional<NUQPLMCoreType> coreType;
  Ranks ranks;
  for (const auto& component : children) {
    const NUQEntity* child = NUQEntity::Loaded(component.Get());
    // For the first child, value_or yields the child's own core type, so the comparison can fail
    // only from the second on.
    if (!child || child->Father() != father || coreType.value_or(child->CoreType()) != child->CoreType()) {
      return E_INVALIDARG;
    }
    coreType = child->CoreType();
    // A repeated child keeps its first rank, and the ranks stay without gaps: A, B, A, C gives 0,
    // 1 and 2.
    ranks.emplace(child->PhysicalId(), ranks.size());
  }
  auto& orders = father->Annex<ChildOrder>().byCoreType;
  if (coreType) {
    orders[*coreType] = std::move(ranks);
  } else {
    orders.clear();
  }
  return S_OK;
}

HRESULT PLMPersistTreeOrderServices::GetChildrenInPersistedOrder(const NUQBaseUnknown* object, NUQModelerKey,
                                                                 const NUQIType_var& type,
                                                                 NUQListPtrNUQIPLMComponent& children) {
  const NUQEntity* father = NUQEntity::Loaded(object);
  const NUQPLMType* childType = type ? type->PLMType() : nullptr;
  if (!father || !childType) return E_INVALIDARG;

  const auto* order = father->FindAnnex<ChildOrder>();
  std::vector<std::pair<std::size_t, NUQEntity*>> ranked;
  for (NUQEntity* child : father->Children(childType->CoreType())) {
    if (child->GetType().IsKindOf(*childType)) ranked.emplace_back(order ? order->RankOf(*child) : 0, child);
  }
  // The sort must be stable, because all unranked children share one rank and keep their relative
  // order only that way.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& left, const auto& right) { return left.first < right.first; });
  for (const auto& entry : ranked) children.Append(NUQOmxSR<NUQIPLMComponent>(entry.second));
  return S_OK;
}
