#include "tools/common/SeriesPoint.h"
#include "tools/common/ToolText.h"

#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

// Look-up of one observation time in a gage series of n samples, at three quarters of its length
// (the scan runs in file order).
static void BM_InterpolateAtTime(benchmark::State& state)
{
    const int samples = static_cast<int>(state.range(0));
    QVector<SeriesPoint> series;
    for (int i = 0; i < samples; ++i)
        series.append({86400.0 * i, 10.0 + 0.001 * i});
    const double time = 86400.0 * samples * 0.75 + 3600.0;
    for (auto _ : state) {
        double value = 0.0;
        benchmark::DoNotOptimize(interpolateAtTime(series, time, value));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_InterpolateAtTime)->Arg(1000)->Arg(100000);

// Splitting one data line of a stream-gage output into tokens.
static void BM_SplitGageLine(benchmark::State& state)
{
    const QString line = QStringLiteral(
        "     2.6280000E+06   1.0784509E+03   1.5417415E+01   1.0430735E+00   1.0952759E+01   1.6646263E+01"
        "   0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(splitTokens(line));
}
BENCHMARK(BM_SplitGageLine);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
