#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

/// What a walk does after a node.
enum class NUQWalkStep { Descend, Skip, Stop };

/// The one walk of a graph: depth first, a node before what it leads to, without recursion, each node once. Several
/// runs of one walk share the set of visited nodes.
template <class Node>
class NUQWalk {
 public:
  /// Calls `visit(node, next)` for `start` and all that it leads to. The visitor appends the node's successors, in
  /// order, to the vector `next`, and answers a `NUQWalkStep`. True when a visit stopped the walk.
  template <class Visitor>
  bool Run(Node start, Visitor&& visit) {
    std::vector<Node> pending{std::move(start)};
    std::vector<Node> next;
    while (!pending.empty()) {
      const auto [node, isNew] = visited_.insert(std::move(pending.back()));
      pending.pop_back();
      if (!isNew) continue;

      next.clear();
      const NUQWalkStep step = visit(*node, next);
      if (step == NUQWalkStep::Stop) return true;
      if (step == NUQWalkStep::Descend) std::move(next.rbegin(), next.rend(), std::back_inserter(pending));
    }
    return false;
  }

  bool HasVisited(const Node& node) const { return visited_.contains(node); }

 private:
  std::unordered_set<Node> visited_;
};
