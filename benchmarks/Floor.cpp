#include <array>
#include <vector>

#include "Measure.h"

namespace {

using Row = std::array<double, 4>;
using Matrix = std::array<Row, 3>;

inline Row Multiply(const Row& a, const Matrix& b) {
  const auto at = [&](int column) { return a[0] * b[0][column] + a[1] * b[1][column] + a[2] * b[2][column]; };
  return {at(0), at(1), at(2), at(3) + a[3]};
}

/// Written out, so that the yardstick is as short as the compiler can make it.
inline Matrix Multiply(const Matrix& a, const Matrix& b) {
  return {Multiply(a[0], b), Multiply(a[1], b), Multiply(a[2], b)};
}

/// The yardstick of the other figures: the product of N placements held as plain doubles.
void Floor(benchmark::State& state) {
  constexpr int kRepeats = 1000;
  constexpr Matrix kIdentity{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
  std::vector<Matrix> steps(state.range(0), {{{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 1}}});

  Measure measure(state);
  Matrix product = kIdentity;
  for (auto _ : state) {
    measure(kRepeats, [&] {
      for (int repeat = 0; repeat < kRepeats; ++repeat) {
        benchmark::DoNotOptimize(steps.data());
        Matrix running = kIdentity;
        for (const Matrix& step : steps) running = Multiply(running, step);
        benchmark::DoNotOptimize(product = running);
      }
    });
  }
  measure.Check(product[2][3] == static_cast<double>(steps.size()), "wrong product");
}
BENCHMARK(Floor)->Arg(16);

}  // namespace
