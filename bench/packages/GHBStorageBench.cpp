// 450,000 general-head boundary entries of one stress period (each with its 100 concentration
// slots): saved as the period's chunk rows, loaded again and written as "modflow.ghb" through
// the package, against the same records streamed into one blob, stored and read back as one row
// and printed with "%.15G" by a bare loop.
#include "support/BenchModflowModel.h"

#include "common/XDataStream.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/ZModflowGHBPackage.h"

#include <benchmark/benchmark.h>

#include <QVector>

#include <cstdio>

namespace {

constexpr int kGhbEntries = 450000;
constexpr int kGhbColumns = 1000;

struct GhbModel
{
    GhbModel() : bench(kGhbColumns, kGhbEntries / kGhbColumns, 1, 1)
    {
        ZModflowUtility::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1,
                                         QVector<double>(kGhbEntries, 1.0).toList());
        entries.reserve(kGhbEntries);
        for (int i = 0; i < kGhbEntries; ++i) {
            ZModflowGHBCell entry(0, i % kGhbColumns, i / kGhbColumns, 100.0 + 0.25 * (i % 13), 0.5 * (i % 97 + 1), 0.0);
            entry.cellindex2D = entry.cellindex3D = i;
            entries << entry;
        }
        ghb = new ZModflowGHBPackage(&model);  // owned by the model
    }

    BenchModflowModel bench;
    ZModflowData& model = bench.model;
    BenchProject& project = bench.project;
    ZModflowGHBPackage* ghb = nullptr;
    QList<ZModflowGHBCell> entries;
};

GhbModel& ghbModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark.
    static GhbModel* model = new GhbModel;
    return *model;
}

void GhbSaveLoadWrite(benchmark::State& state)
{
    GhbModel& m = ghbModel();
    for (auto _ : state) {
        m.ghb->SaveCells(0, m.entries, true);
        bool found = false;
        benchmark::DoNotOptimize(m.ghb->LoadCells(0, found).size());
        m.ghb->rebuildInputFile = true;
        benchmark::DoNotOptimize(m.ghb->WriteInputFile(nullptr, m.project.folder.path() + "/"));
    }
}
BENCHMARK(GhbSaveLoadWrite)->Unit(benchmark::kMillisecond)->Iterations(2);

void GhbBlobBaseline(benchmark::State& state)
{
    GhbModel& m = ghbModel();
    const QByteArray path = m.project.folder.filePath("bare.ghb").toLocal8Bit();
    for (auto _ : state) {
        QByteArray blob;
        {
            XDataStream out(&blob, QIODevice::WriteOnly);
            out << m.entries;
        }
        ZModflowUtility::writeByteArray(m.model.m_id, "ModelData", "BareGhbBlob", -1, 0, -1, blob);
        QByteArray read;
        ZModflowUtility::readByteArray(m.model.m_id, "ModelData", "BareGhbBlob", -1, 0, -1, read);
        QList<ZModflowGHBCell> entries;
        XDataStream in(read);
        in >> entries;
        FILE* file = std::fopen(path.constData(), "wb");
        std::fprintf(file, "#Modflow General-Head Boundary Package Input File\r\n%d 308 NOPRINT -- 2. MXACTB IGHBCB [Option]\r\n",
                     kGhbEntries);
        std::fprintf(file, "%d  0 -- 5. ITMP NP. Stress Period 1\r\n", kGhbEntries);
        for (int i = 0; i < entries.size(); ++i) {
            const ZModflowGHBCell& e = entries.at(i);
            std::fprintf(file, "%d %d %d %.15G %.15G %s\r\n", e.Layer + 1, e.Row + 1, e.Column + 1, e.BHead, e.Cond,
                         i == 0 ? "-- 6. Layer Row Column Bhead Cond [GHBELEV] [GHBDENS]" : "");
        }
        std::fclose(file);
    }
}
BENCHMARK(GhbBlobBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
