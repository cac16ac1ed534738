// The evapotranspiration input file of a 1000 x 1000 model with four stress periods, two of which
// carry varied arrays of their own (surface, rate, depth and layer indicator, NEVTOP 2), against a
// bare loop that reads the same stored rows with sqlite3 and zlib, decodes them by hand and prints
// them with std::to_chars, as the program does.
#include "support/BenchModflowModel.h"
#include "support/PeriodArraysFile.h"

#include "core/model/ModelDataStore.h"
#include "core/packages/evt/ZModflowEVTPackage.h"

#include <benchmark/benchmark.h>

#include <iterator>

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
        evt = new ZModflowEVTPackage(model.packageParts(), nullptr);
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

void EvapotranspirationFileAgainstBareLoop(benchmark::State& state)
{
    EvapotranspirationModel& m = evapotranspirationModel();
    periodArraysAgainstBareLoop(state, m.project, *m.evt,
                                {"evt", kEtPeriods, {std::begin(kEtPeriodsWithData), std::end(kEtPeriodsWithData)},
                                 {std::begin(kEtArrays), std::end(kEtArrays)}, "MDT_EVT_IEVT", kEtColumns, "1 1 1 1",
                                 "-1 -1 -1 -1 ", "INSURF INEVTR INEXDP INIEVT"});
}
BENCHMARK(EvapotranspirationFileAgainstBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
