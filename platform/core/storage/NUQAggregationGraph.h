#pragma once

#include <cstdint>
#include <unordered_set>

class NUQEntity;

/// The graph that the instances of a session draw between references: each links its father down to its reference. It
/// holds no cycle, since the store refuses, at the moment of linking, an instance that would put a reference below
/// itself; whatever rule or listener has run since the caller's own check.
///
/// A search that walked remembers the references found not to hold the one sought. Until a link is made under another
/// father, asking again costs nothing, so the check when linking repeats the caller's check for free.
class NUQAggregationGraph {
 public:
  /// Whether `bottom` lies below `top`: a chain of instances leads down from one to the other. False for anything but
  /// two references. It costs what the smaller side holds: the structure above `bottom` or the one below `top`.
  bool HasBelow(const NUQEntity& top, const NUQEntity& bottom);
  /// Whether an instance of `reference` under `father` would put `father` below itself.
  bool WouldCloseCycle(const NUQEntity& father, const NUQEntity& reference) {
    return &father == &reference || HasBelow(reference, father);
  }
  /// Tells the graph that an instance under `father` has just been linked to a reference.
  void NoteLink(const NUQEntity& father);

 private:
  std::uint64_t links_ = 0;
  /// The references known not to hold `clearBottom_`, as of `clearAt_` links. A link under `clearBottom_` itself
  /// keeps them true: a chain that reaches it through the new link must have reached it before.
  const NUQEntity* clearBottom_ = nullptr;
  std::uint64_t clearAt_ = 0;
  std::unordered_set<const NUQEntity*> clearTops_;
};
