// The recharge input file of a 1000 x 1000 model with four stress periods, two of which carry
// varied arrays of their own (flux and layer indicator, NRCHOP 2), against a bare loop that reads
// the same stored rows with sqlite3 and zlib, decodes them by hand and prints them with "%.15G ".
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"

#include "model/ModelDataStore.h"
#include "packages/ZModflowRCHPackage.h"

#include <benchmark/benchmark.h>

#include <cstdio>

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

void RechargeFile(benchmark::State& state)
{
    RechargeModel& m = rechargeModel();
    for (auto _ : state) {
        m.rch->rebuildInputFile = true;
        benchmark::DoNotOptimize(m.rch->WriteInputFile(nullptr, m.project.folder.path() + "/"));
    }
}
BENCHMARK(RechargeFile)->Unit(benchmark::kMillisecond);

// The same rows read and printed, 20 values a line and a line end after each row.
void RechargeBareLoop(benchmark::State& state)
{
    RechargeModel& m = rechargeModel();
    const QByteArray path = m.project.folder.filePath("bare.rch").toLocal8Bit();
    BareModelData bare(m.project.path);
    std::vector<double> values;
    for (auto _ : state) {
        FILE* file = std::fopen(path.constData(), "wb");
        for (int period = 0; period < kRechargePeriods; ++period) {
            const bool withData = period == kPeriodsWithData[0] || period == kPeriodsWithData[1];
            std::fprintf(file, withData ? "1 1 -- period\r\n" : "-1 -1 -- period\r\n");
            if (!withData)
                continue;
            for (const char* name : {"MDT_RCH_RECH", "MDT_RCH_IRCH"}) {
                if (!bare.readDoubles("bench", name, -1, period, -1, values))
                    state.SkipWithError("a row did not read");
                std::fprintf(file, "INTERNAL 1 (FREE) -1 -- array\r\n");
                for (size_t i = 0; i < values.size(); ++i) {
                    std::fprintf(file, "%.15G ", values[i]);
                    if ((i + 1) % 20 == 0 || (i + 1) % kRechargeColumns == 0)
                        std::fprintf(file, "\r\n");
                }
            }
        }
        std::fclose(file);
    }
}
BENCHMARK(RechargeBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
