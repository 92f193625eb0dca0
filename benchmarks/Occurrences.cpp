/*
 * Times how an occurrence factory turns a path of instances into the occurrence at its end. The
 * structure and the path are built once, outside the timing. Afterwards the last occurrence is
 * converted back to a path that must equal the input, and exactly one diagnostic must have been
 * reported since the subscription at the start.
 */
#include "Builders.h"
#include "Measure.h"
#include "NUQDiagnostics.h"
#include "NUQIPrdLinkableObjectFactory.h"

namespace {

/// The occurrence of one path in D levels that each hold the next twice.
void ResolveOccurrence(benchmark::State& state) {
  constexpr int kRepeats = 100;
  const VarnholtHost::Session session;
  int reports = 0;
  const NUQSubscription counting = NUQDiagnostics::Subscribe([&reports](const NUQDiagnostic&) { ++reports; });

  NUQListValNUQIPrdObject_var path;
  Product level = CreateReference("Level");
  while (path.Size() < state.range(0)) {
    const Product next = CreateReference("Level");
    // Taking the first and the second instance in turn picks one of 2^10 = 1024 paths when D is
    // 10.
    path.Append(AddMany(level, next, 2)[path.Size() % 2]);
    level = next;
  }

  const auto factory = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
  Measure measure(state);
  NUQIPrdObject_var occurrence;
  for (auto _ : state) {
    measure(kRepeats, [&] {
      for (int repeat = 0; repeat < kRepeats; ++repeat) {
        occurrence = nullptr;
        Require(factory->GetOccurrenceFromPathOfFirstInstances(path, occurrence));
      }
    });
  }

  NUQListValNUQIPrdObject_var wayBack;
  // The check below compares the path.
  std::ignore = factory->GetPathOfFirstInstances(occurrence.Get(), wayBack);
  measure.Check(wayBack == path, "wrong occurrence");
  measure.Check(reports == 1, "the root occurrence was not made exactly once");
}

BENCHMARK(ResolveOccurrence)->Arg(10)->Arg(40);

}  // namespace
