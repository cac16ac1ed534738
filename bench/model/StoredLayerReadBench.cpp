// A stored layer of 10^6 values read from the project as a model reads it (readDoubleList: the
// row selected, inflated and decoded into a list), against a bare read of the same row (sqlite3,
// zlib inflating it whole into a buffer, the values decoded by hand into an array), measured in
// the same iterations; both must give the same values, bit for bit.
#include "core/model/ModelDataStore.h"
#include "support/BareModelData.h"
#include "support/BenchProject.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QList>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kLayerValues = 1000000;

struct StoredLayerProject : BenchProject
{
    StoredLayerProject()
    {
        QList<double> values;
        values.reserve(kLayerValues);
        for (int i = 0; i < kLayerValues; ++i)
            values.append(i % 1000 == 0 ? -999999999.0 : 100.0 + std::sin(i * 1e-3) * 25.0 + (i % 7) * 1e-5);
        written = ModelDataStore::writeDoubleList("bench", "ModelData", "MDT_HK", 0, -1, -1, values);
    }
    bool written = false;
};

bool sameLayerValues(const QList<double>& a, const std::vector<double>& b)
{
    return size_t(a.size()) == b.size() && (b.empty() || std::memcmp(&a.first(), b.data(), 8 * b.size()) == 0);
}

void BM_StoredLayerReadAgainstBareInflate(benchmark::State& state)
{
    StoredLayerProject& project = keptFixture<StoredLayerProject>();
    BareModelData bare(project.path);
    QList<double> values;
    std::vector<double> bareValues;
    bool programRead = true, bareRead = true;
    paired_timing::run(
        state,
        [&] {
            programRead = ModelDataStore::readDoubleList("bench", "ModelData", "MDT_HK", 0, -1, -1, values) && programRead;
            benchmark::DoNotOptimize(values.size());
        },
        [&] {
            bareRead = bare.readDoubles("bench", "MDT_HK", 0, -1, -1, bareValues) && bareRead;
            benchmark::DoNotOptimize(bareValues.data());
        });
    if (!project.written || !programRead || !bareRead || values.size() != kLayerValues || !sameLayerValues(values, bareValues))
        state.SkipWithError("the two sides did not read the same values");
}
BENCHMARK(BM_StoredLayerReadAgainstBareInflate)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
