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
    std::sort(instances.begin(), instances.end(),
              [](const auto& left, const auto& right) { return left->PhysicalId() < right->PhysicalId(); });
  }
}

NUQOccurrence* NUQOccurrenceSearch::Next() {
  while (!pending_.empty()) {
    Visit& visit = pending_.front();
    NUQOccurrence* node = visit.node.Get();
    const auto ways = ways_.find(node->Reference());
    if (ways != ways_.end() && visit.nextWay < ways->second.size()) {
      if (NUQOccurrence* child = node->Child(ways->second[visit.nextWay++].Get())) pending_.push_front({child});
      continue;
    }
    const bool isWanted = node->Reference() == reference_.Get();
    pending_.pop_front();
    if (isWanted) return node;
  }
  return nullptr;
}
