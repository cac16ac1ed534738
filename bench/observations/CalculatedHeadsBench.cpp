// Calculated heads at 500 observation points from a large binary head file (500 x 400 cells,
// 5 layers, 60 saved steps: 300 records, 240 MB) against reading the same records through the
// head reader's GetRecord, paired in the same iterations.
#include "observations/ZObservation.h"
#include "results/ZModflowHeadResult.h"
#include "support/BenchHeadFile.h"
#include "support/BenchModflowModel.h"
#include "support/BenchRun.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

constexpr int kColumns = 500;
constexpr int kRows = 400;
constexpr int kLayers = 5;
constexpr int kSteps = 60;
constexpr int kPoints = 500;

struct HeadFileWithPoints
{
    HeadFileWithPoints() : bench(kColumns, kRows, kLayers, 1), set(&bench.model)
    {
        written = writeBenchHeadFile(bench.model.GetModelFolderPath(true) + bench.model.headFileName, kColumns, kRows,
                                     kLayers, kSteps);
        // Points spread over the grid, each in one layer or spread over two, interpolated
        // between the four cell centres around them.
        for (int i = 0; i < kPoints; ++i) {
            ObservationPoint p;
            p.col = 1 + (i * 37) % (kColumns - 2);
            p.row = 1 + (i * 53) % (kRows - 2);
            p.local = ZPoint2D(0.25 + 0.5 * (i % 2), 0.75 - 0.5 * (i % 3 == 0));
            p.a1 = 1.0f;
            p.a2 = 2.0f;
            p.a3 = 3.0f;
            p.a4 = 4.0f;
            if (i % 4 == 0) {
                p.Layer = -1;
                p.TierBlend = {0.5, 0.5, 0, 0, 0};
            } else {
                p.Layer = i % kLayers;
            }
            set.points.insert(p.id, p);
        }
    }

    BenchModflowModel bench;
    ZObservation set;
    bool written = false;
};

void BM_CalculatedHeadsAgainstTheirRecords(benchmark::State& state)
{
    HeadFileWithPoints data;
    if (!data.written) {
        state.SkipWithError("the head file could not be written");
        return;
    }
    ZModflowHeadResult* reader = data.bench.model.GetHeadResult();
    int values = 0;
    paired_timing::run(
        state,
        [&] {
            data.set.InvalidateHeadValues();
            data.set.ComputeCalculatedHeads();
            values = 0;
            for (const ObservationPoint& p : data.set.points)
                values += p.headCalculated.size();
        },
        [&] {
            reader->ScanFile();
            double sum = 0.0;
            for (const ModflowResultTime& record : reader->index()) {
                const std::unique_ptr<float[]> layer = reader->GetRecord(record.layer - 1, record.period - 1, record.step - 1);
                if (layer)
                    sum += layer[record.layer];
            }
            benchmark::DoNotOptimize(sum);
        });
    if (values != kPoints * kSteps)
        state.SkipWithError("not every point got a value at every step");
}
BENCHMARK(BM_CalculatedHeadsAgainstTheirRecords)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
