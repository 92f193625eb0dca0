#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

/// Times the operations of a benchmark apart from their preparation, and reports them as the counter `ns_per_op`.
class Measure {
 public:
  explicit Measure(benchmark::State& state) : state_(state) {}
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  ~Measure() { state_.counters["ns_per_op"] = operations_ > 0 ? elapsed_.count() / operations_ : 0; }

  /// Runs `work`, which makes `operations` operations.
  template <class Work>
  void operator()(std::int64_t operations, Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    elapsed_ += std::chrono::steady_clock::now() - start;
    operations_ += static_cast<double>(operations);
  }

  /// Fails the benchmark when its own result is wrong.
  void Check(bool holds, const char* what) {
    if (!holds) state_.SkipWithError(what);
  }

 private:
  benchmark::State& state_;
  std::chrono::duration<double, std::nano> elapsed_{};
  double operations_ = 0;
};
