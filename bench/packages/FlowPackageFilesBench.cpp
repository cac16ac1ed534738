// The flow packages' input files of a 1000 x 1000 x 3 model with stored (non-uniform) arrays:
// "modflow.lpf" (HK and VK of each layer) and "modflow.bcf6" (transmissivity and vertical
// leakance calculated from HK, VK and the layer elevations), against a bare loop that reads the
// same stored rows with sqlite3 and zlib, works out the same numbers and prints them with
// std::to_chars, as the program does.
#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"

#include "core/model/ModelDataStore.h"
#include "core/packages/bcf/ZModflowBCFPackage.h"
#include "core/packages/lpf/ZModflowLPFPackage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kColumns = 1000;
constexpr int kRows = 1000;
constexpr int kLayers = 3;
constexpr int kCells = kColumns * kRows;

struct FlowModel : BenchModflowModel
{
    FlowModel() : BenchModflowModel(kColumns, kRows, kLayers, 1)
    {
        dis->IWDFLG = 0;
        for (int k = 0; k < kLayers; ++k) {
            dis->layers[k].LAYTYP = 0;
            store("MDT_HK", k, values(1.0 + k));
            store("MDT_VK", k, values(0.1 + k));
            ModelDataStore::writeConstantList("bench", "ModelData", "MDT_CellTop", k, -1, -1, kCells, -10.0 * k);
            ModelDataStore::writeConstantList("bench", "ModelData", "MDT_CellBottom", k, -1, -1, kCells,
                                               -10.0 * k - (10.0 + k));
        }
    }
    static QList<double> values(double base)
    {
        QList<double> list;
        list.reserve(kCells);
        for (int i = 0; i < kCells; ++i)
            list << base * (1.0 + (i % 997) / 1000.0);
        return list;
    }
    static void store(const char* key, int layer, const QList<double>& values)
    {
        ModelDataStore::writeDoubleList("bench", "ModelData", key, layer, -1, -1, values);
    }
};

FlowModel& flowModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark.
    static FlowModel* model = new FlowModel;
    model->project.use();
    return *model;
}

// Writes a package's file (program) and the bare one (bare), checks that their arrays hold the
// same text, and times both in the same iterations.
template <class Package, class Bare>
void pairAgainstBareLoop(benchmark::State& state, const char* extension, Bare&& bare)
{
    FlowModel& m = flowModel();
    Package package(m.model.packageParts());
    const QString folder = m.project.folder.path() + "/";
    auto program = [&] {
        package.setRebuildWanted(true);
        benchmark::DoNotOptimize(package.WriteInputFile(nullptr, folder));
    };
    auto bareLoop = [&] { return bare(folder + "bare." + extension); };
    program();
    if (!bareLoop() || !sameValues(folder + "modflow." + extension, folder + "bare." + extension))
        state.SkipWithError("the sides wrote different values");
    else
        paired_timing::run(state, program, bareLoop);
    m.model.packageSet().forgetPackage(&package);
    package.leaveModel();
}

// The bare side reads each layer's stored HK and VK with sqlite3 and zlib and prints them.
void LpfFileAgainstBareLoop(benchmark::State& state)
{
    BareModelData rows(flowModel().project.path);
    std::vector<double> values;
    pairAgainstBareLoop<ZModflowLPFPackage>(state, "lpf", [&](const QString& path) {
        BareText file(path);
        bool read = true;
        for (int k = 0; k < kLayers; ++k)
            for (const char* name : {"MDT_HK", "MDT_VK"}) {
                read = rows.readDoubles("bench", name, k, -1, -1, values) && read;
                file.internalArray(values, kColumns, false);
            }
        return file.close() && read;
    });
}
BENCHMARK(LpfFileAgainstBareLoop)->Unit(benchmark::kMillisecond);

// The bare side reads HK, VK, tops and bottoms and works out each layer's transmissivity and
// the vertical leakance to the layer below.
void Bcf6FileAgainstBareLoop(benchmark::State& state)
{
    BareModelData rows(flowModel().project.path);
    std::vector<double> hk[kLayers], vk[kLayers], top, bottom, thickness[kLayers], out(kCells);
    pairAgainstBareLoop<ZModflowBCFPackage>(state, "bcf6", [&](const QString& path) {
        BareText file(path);
        bool read = true;
        for (int k = 0; k < kLayers; ++k) {
            read = rows.readDoubles("bench", "MDT_HK", k, -1, -1, hk[k]) && rows.readDoubles("bench", "MDT_VK", k, -1, -1, vk[k])
                   && rows.readDoubles("bench", "MDT_CELLTOP", k, -1, -1, top)
                   && rows.readDoubles("bench", "MDT_CELLBOTTOM", k, -1, -1, bottom) && read;
            thickness[k].resize(kCells);
            for (int i = 0; i < kCells && read; ++i)
                thickness[k][i] = top[i] - bottom[i];
        }
        if (!read)
            return false;
        for (int k = 0; k < kLayers; ++k) {
            for (int i = 0; i < kCells; ++i)
                out[i] = hk[k][i] * thickness[k][i];
            file.internalArray(out, kColumns, false);
            if (k + 1 < kLayers) {
                for (int i = 0; i < kCells; ++i)
                    out[i] = 2.0 / (thickness[k][i] / vk[k][i] + thickness[k + 1][i] / vk[k + 1][i]);
                file.internalArray(out, kColumns, false);
            }
        }
        return file.close();
    });
}
BENCHMARK(Bcf6FileAgainstBareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
