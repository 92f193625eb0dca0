/*
 * Times attaching one shape reference to a panel over and over, with an empty name each time so
 * that one is generated. Session, panel and shape are made anew in every iteration, outside the
 * timing, so no instances carry over from one iteration to the next.
 */
#include "Builders.h"
#include "Measure.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdRepresentationFactory.h"
#include "NUQInstantiateComponent.h"

namespace {

NUQIPsiRepresentationReference_var CreateShape(std::string_view name) {
  const auto factory = NUQInstantiateComponent<NUQIPrdRepresentationFactory>("NUQEPrdRepresentationFactory");
  const NUQIType_var type = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::k3DShape);
  const NUQIHyxParm_var title = NUQHyxGlobalFunctions::GetVolatileFactory()->CreateString(NUQAttr::kExternalId, name);
  PLMIRepReference_var shape;
  Require(factory->CreateRepRefWithAuthoringFromType(type, {title}, "NUQPart", true, true, shape));
  return shape;
}

/// Each instance gets a generated name, whose cost must not grow with the number of its siblings.
void AttachShape(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  Measure measure(state);
  for (auto _ : state) {
    const VarnholtHost::Session session;
    const NUQIPLMRepInstances_var panel = CreateReference("Panel");
    const NUQIPsiRepresentationReference_var rivet = CreateShape("Rivet");
    NUQBaseUnknown_var instance;
    measure(count, [&] {
      for (std::int64_t index = 0; index < count; ++index)
        Require(panel->AddRepInstance("", rivet.Get(), instance.Out()));
    });
    // Generated names count up from 1, so after 1,000 attachments the last must be Rivet.1000.
    // Looking up this one name checks the numbering as well as the attaching.
    measure.Check(panel->GetRepInstanceByName("Rivet." + std::to_string(count), instance.Out()) == S_OK,
                  "the last instance is missing");
  }
}
BENCHMARK(AttachShape)->Arg(1'000)->Arg(100'000);

}  // namespace
