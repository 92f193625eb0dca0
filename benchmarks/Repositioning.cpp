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

/// Measures `position` of the whole path, a level at a time, and checks the height that it ends at.
template <typename Position>
void MeasureLevels(benchmark::State& state, const Path& path, Position position, double height) {
  Measure measure(state);
  NUQMathTransformation result;
  for (auto _ : state) {
    measure(path.Size(), [&] { Require(position(path, result)); });
  }
  measure.Check(result.GetVector().z == height, "wrong position");
}

constexpr auto kAbsolute = [](const Path& path, NUQMathTransformation& position) {
  return NUQPrdOccPositionServices::GetAbsPosition(path, position);
};
constexpr auto kRelative = [](const Path& path, NUQMathTransformation& position) {
  return NUQPrdOccPositionServices::GetRelativePosition(path, position);
};

/// The top instance of a chain keeps a position for the path below it, which no longer counts: the level was made
/// repositionable to set it, and is no longer. Every level below the top is then asked for a repositioning.
void PositionBelowRepositioned(benchmark::State& state) {
  const VarnholtHost::Session session;
  const Path path = CreateChain(state.range(0));
  const auto targets = NUQInstantiateComponent<NUQIPrdPMRTargetFactory>("NUQPrdPMRTargetFactory");
  Require(targets->MakePMRRepositionable(Objects(path, 1, 2))->SetRepositionable());
  Require(targets->MakePMRTarget(Objects(path, 0, 2))->SetPosition(NUQMathTransformation(NUQMathVector{0, 0, 50})));
  Require(targets->MakePMRRepositionable(Objects(path, 1, 2))->UnsetRepositionable());

  MeasureLevels(state, path, kAbsolute, path.Size());
}
BENCHMARK(PositionBelowRepositioned)->Arg(1000)->Arg(16000);

/// Both repositioning models are asked about every suffix of the path.
void RelativePosition(benchmark::State& state) {
  const VarnholtHost::Session session;
  const Path path = CreateChain(state.range(0));

  MeasureLevels(state, path, kRelative, 1);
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

  MeasureLevels(state, path, kRelative, kLastHeight);
}
BENCHMARK(LegacyRelativePosition)->Arg(100)->Arg(1600);

/// Each level of the path is moved by the legacy position that its father keeps for it.
void LegacyAbsolutePosition(benchmark::State& state) {
  const VarnholtHost::Session session;
  const Path path = CreateLegacyChain(state.range(0));

  MeasureLevels(state, path, kAbsolute, path.Size() - 1 + kLastHeight);
}
BENCHMARK(LegacyAbsolutePosition)->Arg(100)->Arg(1600);

}  // namespace
