/*
 * Times the absolute position of a path of placed instances. Each instance lies 1 above its
 * father, so a path of 64 must end at height 64.
 */
#include "Builders.h"
#include "Measure.h"
#include "NUQPrdOccPositionServices.h"

namespace {

/// The position of a path of D placed instances.
void AbsolutePosition(benchmark::State& state) {
  constexpr int kRepeats = 100;
  const VarnholtHost::Session session;
  NUQOmxList<NUQIPLMNavInstance> path;
  for (Product father = CreateReference("Root"); path.Size() < state.range(0);) {
    const Product reference = CreateReference("Level");
    path.Append(NUQNavInstanceSR(Add(father, reference, {0, 0, 1})));
    // The new reference becomes the father in the next round, so each instance hangs below the one
    // appended before it.
    father = reference;
  }

  Measure measure(state);
  NUQMathTransformation position;
  for (auto _ : state) {
    measure(kRepeats, [&] {
      for (int repeat = 0; repeat < kRepeats; ++repeat) {
        Require(NUQPrdOccPositionServices::GetAbsPosition(path, position));
      }
    });
  }
  measure.Check(position.GetVector().z == path.Size(), "wrong position");
}
BENCHMARK(AbsolutePosition)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
