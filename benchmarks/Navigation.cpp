#include "Builders.h"
#include "Measure.h"
#include "NUQIPLMNavEntityPosition.h"
#include "NUQIPLMNavInstance.h"

namespace {

constexpr int kChildrenPerLevel = 10;

struct Leaves {
  std::int64_t count = 0;
  double sumOfX = 0;
};

/// Visits every leaf of the expanded tree, at the product of the positions on the way to it.
Leaves WalkLeaves(const NUQNavReferenceSR& root) {
  struct Placed {
    NUQNavReferenceSR reference;
    NUQMathTransformation position;
  };

  Leaves leaves;
  std::vector<Placed> pending{{root, {}}};
  NUQListPtrNUQIPLMNavEntity children;
  while (!pending.empty()) {
    const Placed father = std::move(pending.back());
    pending.pop_back();
    children.RemoveAll();
    Require(father.reference->ListChildren(children, NUQPLMCoreType::Instance));
    if (children.IsEmpty()) {
      ++leaves.count;
      leaves.sumOfX += father.position.GetVector().x;
    }

    for (const NUQNavEntitySR& child : children) {
      NUQNavReferenceSR reference;
      NUQMathTransformation position;
      Require(NUQIPLMNavInstance_var(child)->GetReferenceInstanceOf(reference.Out()));
      Require(NUQIPLMNavEntityPosition_var(child)->GetPosition(position));
      pending.push_back({std::move(reference), father.position * position});
    }
  }
  return leaves;
}

/// Levels that each hold the next one ten times, at x = 0 to 9, until the expanded tree has N leaves.
void WalkOccurrences(benchmark::State& state) {
  const VarnholtHost::Session session;
  Product top = CreateReference("Part");
  int levels = 0;
  for (std::int64_t leaves = 1; leaves < state.range(0); leaves *= kChildrenPerLevel, ++levels) {
    const Product below = std::exchange(top, CreateReference("Assembly"));
    for (int child = 0; child < kChildrenPerLevel; ++child) Add(top, below, {.x = static_cast<double>(child)});
  }

  Measure measure(state);
  Leaves leaves;
  for (auto _ : state) measure(state.range(0), [&] { leaves = WalkLeaves(NUQNavReferenceSR(top)); });
  const double meanX = levels * (kChildrenPerLevel - 1) / 2.0;
  measure.Check(leaves.count == state.range(0) && leaves.sumOfX == meanX * static_cast<double>(leaves.count),
                "wrong leaves");
}
BENCHMARK(WalkOccurrences)->Arg(1'000'000);

}  // namespace
