#include <random>

#include "Builders.h"
#include "Measure.h"
#include "NUQIPrdPGPTargetFactory.h"
#include "NUQInstantiateComponent.h"
#include "VarnholtHost.h"

namespace {

constexpr int kLevels = 4;
constexpr int kFanOut = 10;

/// Occurrences of the last of four shared levels of ten. The colour of each is its number.
class Occurrences {
 public:
  explicit Occurrences(std::int64_t count) : paths_(count) {
    Product father = CreateReference("Level");
    std::size_t period = 1;
    for (int level = 0; level < kLevels; ++level, period *= kFanOut) {
      const Product reference = CreateReference("Level");
      const std::vector<Product> instances = AddMany(father, reference, kFanOut);
      for (std::size_t number = 0; number < paths_.size(); ++number) {
        paths_[number].Append(instances[number / period % kFanOut]);
      }
      father = reference;
    }
  }

  int Count() const { return static_cast<int>(paths_.size()); }

  void ColorAll() const {
    NUQVisPropertiesValues values;
    for (int number = 0; number < Count(); ++number) {
      values.SetCode(NUQVisPropertyType::Color, number);
      Require(TargetOf(number)->SetPersistedPGP({NUQVisPropertyType::Color}, values));
    }
  }

  bool HasItsColor(int number) const {
    NUQVisPropertiesValues values;
    Require(TargetOf(number)->GetInheritedPGP({NUQVisPropertyType::Color}, values));
    return !values.GetDefinedProperties().IsEmpty() && values.GetCode(NUQVisPropertyType::Color) == number;
  }

 private:
  NUQOmxSR<NUQIPrdPGPTarget> TargetOf(int number) const {
    return factory_->MakePGPTarget(paths_[number], nullptr, nullptr);
  }

  NUQIPrdPGPTargetFactory_var factory_ = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  std::vector<NUQOmxList<NUQBaseUnknown>> paths_;
};

void SetOccurrenceColor(benchmark::State& state) {
  Measure measure(state);
  for (auto _ : state) {
    const VarnholtHost::Session session;
    const Occurrences occurrences(state.range(0));
    measure(occurrences.Count(), [&] { occurrences.ColorAll(); });
    measure.Check(occurrences.HasItsColor(occurrences.Count() - 1), "wrong colour");
  }
}
BENCHMARK(SetOccurrenceColor)->Arg(1000)->Arg(10000);

void GetOccurrenceColor(benchmark::State& state) {
  constexpr int kReads = 1000;
  const VarnholtHost::Session session;
  const Occurrences occurrences(state.range(0));
  occurrences.ColorAll();

  std::minstd_rand random;
  Measure measure(state);
  bool areAllRight = true;
  for (auto _ : state) {
    measure(kReads, [&] {
      for (int read = 0; read < kReads; ++read) {
        areAllRight &= occurrences.HasItsColor(static_cast<int>(random() % occurrences.Count()));
      }
    });
  }
  measure.Check(areAllRight, "wrong colour");
}
BENCHMARK(GetOccurrenceColor)->Arg(1000)->Arg(10000);

/// Every instance of a chain but the last colours the occurrence of its child, and the top one that of the whole path
/// too. Each context of the path's last instance has overrides, and only the outermost is for that instance.
void InheritedColorWithOverrides(benchmark::State& state) {
  const VarnholtHost::Session session;
  const NUQOmxList<NUQIPLMNavInstance> chain = CreateChain(state.range(0));
  const auto targets = NUQInstantiateComponent<NUQIPrdPGPTargetFactory>("NUQPrdPGPTargetFactory");
  const auto color = [&](int first, int last, int code) {
    NUQVisPropertiesValues values;
    values.SetCode(NUQVisPropertyType::Color, code);
    Require(targets->MakePGPTarget({chain.begin() + first, chain.begin() + last}, nullptr, nullptr)
                ->SetPersistedPGP({NUQVisPropertyType::Color}, values));
  };
  for (int first = 0; first + 1 < chain.Size(); ++first) color(first, first + 2, first + 1);
  color(0, chain.Size(), 0);
  const NUQOmxSR<NUQIPrdPGPTarget> target = targets->MakePGPTarget({chain.begin(), chain.end()}, nullptr, nullptr);

  Measure measure(state);
  NUQVisPropertiesValues values;
  for (auto _ : state) {
    measure(chain.Size(), [&] {
      values = {};
      Require(target->GetAllInheritedPGP(values));
    });
  }
  measure.Check(values.GetDefinedProperties().Contains(NUQVisPropertyType::Color) &&
                    values.GetCode(NUQVisPropertyType::Color) == 0,
                "wrong colour");
}
BENCHMARK(InheritedColorWithOverrides)->Arg(100)->Arg(1600);

}  // namespace
