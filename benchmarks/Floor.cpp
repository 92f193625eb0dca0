#include <array>
#include <vector>

#include "Measure.h"

namespace {

using Matrix = std::array<std::array<double, 4>, 3>;

Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix product;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      product[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
    }
    product[row][3] += a[row][3];
  }
  return product;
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
