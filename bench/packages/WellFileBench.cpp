// "modflow.wel" of 100,000 stored wells in each of 100 stress periods (every well with its
// 100 concentration slots, as new wells have them), against a bare loop that prints the same
// lines with "%.15G" from wells already in memory; and the loading of the 100 periods alone,
// the part of the writer's time that goes to reading the stored rows.
#include "support/BenchModflowModel.h"

#include "packages/ZModflowWELPackage.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kWells = 100000;
constexpr int kPeriods = 100;
constexpr int kColumns = 1000;

struct WellModel : BenchModflowModel
{
    WellModel() : BenchModflowModel(kColumns, kWells / kColumns, 1, kPeriods)
    {
        wells.reserve(kWells);
        for (int i = 0; i < kWells; ++i) {
            ZModflowWell well(0, i / kColumns, i % kColumns, -0.5 * (i % 97 + 1), 1000.0 + i % 7);
            well.cellindex2D = well.cellindex3D = i;
            wells << well;
        }
        wel = new ZModflowWELPackage(&model);  // owned by the model
        for (int p = 0; p < kPeriods; ++p)
            wel->SaveCells(p, wells, true);
    }

    ZModflowWELPackage* wel = nullptr;
    QList<ZModflowWell> wells;
};

WellModel& wellModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark.
    static WellModel* model = new WellModel;
    return *model;
}

void WellFile(benchmark::State& state)
{
    WellModel& m = wellModel();
    for (auto _ : state) {
        m.wel->rebuildInputFile = true;
        benchmark::DoNotOptimize(m.wel->WriteInputFile(nullptr, m.project.folder.path() + "/"));
    }
}
BENCHMARK(WellFile)->Unit(benchmark::kMillisecond)->Iterations(2);

void WellPeriodsLoad(benchmark::State& state)
{
    WellModel& m = wellModel();
    for (auto _ : state) {
        for (int p = 0; p < kPeriods; ++p) {
            bool found = false;
            benchmark::DoNotOptimize(m.wel->LoadCells(p, found).size());
        }
    }
}
BENCHMARK(WellPeriodsLoad)->Unit(benchmark::kMillisecond)->Iterations(2);

void WellBareLoop(benchmark::State& state)
{
    WellModel& m = wellModel();
    const QByteArray path = m.project.folder.filePath("bare.wel").toLocal8Bit();
    for (auto _ : state) {
        FILE* file = std::fopen(path.constData(), "wb");
        std::fprintf(file, "#Modflow Well Package Input File\r\n%d 308 NOPRINT -- 2. MXACTW IWELCB [Option]\r\n", kWells);
        for (int p = 0; p < kPeriods; ++p) {
            std::fprintf(file, "%d 0  -- 5. ITMP NP. Stress Period %d\r\n", kWells, p + 1);
            for (int i = 0; i < m.wells.size(); ++i) {
                const ZModflowWell& w = m.wells.at(i);
                std::fprintf(file, "%d %d %d %.15G %d %s\r\n", w.Layer + 1, w.Row + 1, w.Column + 1, w.Q, w.cellindex3D,
                             i == 0 ? " -- 6. Layer Row Column Q [WELDENS] [WELLID]" : "");
            }
        }
        std::fclose(file);
    }
}
BENCHMARK(WellBareLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
