// A new cell array of a 1000 x 1000 x 10 grid: stored once for layer 0 and copied to the other
// layers inside the database, against encoding and writing every layer; and the backup and
// restore of its rows that every edit takes.
#include "core/packages/flow/ZModflowAquiferProperty.h"

#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/app/XEnum.h"
#include "support/CellArrayBenchProject.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

// Times three jobs on the HK array of a bench project. Both array-creating benchmarks drop the
// stored rows with the clock stopped, so each iteration builds the array from nothing. The backup
// benchmark creates its array once, before the loop, and repeats the same three calls on it.
constexpr int kColumns = 1000;
constexpr int kRows = 1000;
constexpr int kLayers = 10;

struct Project : CellArrayBenchProject
{
    Project() : CellArrayBenchProject(kColumns, kRows, kLayers) {}

    std::unique_ptr<ZModflowAquiferProperty> hk()
    {
        return std::make_unique<ZModflowAquiferProperty>(XEnum::MDT_HK, model.packageParts(), nullptr, "HK", "HK [L/T]", 0.0001, 1,
                                                         1e-30, 1e30, QString(), false);
    }
    // The prefix matches MDT_HK_polygonsXML and MDT_HK_polylinesXML as well, so the shape rows go
    // with the values.
    void dropArray() { ModelDataStore::deleteModelDataByPrefix("bench", "ModelData", "MDT_HK"); }
};

void BM_NewArrayCopiedInTheDatabase(benchmark::State& state)
{
    Project project;
    for (auto _ : state) {
        state.PauseTiming();
        project.dropArray();
        auto array = project.hk();
        state.ResumeTiming();
        array->InitializeData();
    }
}

void BM_NewArrayEncodedPerLayer(benchmark::State& state)
{
    Project project;
    QList<double> values;
    // The same 0.0001 that hk() passes, a million times over, built before the loop so that
    // filling the list is not measured.
    for (int i = 0; i < kColumns * kRows; ++i)
        values.append(0.0001);
    for (auto _ : state) {
        state.PauseTiming();
        project.dropArray();
        state.ResumeTiming();
        // The batch opens after the clock resumes and spans all 30 writes (10 layers, three each),
        // so its commit counts in the time.
        ZDatabase::Batch batch(project.path);
        for (int layer = 0; layer < kLayers; ++layer) {
            ModelDataStore::writeDoubleList("bench", "ModelData", "MDT_HK", layer, -1, -1, values);
            ZModflowUtility::savePolygonsToDBXML("bench", "ModelData", "MDT_HK_polygonsXML", layer, -1, -1, {});
            ZModflowUtility::savePolylinesToDBXML("bench", "ModelData", "MDT_HK_polylinesXML", layer, -1, -1, {});
        }
        batch.commit();
    }
}

void BM_BackupAndRestore(benchmark::State& state)
{
    Project project;
    auto array = project.hk();
    array->InitializeData();
    for (auto _ : state) {
        array->BackupData();
        array->RestoreBackup();
        // Deleting the backup last lets the next iteration begin without one, as the first did.
        array->DeleteBackup();
    }
}

BENCHMARK(BM_NewArrayCopiedInTheDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewArrayEncodedPerLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupAndRestore)->Unit(benchmark::kMillisecond);

}  // namespace
