/*
 * Searches depth first, and only along instances that lead to the wanted reference. The
 * constructor walks up from that reference, notes for each container the instances that lead down
 * to it, and collects the tops to start from. `Next` then goes down from those tops, resuming
 * where the last call stopped.
 */
#include "NUQOccurrenceSearch.h"

#include "NUQWalk.h"

NUQOccurrenceSearch::NUQOccurrenceSearch(NUQEntity& reference, const NUQBaseUnknown* context) : reference_(&reference) {
  if (NUQOccurrence* top = NUQOccurrence::From(context)) pending_.push_back({top});
  NUQWalk<NUQEntity*>().Run(&reference, [&](NUQEntity* container, std::vector<NUQEntity*>& fathers) {
    if (!context || container->IsEqual(context)) {
      for (NUQOccurrence* root : NUQOccurrence::RootsOf(*container)) pending_.push_back({root});
    }
    for (NUQEntity* instance : container->Instances()) {
      ways_[instance->Father()].emplace_back(instance);
      fathers.push_back(instance->Father());
    }
    return NUQWalkStep::Descend;
  });
  for (auto& [container, instances] : ways_) {
    // Sorting by identifier makes the order independent of the order in which the walk came upon
    // the instances.
    std::sort(instances.begin(), instances.end(),
              [](const auto& left, const auto& right) { return left->PhysicalId() < right->PhysicalId(); });
  }
}

NUQOmxSR<NUQOccurrence> NUQOccurrenceSearch::Next() {
  while (!pending_.empty()) {
    Visit& visit = pending_.front();
    NUQOccurrence* node = visit.node.Get();
    const auto ways = ways_.find(node->Reference());
    if (ways != ways_.end() && visit.nextWay < ways->second.size()) {
      // `nextWay` advances even if `Child` answers null, or the loop would try the same instance
      // forever. With two ways under a root, the first two calls yield one child each, and the
      // third finds `nextWay` at 2, drops the root and goes on.
      if (NUQOmxSR<NUQOccurrence> child = node->Child(ways->second[visit.nextWay++].Get())) {
        pending_.push_front({std::move(child)});
      }
      continue;
    }
    NUQOmxSR<NUQOccurrence> visited = std::move(visit.node);
    pending_.pop_front();
    if (visited->Reference() == reference_.Get()) return visited;
  }
  return nullptr;
}
