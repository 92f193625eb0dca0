#include "Builders.h"
#include "Measure.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQInstantiateComponent.h"
#include "NUQPrdInternalFlags.h"

namespace {

/// The top instance of a chain keeps a width for the whole path in the legacy store. Each other property is looked
/// for at every level of the path.
void InheritedColorWithLegacy(benchmark::State& state) {
  constexpr int kWidth = 3;
  const VarnholtHost::Session session;
  const NUQOmxList<NUQIPLMNavInstance> chain = CreateChain(state.range(0));
  const auto targets = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const NUQOmxSR<NUQIPrdPGPTarget> target = targets->MakePGPTarget({chain.begin(), chain.end()}, nullptr, nullptr);

  NUQVisPropertiesValues values;
  values.SetCode(NUQVisPropertyType::Width, kWidth);
  NUQPrdInternalFlags::Current().useNewModelForPGPCreation = false;
  Require(target->SetPersistedPGP({NUQVisPropertyType::Width}, values));
  NUQPrdInternalFlags::Current().useNewModelForPGPCreation = true;

  Measure measure(state);
  for (auto _ : state) {
    measure(chain.Size(), [&] {
      values = {};
      Require(target->GetAllInheritedPGP(values));
    });
  }
  measure.Check(values.GetDefinedProperties().Contains(NUQVisPropertyType::Width) &&
                    values.GetCode(NUQVisPropertyType::Width) == kWidth,
                "wrong width");
}
BENCHMARK(InheritedColorWithLegacy)->Arg(100)->Arg(1600);

}  // namespace
