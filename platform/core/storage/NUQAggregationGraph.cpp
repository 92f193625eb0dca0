#include "NUQAggregationGraph.h"

#include <optional>
#include <vector>

#include "NUQEntity.h"
#include "NUQWalk.h"

namespace {

enum class Direction { Down, Up };

/// Whether `goal` lies in that direction from `start`; none when following `budget` instances does not tell.
std::optional<bool> Search(const NUQEntity* start, Direction direction, const NUQEntity* goal, std::size_t budget) {
  const bool descends = direction == Direction::Down;
  std::optional<bool> answer = false;
  NUQWalk<const NUQEntity*>().Run(start, [&](const NUQEntity* reference, std::vector<const NUQEntity*>& next) {
    for (const NUQEntity* instance :
         descends ? reference->Children(NUQPLMCoreType::Instance) : reference->Instances()) {
      const NUQEntity* neighbour = descends ? instance->Target() : instance->Father();
      if (neighbour == goal || --budget == 0) {
        answer = neighbour == goal ? std::optional(true) : std::nullopt;
        return NUQWalkStep::Stop;
      }
      if (neighbour) next.push_back(neighbour);
    }
    return NUQWalkStep::Descend;
  });
  return answer;
}

}  // namespace

bool NUQAggregationGraph::HasBelow(const NUQEntity& top, const NUQEntity& bottom) {
  if (top.CoreType() != NUQPLMCoreType::Reference || bottom.CoreType() != NUQPLMCoreType::Reference) return false;
  // Every insertion asks this, and most insert a part: they are spared the walk and the memory.
  if (top.Children(NUQPLMCoreType::Instance).IsEmpty() || bottom.Instances().IsEmpty()) return false;

  const bool isCurrent = clearAt_ == links_ && clearBottom_ == &bottom;
  if (isCurrent && clearTops_.contains(&top)) return false;

  // Either side may be huge, so they take turns with a growing budget until the smaller one is exhausted.
  for (std::size_t budget = 16;; budget *= 4) {
    std::optional<bool> answer = Search(&bottom, Direction::Up, &top, budget);
    if (!answer) answer = Search(&top, Direction::Down, &bottom, budget);
    if (!answer) continue;
    if (*answer) return true;
    if (!isCurrent) {
      clearTops_.clear();
      clearBottom_ = &bottom;
      clearAt_ = links_;
    }
    clearTops_.insert(&top);
    return false;
  }
}

void NUQAggregationGraph::NoteLink(const NUQEntity& father) {
  const bool staysTrue = clearAt_ == links_ && clearBottom_ == &father;
  ++links_;
  if (staysTrue) clearAt_ = links_;
}
