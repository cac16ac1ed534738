// The evapotranspiration input file of a 1000 x 1000 model with four stress periods, two of which
// carry varied arrays of their own (surface, rate, depth and layer indicator, NEVTOP 2), against a
// bare loop that reads the same stored rows with sqlite3 and zlib, decodes them by hand and prints
// them with "%.15G ".
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"

#include "model/ModelDataStore.h"
#include "packages/ZModflowEVTPackage.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kEtColumns = 1000;
constexpr int kEtRows = 1000;
constexpr int kEtCells = kEtColumns * kEtRows;
constexpr int kEtPeriods = 4;
const int kEtPeriodsWithData[] = {0, 2};
const char* const kEtArrays[] = {"MDT_EVT_SURFACE", "MDT_EVT_RATE", "MDT_EVT_DEPTH", "MDT_EVT_IEVT"};

struct EvapotranspirationModel : BenchModflowModel
{
    EvapotranspirationModel() : BenchModflowModel(kEtColumns, kEtRows, 3, kEtPeriods)
    {
        evt = new ZModflowEVTPackage(&model, nullptr);
        evt->NEVTOP = 1;
        evt->WriteSettings();
        for (int period : kEtPeriodsWithData) {
            QList<double> surface, rate, depth, layer;
            for (int i = 0; i < kEtCells; ++i) {
                surface << 100.0 + ((i + period) % 991) / 10.0;
                rate << 1e-4 * (1.0 + ((i + period) % 997) / 1000.0);
                depth << 5.0 + ((i + period) % 13) / 4.0;
                layer << 1 + (i + period) % 3;
            }
            const QList<double>* values[] = {&surface, &rate, &depth, &layer};
            for (int a = 0; a < 4; ++a)
                ModelDataStore::writeDoubleList("bench", "ModelData", kEtArrays[a], -1, period, -1, *values[a]);
            evt->SetPeriodStatus(period, 1, 1);
        }
    }

    ZModflowEVTPackage* evt = nullptr;  // owned by the model
};

EvapotranspirationModel& evapotranspirationModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark.
    static EvapotranspirationModel* model = new EvapotranspirationModel;
    model->project.use();
    return *model;
}

void EvapotranspirationFile(benchmark::State& state)
{
    EvapotranspirationModel& m = evapotranspirationModel();
    for (auto _ : state) {
        m.evt->rebuildInputFile = true;
        benchmark::DoNotOptimize(m.evt->WriteInputFile(nullptr, m.project.folder.path() + "/"));
    }
}
BENCHMARK(EvapotranspirationFile)->Unit(benchmark::kMillisecond);

// The same rows read and printed, 20 values a line and a line end after each row.
void EvapotranspirationBareLoop(benchmark::State& state)
{
    EvapotranspirationModel& m = evapotranspirationModel();
    const QByteArray path = m.project.folder.filePath("bare.evt").toLocal8Bit();
    BareModelData bare(m.project.path);
    std::vector<double> values;
    for (auto _ : state) {
        FILE* file = std::fopen(path.constData(), "wb");
        for (int period = 0; period < kEtPeriods; ++period) {
            const bool withData = period == kEtPeriodsWithData[0] || period == kEtPeriodsWithData[1];
            std::fprintf(file, withData ? "1 1 1 1 -- period\r\n" : "-1 -1 -1 -1  -- period\r\n");
            if (!withData)
                continue;
            for (const char* name : kEtArrays) {
                if (!bare.readDoubles("bench", name, -1, period, -1, values))
                    state.SkipWithError("a row did not read");
                std::fprintf(file, "INTERNAL 1 (FREE) -1 -- array\r\n");
                for (size_t i = 0; i < values.size(); ++i) {
                    std::fprintf(file, "%.15G ", values[i]);
                    if ((i + 1) % 20 == 0 || (i + 1) % kEtColumns == 0)
                        std::fprintf(file, "\r\n");
                }
            }
        }
        std::fclose(file);
    }
}
BENCHMARK(EvapotranspirationBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
