// The recharge input file of a 1000 x 1000 model with four stress periods, two of which carry
// varied arrays of their own (flux and layer indicator, NRCHOP 2), against a bare loop that reads
// the same stored rows with sqlite3 and zlib, decodes them by hand and prints them with
// std::to_chars, as the program does.
#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"

#include "model/ModelDataStore.h"
#include "packages/ZModflowRCHPackage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <string>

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
        rch = new ZModflowRCHPackage(&model, nullptr);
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

// The program's file against the same rows read with sqlite3 and zlib and printed by a plain
// writer (std::to_chars, 20 values a line and a line end after each row); the arrays of both
// files must hold the same text.
void RechargeFileAgainstBareLoop(benchmark::State& state)
{
    auto& m = rechargeModel();
    const QString folder = m.project.folder.path() + "/";
    BareModelData bare(m.project.path);
    std::vector<double> values;
    bool rowsRead = true;
    auto program = [&] {
        m.rch->rebuildInputFile = true;
        benchmark::DoNotOptimize(m.rch->WriteInputFile(nullptr, folder));
    };
    auto bareLoop = [&] {
        BareText file(folder + "bare.rch");
        for (int period = 0; period < kRechargePeriods; ++period) {
            const bool withData = std::count(std::begin(kPeriodsWithData), std::end(kPeriodsWithData), period) > 0;
            const std::string number = std::to_string(period + 1);
            file.text(((withData ? "1 1" : "-1 -1") + std::string(" -- INRECH INIRCH. Stress Period ") + number + "\r\n").c_str());
            if (!withData)
                continue;
            for (const char* name : {"MDT_RCH_RECH", "MDT_RCH_IRCH"}) {
                rowsRead = bare.readDoubles("bench", name, -1, period, -1, values) && rowsRead;
                file.internalArray(values, kRechargeColumns, std::string(name) == "MDT_RCH_IRCH");
            }
        }
    };
    program();
    bareLoop();
    if (!rowsRead || !sameValues(folder + "modflow.rch", folder + "bare.rch")) {
        state.SkipWithError("the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bareLoop);
}
BENCHMARK(RechargeFileAgainstBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
