// The flow packages' input files of a 1000 x 1000 x 3 model with stored (non-uniform) arrays:
// "modflow.lpf" (HK and VK of each layer) and "modflow.bcf6" (transmissivity and vertical
// leakance calculated from HK, VK and the layer elevations), against a bare loop that prints
// the same numbers with "%.15G " from arrays already in memory.
#include "support/BenchModflowModel.h"

#include "model/ModelDataStore.h"
#include "packages/ZModflowBCFPackage.h"
#include "packages/ZModflowLPFPackage.h"

#include <benchmark/benchmark.h>

#include <QVector>

#include <cstdio>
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
            hk << values(1.0 + k);
            vk << values(0.1 + k);
            thickness << QVector<double>(kCells, 10.0 + k).toList();
            store("MDT_HK", k, hk.back());
            store("MDT_VK", k, vk.back());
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

    QList<QList<double>> hk, vk, thickness;
};

FlowModel& flowModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark.
    static FlowModel* model = new FlowModel;
    model->project.use();
    return *model;
}

// The bare loop: one array block per list, 20 values a line.
void printArrays(const QString& path, const std::vector<QList<double>>& arrays)
{
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    for (const QList<double>& values : arrays) {
        std::fprintf(file, "INTERNAL 1 (FREE) -1 -- array\r\n");
        for (int i = 0; i < values.size(); ++i) {
            std::fprintf(file, "%.15G ", values.at(i));
            if ((i + 1) % 20 == 0 || (i + 1) % kColumns == 0)
                std::fprintf(file, "\r\n");
        }
    }
    std::fclose(file);
}

void LpfFile(benchmark::State& state)
{
    FlowModel& m = flowModel();
    ZModflowLPFPackage lpf(&m.model);
    for (auto _ : state) {
        lpf.rebuildInputFile = true;
        benchmark::DoNotOptimize(lpf.WriteInputFile(nullptr, m.project.folder.path() + "/"));
    }
    m.model.forgetPackage(&lpf);
    lpf.model = nullptr;
}
BENCHMARK(LpfFile)->Unit(benchmark::kMillisecond);

void LpfBareLoop(benchmark::State& state)
{
    FlowModel& m = flowModel();
    for (auto _ : state) {
        std::vector<QList<double>> arrays;
        for (int k = 0; k < kLayers; ++k)
            arrays.insert(arrays.end(), {m.hk[k], m.vk[k]});
        printArrays(m.project.folder.filePath("bare.lpf"), arrays);
    }
}
BENCHMARK(LpfBareLoop)->Unit(benchmark::kMillisecond);

void Bcf6File(benchmark::State& state)
{
    FlowModel& m = flowModel();
    ZModflowBCFPackage bcf(&m.model);
    for (auto _ : state) {
        bcf.rebuildInputFile = true;
        benchmark::DoNotOptimize(bcf.WriteInputFile(nullptr, m.project.folder.path() + "/"));
    }
    m.model.forgetPackage(&bcf);
    bcf.model = nullptr;
}
BENCHMARK(Bcf6File)->Unit(benchmark::kMillisecond);

void Bcf6BareLoop(benchmark::State& state)
{
    FlowModel& m = flowModel();
    for (auto _ : state) {
        std::vector<QList<double>> arrays;
        for (int k = 0; k < kLayers; ++k) {
            QList<double> t;
            t.reserve(kCells);
            for (int i = 0; i < kCells; ++i)
                t << m.hk[k][i] * m.thickness[k][i];
            arrays.push_back(t);
            if (k + 1 < kLayers) {
                QList<double> vcont;
                vcont.reserve(kCells);
                for (int i = 0; i < kCells; ++i)
                    vcont << 2.0 / (m.thickness[k][i] / m.vk[k][i] + m.thickness[k + 1][i] / m.vk[k + 1][i]);
                arrays.push_back(vcont);
            }
        }
        printArrays(m.project.folder.filePath("bare.bcf6"), arrays);
    }
}
BENCHMARK(Bcf6BareLoop)->Unit(benchmark::kMillisecond);

}  // namespace
