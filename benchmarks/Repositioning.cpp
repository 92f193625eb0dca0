#include "Builders.h"
#include "Measure.h"
#include "NUQIPrdPMRTargetFactory.h"
#include "NUQIRepositionableFactory.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdOccPositionServices.h"

namespace {

using Path = NUQOmxList<NUQIPLMNavInstance>;

NUQOmxList<NUQBaseUnknown> Objects(const Path& path, int first, int last) {
  return {path.begin() + first, path.begin() + last};
}

NUQListValNUQBaseUnknown_var Elements(const Path& path, int first, int last) {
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

/// Each instance of the path is asked about the path below it, and only the last but one knows it: its child's
/// position.
constexpr double kLastHeight = 7;

/// Every instance of a chain keeps a legacy position for itself and its child, and every level below the top may move
/// alone in the legacy model. The last instance is placed `kLastHeight` above its father, the others 1.
Path CreateLegacyChain(std::int64_t depth) {
  Path path = CreateChain(depth);
  const NUQIRepositionableFactory_var movable = NUQGetRepositionableFactory();
  for (int index = 0; index + 1 < path.Size(); ++index) {
    const NUQIScopingObjectForOldPGPPMRPrivateReps_var holder = path[index];
    const NUQIMovable_var overload =
        holder->GetLegacyOverloadManagerForEdit()->GetOverloadForEdit(Elements(path, index, index + 2));
    const bool isLast = index + 2 == path.Size();
    Require(overload->SetAbsPosition(NUQMathTransformation(NUQMathVector{0, 0, isLast ? kLastHeight : 1})));
    Require(movable->SetRepositionable(Elements(path, index + 1, index + 2)));
  }
  return path;
}

void LegacyRelativePosition(benchmark::State& state) {
  const VarnholtHost::Session session;
  const Path path = CreateLegacyChain(state.range(0));

  Measure measure(state);
  NUQMathTransformation position;
  for (auto _ : state) {
    measure(path.Size(), [&] { Require(NUQPrdOccPositionServices::GetRelativePosition(path, position)); });
  }
  measure.Check(position.GetVector().z == kLastHeight, "wrong position");
}
BENCHMARK(LegacyRelativePosition)->Arg(100)->Arg(1600);

/// Each level of the path is moved by the legacy position that its father keeps for it.
void LegacyAbsolutePosition(benchmark::State& state) {
  const VarnholtHost::Session session;
  const Path path = CreateLegacyChain(state.range(0));

  Measure measure(state);
  NUQMathTransformation position;
  for (auto _ : state) {
    measure(path.Size(), [&] { Require(NUQPrdOccPositionServices::GetAbsPosition(path, position)); });
  }
  measure.Check(position.GetVector().z == path.Size() - 1 + kLastHeight, "wrong position");
}
BENCHMARK(LegacyAbsolutePosition)->Arg(100)->Arg(1600);

}  // namespace
