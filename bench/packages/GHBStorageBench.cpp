// 450,000 general-head boundary entries of one stress period (each with the default concentration
// slots): saved as the period's chunk rows, loaded again and written as "modflow.ghb" through
// the package, against a bare loop that encodes the same records by hand into one blob, stores
// and reads it back as one row with zlib and sqlite3, decodes it by hand and prints the entries
// with "%.15G".
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"

#include "model/ZModflowData.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowGHBPackage.h"

#include <benchmark/benchmark.h>

#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kGhbEntries = 450000;
constexpr int kGhbColumns = 1000;

struct GhbModel
{
    GhbModel() : bench(kGhbColumns, kGhbEntries / kGhbColumns, 1, 1)
    {
        ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1,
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
    QVector<ZModflowGHBCell> entries;
};

GhbModel& ghbModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark.
    static GhbModel* model = new GhbModel;
    model->project.use();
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

// The numbers of an entry as the bare loop keeps them.
struct BareGhbEntry
{
    qint32 layer, column, row, index2D, index3D, parameter;
    double head, cond, condFactor, elevation, density;
    bool defaultConcentrations;
    std::vector<double> conc;  // when they are not the default list
};

using bare_bytes::putBigEndian;
using bare_bytes::putDouble;
using bare_bytes::takeBigEndian;
using bare_bytes::takeDouble;

// Every slot of the list "not given", as in a new entry: stored as the count 0 alone.
bool bareDefaultConcentrations(const QList<double>& conc)
{
    return conc.size() == ModflowCell::MaximumSpecies
           && std::all_of(conc.begin(), conc.end(), [](double c) { return c == ModflowCell::NoValue; });
}

void GhbBlobBaseline(benchmark::State& state)
{
    GhbModel& m = ghbModel();
    const QByteArray path = m.project.folder.filePath("bare.ghb").toLocal8Bit();
    BareModelData bare(m.project.path);
    for (auto _ : state) {
        std::vector<unsigned char> blob;
        putBigEndian(blob, quint64(m.entries.size()), 4);
        for (const ZModflowGHBCell& e : qAsConst(m.entries)) {
            putDouble(blob, e.DataVersion);
            putBigEndian(blob, 0xFFFFFFFFu, 4);  // no name
            putBigEndian(blob, 0xFFFFFFFFu, 4);  // no id
            for (int v : {e.Layer, e.Column, e.Row, e.cellindex2D, e.cellindex3D})
                putBigEndian(blob, quint32(v), 4);
            for (double v : {e.BHead, e.Cond, e.Condfact, e.ElevationOfGHB, e.density})
                putDouble(blob, v);
            putBigEndian(blob, quint32(e.parameterNumber), 4);
            if (bareDefaultConcentrations(e.conc)) {
                putBigEndian(blob, 0, 4);  // the default slots: their count 0 alone, as the program stores them
                continue;
            }
            putBigEndian(blob, quint32(e.conc.size()), 4);
            for (double c : e.conc)
                putDouble(blob, c);
        }
        std::vector<unsigned char> read;
        if (!bare.writeBytes("bareGhbBlob", "bench", "BAREGHBBLOB", -1, 0, -1, blob.data(), blob.size())
            || !bare.readBytes("bench", "BAREGHBBLOB", -1, 0, -1, read)) {
            state.SkipWithError("the blob did not round-trip");
            break;
        }
        const unsigned char* p = read.data();
        std::vector<BareGhbEntry> entries(takeBigEndian(p, 4));
        for (BareGhbEntry& e : entries) {
            p += 8 + 4 + 4;  // version, no name, no id
            e.layer = qint32(takeBigEndian(p, 4));
            e.column = qint32(takeBigEndian(p, 4));
            e.row = qint32(takeBigEndian(p, 4));
            e.index2D = qint32(takeBigEndian(p, 4));
            e.index3D = qint32(takeBigEndian(p, 4));
            e.head = takeDouble(p);
            e.cond = takeDouble(p);
            e.condFactor = takeDouble(p);
            e.elevation = takeDouble(p);
            e.density = takeDouble(p);
            e.parameter = qint32(takeBigEndian(p, 4));
            const size_t count = takeBigEndian(p, 4);
            e.defaultConcentrations = count == 0;
            if (e.defaultConcentrations)
                continue;
            e.conc.resize(count);
            for (double& c : e.conc)
                c = takeDouble(p);
        }
        FILE* file = std::fopen(path.constData(), "wb");
        std::fprintf(file, "#Modflow General-Head Boundary Package Input File\r\n%d 308 NOPRINT -- 2. MXACTB IGHBCB [Option]\r\n",
                     kGhbEntries);
        std::fprintf(file, "%d  0 -- 5. ITMP NP. Stress Period 1\r\n", kGhbEntries);
        for (size_t i = 0; i < entries.size(); ++i) {
            const BareGhbEntry& e = entries[i];
            std::fprintf(file, "%d %d %d %.15G %.15G %s\r\n", e.layer + 1, e.row + 1, e.column + 1, e.head, e.cond,
                         i == 0 ? "-- 6. Layer Row Column Bhead Cond [GHBELEV] [GHBDENS]" : "");
        }
        std::fclose(file);
    }
}
BENCHMARK(GhbBlobBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
