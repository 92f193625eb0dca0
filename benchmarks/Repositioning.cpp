#include "Builders.h"
#include "Measure.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdOccPositionServices.h"

namespace {

using Path = NUQOmxList<NUQIPLMNavInstance>;

NUQOmxList<NUQBaseUnknown> Objects(const Path& path, int first, int last) {
  return {path.begin() + first, path.begin() + last};
}

/// The top instance of a chain keeps a position for the path below it, which no longer counts: the level was made
/// repositionable to set it, and is no longer. Every level below the top is then asked for a repositioning.
void PositionBelowRepositioned(benchmark::State& state) {
  const VarnholtHost::Session session;
  const Path path = CreateChain(state.range(0));
  const auto targets = NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
  Require(targets->MakePMRRepositionable(Objects(path, 1, 2))->SetRepositionable());
  Require(targets->MakePMRTarget(Objects(path, 0, 2))->SetPosition(NUQMathTransformation(NUQMathVector{0, 0, 50})));
  Require(targets->MakePMRRepositionable(Objects(path, 1, 2))->UnsetRepositionable());

  Measure measure(state);
  NUQMathTransformation position;
  for (auto _ : state) {
    measure(path.Size(), [&] { Require(NUQPrdOccPositionServices::GetAbsPosition(path, position)); });
  }
  measure.Check(position.GetVector().z == path.Size(), "wrong position");
}
BENCHMARK(PositionBelowRepositioned)->Arg(1000)->Arg(16000);

/// Both repositioning models are asked about every suffix of the path.
void RelativePosition(benchmark::State& state) {
  const VarnholtHost::Session session;
  const Path path = CreateChain(state.range(0));

  Measure measure(state);
  NUQMathTransformation position;
  for (auto _ : state) {
    measure(path.Size(), [&] { Require(NUQPrdOccPositionServices::GetRelativePosition(path, position)); });
  }
  measure.Check(position.GetVector().z == 1, "wrong position");
}
BENCHMARK(RelativePosition)->Arg(1000)->Arg(16000);

}  // namespace
