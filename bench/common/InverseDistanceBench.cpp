// inverseDistance: 10^6 target points from 10^4 scattered data points.
#include "core/geometry/inverseDistance.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void BM_InverseDistance(benchmark::State& state)
{
    const int dataCount = 10000;
    const int side = 1000;
    // The fixed seed gives the same scattered points in every run, so timings can be compared
    // between runs.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    std::vector<double> x(dataCount), y(dataCount), v(dataCount);
    for (int i = 0; i < dataCount; ++i) {
        x[i] = coordinate(random);
        y[i] = coordinate(random);
        // The values lie on a sloping plane: the point (500, 500) gets 5 + 10 = 15.
        v[i] = x[i] * 0.01 + y[i] * 0.02;
    }
    std::vector<double> qx, qy;
    qx.reserve(side * side);
    qy.reserve(side * side);
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            // The targets are the middles of unit cells, from (0.5, 0.5) to (999.5, 999.5), row by
            // row, and so stay within the range the data points are drawn from.
            qx.push_back(i + 0.5);
            qy.push_back(j + 0.5);
        }
    }
    std::vector<double> out(qx.size());
    // Constructed outside the loop, so whatever the constructor prepares is not timed, just the
    // interpolation.
    inverseDistance idw(dataCount, x.data(), y.data(), v.data());
    for (auto _ : state) {
        idw.interpolate(int(qx.size()), qx.data(), qy.data(), out.data(), 25.0, 12);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(qx.size()));
}
BENCHMARK(BM_InverseDistance)->Unit(benchmark::kMillisecond);

}  // namespace
