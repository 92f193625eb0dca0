#include "Builders.h"
#include "Measure.h"
#include "NUQIPrdPositioningSpecTarget.h"

namespace {

/// Each child of a logical node, whose architecture is the axis system body, is positioned on the roof in the body.
/// The rules look at the architecture of all the node's components every time.
void SpecifyPositioning(benchmark::State& state) {
  Measure measure(state);
  for (auto _ : state) {
    const VarnholtHost::Session session;
    const Product body = CreateEntity(NUQTypeName::kAxisSystemReference);
    const Product roof = CreateEntity(NUQTypeName::kAxisSystemReference);
    Add(body, roof);
    const Product node = CreateEntity(NUQTypeName::kReferenceExtPos);
    CreateEntity(NUQTypeName::kPositioningArch, node, body);
    std::vector<NUQIPrdPositioningSpecTarget_var> children;
    for (const Product& child : AddMany(node, CreateReference("Bolt"), state.range(0))) children.emplace_back(child);

    const NUQIPLMNavEntity_var target = roof;
    measure(state.range(0), [&] {
      for (const NUQIPrdPositioningSpecTarget_var& child : children) Require(child->AddPositioningSpec(target));
    });
    measure.Check(children.back()->GetPositioningSpecTargets().Size() == 1, "the specification is missing");
  }
}
BENCHMARK(SpecifyPositioning)->Arg(1000)->Arg(16000);

}  // namespace
