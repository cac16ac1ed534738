// A ".WELCells" file of 500,000 wells written from the loaded wells and read back into them,
// against a bare loop that prints the same lines with "%.15G" through snprintf and reads them
// back with strtol/strtod.
#include "support/BenchModflowModel.h"

#include "packages/ZModflowWELPackage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCellFileWells = 500000;
constexpr int kCellFileColumns = 1000;

struct CellFileModel : BenchModflowModel
{
    CellFileModel() : BenchModflowModel(kCellFileColumns, kCellFileWells / kCellFileColumns, 1, 1)
    {
        wells.reserve(kCellFileWells);
        for (int i = 0; i < kCellFileWells; ++i) {
            ZModflowWell well(0, i / kCellFileColumns, i % kCellFileColumns, -0.5 * (i % 97 + 1) / 3.0, 1000.0 + i % 7);
            well.parameterNumber = i % 5;
            wells << well;
        }
        wel = new ZModflowWELPackage(&model);  // owned by the model
    }

    ZModflowWELPackage* wel = nullptr;
    QVector<ZModflowWell> wells;
};

CellFileModel& cellFileModel()
{
    static CellFileModel* model = new CellFileModel;  // kept to the end of the program
    model->project.use();
    return *model;
}

bool sameWells(const QVector<ZModflowWell>& read, const QVector<ZModflowWell>& written)
{
    if (read.size() != written.size())
        return false;
    for (int i = 0; i < read.size(); ++i) {
        const ZModflowWell& a = read.at(i);
        const ZModflowWell& b = written.at(i);
        // 15 significant digits written: a rate reads back within its last digit.
        if (a.Layer != b.Layer || a.Row != b.Row || a.Column != b.Column || std::fabs(a.Q - b.Q) > 1e-14 * std::fabs(b.Q)
            || a.density != b.density || a.parameterNumber != b.parameterNumber)
            return false;
    }
    return true;
}

void WellCellFileRoundTrip(benchmark::State& state)
{
    CellFileModel& m = cellFileModel();
    const QString path = m.project.folder.filePath("wells.WELCells");
    for (auto _ : state) {
        state.PauseTiming();
        m.wel->m_Cells = m.wells;
        state.ResumeTiming();
        m.wel->exportToFile(path, ZModflowWELPackage::kAllCellsFormat, 0, {});
        m.wel->ImportCellFile(path, ZModflowWELPackage::kAllCellsFormat);
        benchmark::DoNotOptimize(m.wel->m_Cells.size());
    }
    if (!sameWells(m.wel->m_Cells, m.wells))
        state.SkipWithError("the wells read back are not the wells written");
}
BENCHMARK(WellCellFileRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(3);

struct BareCellFileWell
{
    long layer, row, column, parameterNumber;
    double q, density;
};

void WellCellFileBareLoop(benchmark::State& state)
{
    CellFileModel& m = cellFileModel();
    const QByteArray path = m.project.folder.filePath("bare.WELCells").toLocal8Bit();
    char line[256];
    for (auto _ : state) {
        FILE* out = std::fopen(path.constData(), "wb");
        std::fprintf(out, "#Wells -- Exported from Gravale\r\n1.0 -- file version\r\n%d -- number of wells\r\n", kCellFileWells);
        for (int i = 0; i < m.wells.size(); ++i) {
            const ZModflowWell& w = m.wells.at(i);
            const int n = std::snprintf(line, sizeof line, "%d %d %d %.15G %.15G %d %s\r\n", w.Layer + 1, w.Row + 1,
                                        w.Column + 1, w.Q, w.density, w.parameterNumber,
                                        i == 0 ? "-- Layer Row Column Q Density ParameterNumber" : "");
            std::fwrite(line, 1, size_t(n), out);
        }
        std::fclose(out);
        std::vector<BareCellFileWell> read;
        FILE* in = std::fopen(path.constData(), "rb");
        for (int i = 0; i < 3; ++i)
            std::fgets(line, sizeof line, in);
        while (std::fgets(line, sizeof line, in)) {
            char* p = line;
            BareCellFileWell w{};
            w.layer = std::strtol(p, &p, 10);
            w.row = std::strtol(p, &p, 10);
            w.column = std::strtol(p, &p, 10);
            w.q = std::strtod(p, &p);
            w.density = std::strtod(p, &p);
            w.parameterNumber = std::strtol(p, &p, 10);
            read.push_back(w);
        }
        std::fclose(in);
        benchmark::DoNotOptimize(read.size());
    }
}
BENCHMARK(WellCellFileBareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
