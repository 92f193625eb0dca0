/*
 * Times adding, finding, listing and removing the children of one reference, and measures the heap
 * bytes that each child takes. Crate supplies the session and two references; the benchmarks that
 * change the children build a new one per iteration, while those that only read share one across
 * iterations. The timed work is passed to `measure` as a lambda, and the checks on its result stay
 * outside the timing.
 */
#include <malloc.h>

#include <algorithm>
#include <random>

#include "Builders.h"
#include "Measure.h"

namespace {

/// A session with a reference that is to hold many instances of another.
struct Crate {
  // Members are destroyed in reverse order, so the session, declared first, closes only after both
  // handles are released.
  VarnholtHost::Session session;
  Product crate = CreateReference("Crate");
  Product bolt = CreateReference("Bolt");
};

std::string BoltName(std::int64_t number) { return "Bolt." + std::to_string(number); }

template <class Item>
void Shuffle(std::vector<Item>& items) {
  // The fixed seed gives the same order in every run, which keeps timings comparable.
  std::shuffle(items.begin(), items.end(), std::mt19937(1));
}

void AddChild(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  Measure measure(state);
  for (auto _ : state) {
    const Crate fixture;
    measure(count, [&] {
      for (std::int64_t index = 0; index < count; ++index) Add(fixture.crate, fixture.bolt);
    });
    Product last;
    measure.Check(fixture.crate->GetProductByName(BoltName(count), last.Out()) == S_OK, "the last child is missing");
  }
}

/// Every child has a name, so there is none to find.
void FindUnnamed(benchmark::State& state) {
  const Crate fixture;
  for (std::int64_t number = 0; number < state.range(0); ++number) Add(fixture.crate, fixture.bolt);

  Measure measure(state);
  Product found;
  HRESULT result = S_OK;
  for (auto _ : state) {
    measure(1, [&] { result = fixture.crate->GetProductByName("", found.Out()); });
  }
  measure.Check(result == E_FAIL && !found, "a child without a name was found");
}
BENCHMARK(FindUnnamed)->Arg(1000)->Arg(100000);

void FindByName(benchmark::State& state) {
  const Crate fixture;
  std::vector<std::pair<std::string, const NUQBaseUnknown*>> children;
  for (std::int64_t number = 1; number <= state.range(0); ++number) {
    // Only the address is kept, for comparison with what is found; the handle that Add returned
    // ends with this statement.
    children.emplace_back(BoltName(number), Add(fixture.crate, fixture.bolt).GetImpl());
  }
  Shuffle(children);

  Measure measure(state);
  bool allFound = true;
  for (auto _ : state) {
    measure(state.range(0), [&] {
      for (const auto& [name, child] : children) {
        Product found;
        // The check below compares what was found.
        std::ignore = fixture.crate->GetProductByName(name, found.Out());
        allFound &= found.GetImpl() == child;
      }
    });
  }
  measure.Check(allFound, "wrong child");
}

void IterateChildren(benchmark::State& state) {
  const Crate fixture;
  AddMany(fixture.crate, fixture.bolt, state.range(0));

  Measure measure(state);
  for (auto _ : state) {
    std::int64_t count = 0;
    measure(state.range(0), [&] {
      NUQIPrdIterator_var children;
      Require(fixture.crate->Iterator(children.Out()));
      // Next fails once there is no child left, which ends the loop.
      for (NUQBaseUnknown_var child; SUCCEEDED(children->Next(child.Out()));) ++count;
    });
    measure.Check(count == state.range(0), "wrong count");
  }
}

void RemoveChild(benchmark::State& state) {
  Measure measure(state);
  for (auto _ : state) {
    const Crate fixture;
    std::vector<Product> children = AddMany(fixture.crate, fixture.bolt, state.range(0));
    Shuffle(children);
    measure(state.range(0), [&] {
      // pop_back runs after the removal, so the handle still refers to the child while
      // RemoveProduct works, and its release is timed too.
      for (; !children.empty(); children.pop_back()) Require(fixture.crate->RemoveProduct(children.back().Get()));
    });
    measure.Check(CountChildren(fixture.crate) == 0, "children are left");
  }
}

double HeapBytes() {
  const auto heap = mallinfo2();
  // uordblks leaves out the blocks that malloc maps directly with mmap; hblkhd counts those, so
  // large arrays show up only in the sum.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void BytesPerInstance(benchmark::State& state) {
  constexpr int kCount = 100000;
  Measure measure(state);
  for (auto _ : state) {
    const Crate fixture;
    const double before = HeapBytes();
    measure(kCount, [&] {
      for (int index = 0; index < kCount; ++index) Add(fixture.crate, fixture.bolt, {1.0 * index, 2, 3});
    });
    // A growth of 50,000,000 bytes over the 100,000 children would show as 500.
    state.counters["bytes"] = (HeapBytes() - before) / kCount;
    measure.Check(CountChildren(fixture.crate) == kCount, "wrong count");
  }
}

BENCHMARK(AddChild)->RangeMultiplier(10)->Range(1000, 100000);
BENCHMARK(FindByName)->RangeMultiplier(10)->Range(1000, 100000);
BENCHMARK(IterateChildren)->RangeMultiplier(10)->Range(1000, 100000);
BENCHMARK(RemoveChild)->RangeMultiplier(10)->Range(1000, 100000);
BENCHMARK(BytesPerInstance)->Iterations(1);

}  // namespace
