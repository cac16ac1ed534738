// The recharge input file of a 1000 x 1000 model with four stress periods, two of which carry
// varied arrays of their own (flux and layer indicator, NRCHOP 2), against a bare loop that reads
// the same stored rows with sqlite3 and zlib, decodes them by hand and prints them with
// std::to_chars, as the program does.
#include "support/BenchModflowModel.h"
#include "support/PeriodArraysFile.h"

#include "core/model/ModelDataStore.h"
#include "core/packages/rch/ZModflowRCHPackage.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace {

constexpr int kRechargeColumns = 1000;
constexpr int kRechargeRows = 1000;
constexpr int kRechargeCells = kRechargeColumns * kRechargeRows;
constexpr int kRechargePeriods = 4;
const int kPeriodsWithData[] = {0, 2};

struct RechargeModel : BenchModflowModel
{
    RechargeModel() : BenchModflowModel(kRechargeColumns, kRechargeRows, 3, kRechargePeriods)
    {
        rch = new ZModflowRCHPackage(model.packageParts(), nullptr);
        rch->NRCHOP = 1;
        rch->WriteSettings();
        for (int period : kPeriodsWithData) {
            QList<double> flux, layer;
            flux.reserve(kRechargeCells);
            layer.reserve(kRechargeCells);
            for (int i = 0; i < kRechargeCells; ++i) {
                flux << 1e-4 * (1.0 + ((i + period) % 997) / 1000.0);
                layer << 1 + (i + period) % 3;
            }
            ModelDataStore::writeDoubleList("bench", "ModelData", "MDT_RCH_RECH", -1, period, -1, flux);
            ModelDataStore::writeDoubleList("bench", "ModelData", "MDT_RCH_IRCH", -1, period, -1, layer);
            rch->SetPeriodStatus(period, 1, 1);
        }
    }

    ZModflowRCHPackage* rch = nullptr;  // owned by the model
};

RechargeModel& rechargeModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark.
    static RechargeModel* model = new RechargeModel;
    model->project.use();
    return *model;
}

void RechargeFileAgainstBareLoop(benchmark::State& state)
{
    RechargeModel& m = rechargeModel();
    periodArraysAgainstBareLoop(state, m.project, *m.rch,
                                {"rch", kRechargePeriods, {std::begin(kPeriodsWithData), std::end(kPeriodsWithData)},
                                 {"MDT_RCH_RECH", "MDT_RCH_IRCH"}, "MDT_RCH_IRCH", kRechargeColumns, "1 1", "-1 -1",
                                 "INRECH INIRCH"});
}
BENCHMARK(RechargeFileAgainstBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
