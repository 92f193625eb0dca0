#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

/// What a walk does after a node.
enum class NUQWalkStep {
  Descend,
  Skip,
  Stop,
  /// Descends, but ends the run; `Resume` goes on from there.
  Pause,
};

/// The one walk of a graph: depth first, a node before what it leads to, without recursion, each node once. Several
/// runs of one walk share the set of visited nodes.
template <class Node>
class NUQWalk {
 public:
  /// Calls `visit(node, next)` for `start` and all that it leads to. The visitor appends the node's successors, in
  /// order, to the vector `next`, and answers a `NUQWalkStep`. True when a visit stopped or paused the walk.
  template <class Visitor>
  bool Run(Node start, Visitor&& visit) {
    pending_.assign(1, std::move(start));
    return Resume(visit);
  }

  /// Goes on after a pause with what is left; false at once when nothing is.
  template <class Visitor>
  bool Resume(Visitor&& visit) {
    std::vector<Node> next;
    while (!pending_.empty()) {
      const auto [node, isNew] = visited_.insert(std::move(pending_.back()));
      pending_.pop_back();
      if (!isNew) continue;

      next.clear();
      const NUQWalkStep step = visit(*node, next);
      if (step == NUQWalkStep::Stop) {
        pending_.clear();
        return true;
      }
      if (step == NUQWalkStep::Descend || step == NUQWalkStep::Pause) {
        std::move(next.rbegin(), next.rend(), std::back_inserter(pending_));
      }
      if (step == NUQWalkStep::Pause) return true;
    }
    return false;
  }

  bool HasVisited(const Node& node) const { return visited_.contains(node); }

 private:
  std::unordered_set<Node> visited_;
  std::vector<Node> pending_;
};
