// 450,000 general-head boundary entries of one stress period (each with the default concentration
// slots): saved as the period's chunk rows, loaded again and written as "modflow.ghb" through
// the package, paired in the same iterations with a bare loop that encodes the same records by
// hand into the same chunks, stores them with zlib and sqlite3 in one transaction, reads and
// decodes them back by hand and prints the entries from std::to_chars' shortest digits (BareText);
// and the file alone against a bare writer of the stored chunks. Before the timing the bare chunks
// must be the stored form byte for byte and both files hold the same texts of the values.
#include "support/BareChunks.h"
#include "support/BareModelData.h"
#include "support/BareListFile.h"
#include "support/BareListLines.h"
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"
#include "support/StoredChunks.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QVector>

#include <algorithm>
#include <cstdio>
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
        ghb = new ZModflowGHBPackage(model.packageParts());  // owned by the model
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

// The numbers of an entry as the bare loop keeps them.
struct BareGhbEntry
{
    double version, head, cond, condFactor, elevation, density;
    qint32 layer, column, row, index2D, index3D, parameter;
    std::vector<double> conc;  // empty: the default list (no slot given)
};

void encodeEntries(const QVector<ZModflowGHBCell>& entries, int first, int count, std::vector<unsigned char>& out)
{
    out.clear();
    out.reserve(4 + size_t(count) * 80);
    BareChunkWriter w(out);
    w.word(quint32(count));
    for (int i = first; i < first + count; ++i) {
        const ZModflowGHBCell& e = entries.at(i);
        w.real(e.DataVersion);
        w.text(e.name);
        w.text(e.m_id);
        for (int v : {e.Layer, e.Column, e.Row, e.cellindex2D, e.cellindex3D})
            w.word(quint32(v));
        for (double v : {e.BHead, e.Cond, e.Condfact, e.ElevationOfGHB, e.density})
            w.real(v);
        w.word(quint32(e.parameterNumber));
        w.concentrations(e.conc);
    }
}

bool decodeEntries(const std::vector<unsigned char>& bytes, std::vector<BareGhbEntry>& entries)
{
    BareChunkReader r(bytes);
    const quint32 count = r.word();
    for (quint32 k = 0; k < count && r.more(); ++k) {
        BareGhbEntry e{};
        e.version = r.real();
        r.skipText();
        r.skipText();
        for (qint32* v : {&e.layer, &e.column, &e.row, &e.index2D, &e.index3D})
            *v = qint32(r.word());
        for (double* v : {&e.head, &e.cond, &e.condFactor, &e.elevation, &e.density})
            *v = r.real();
        e.parameter = qint32(r.word());
        r.concentrations(e.conc);
        entries.push_back(std::move(e));
    }
    return r.atEnd();
}

// The file of the entries in active cells.
bool bareFile(const QString& path, BareModelData& bare, const std::vector<BareGhbEntry>& entries)
{
    return bareListFile(path, bare, entries, "#Modflow General-Head Boundary Package Input File;\r\n",
                        "508 NOPRINT -- 2. MXACTB IGHBCB [Option]\r\n", " 0 -- 5. ITMP NP. Stress Period 1\r\n",
                        "-- 6. Layer Row Column Bhead Cond [GHBELEV] [GHBDENS]", [](const BareGhbEntry& e, BareText& out) {
                            out.realFromShortest(e.head);
                            out.realFromShortest(e.cond);
                        });
}

QByteArray fileStart(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(400) : QByteArray();
}

void GhbSaveLoadWriteAgainstBareRows(benchmark::State& state)
{
    GhbModel& m = ghbModel();
    if (!encodesTheStoredForm(m.entries, storedChunks(m.entries), encodeEntries)) {
        state.SkipWithError("the bare chunks are not the stored form of the entries");
        return;
    }
    const QString folder = m.project.folder.path() + "/";
    const QString programPath = folder + "modflow.ghb", barePath = folder + "bare.ghb";
    BareModelData bare(m.project.path);
    std::vector<BareGhbEntry> read;
    bool complete = true;
    auto program = [&] {
        bool found = false;
        complete = m.ghb->SaveCells(0, m.entries, true) && m.ghb->LoadCells(0, found).size() == kGhbEntries && complete;
        m.ghb->setRebuildWanted(true);
        complete = m.ghb->WriteInputFile(nullptr, folder) && complete;
    };
    auto bareSide = [&] {
        complete = bareChunkRoundTrip(bare, "BARE_GHB_CELLSBIN_", 0, m.entries, encodeEntries, decodeEntries, read)
                   && bareFile(barePath, bare, read) && complete;
    };
    program();
    bareSide();
    if (!complete || !sameValues(programPath, barePath)) {
        std::fprintf(stderr, "program:\n%s\nbare:\n%s\n", fileStart(programPath).constData(), fileStart(barePath).constData());
        state.SkipWithError("the two sides did not write the same values");
        return;
    }
    paired_timing::run(state, program, bareSide);
    if (!complete)
        state.SkipWithError("a side did not store, read or write everything");
}
BENCHMARK(GhbSaveLoadWriteAgainstBareRows)->Unit(benchmark::kMillisecond)->Iterations(2);

// The file alone: the period stored once, then written through the package against the bare
// writer, which reads the package's chunk rows with sqlite3 and zlib, decodes them by hand and
// prints the entries of active cells (bareFile); both files must hold the same texts of the values.
void GhbFileAgainstBareWriter(benchmark::State& state)
{
    GhbModel& m = ghbModel();
    const QString folder = m.project.folder.path() + "/";
    const QString programPath = folder + "modflow.ghb", barePath = folder + "bare.ghb";
    BareModelData bare(m.project.path);
    std::vector<BareGhbEntry> read;
    auto rowName = [&](int chunk) { return m.ghb->cellsChunkName(chunk).toUpper().toUtf8(); };
    bool complete = m.ghb->SaveCells(0, m.entries, true);
    auto program = [&] {
        m.ghb->setRebuildWanted(true);
        complete = m.ghb->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bareSide = [&] {
        complete = readStoredChunkRows(bare, 0, rowName, decodeEntries, read) && bareFile(barePath, bare, read) && complete;
    };
    program();
    bareSide();
    if (!complete || read.size() != size_t(kGhbEntries) || !sameValues(programPath, barePath)) {
        std::fprintf(stderr, "program:\n%s\nbare:\n%s\n", fileStart(programPath).constData(), fileStart(barePath).constData());
        state.SkipWithError("the two sides did not write the same values");
        return;
    }
    paired_timing::run(state, program, bareSide);
    if (!complete)
        state.SkipWithError("a side did not read or write everything");
}
BENCHMARK(GhbFileAgainstBareWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

// The limit of the file: the bare writer reads of each stored entry only what its line prints
// (place, 2-D index, head, cond; bareListLines), nothing else decoded.
void GhbFileAgainstLineNumbers(benchmark::State& state)
{
    GhbModel& m = ghbModel();
    const QString folder = m.project.folder.path() + "/";
    const QString programPath = folder + "modflow.ghb", barePath = folder + "lines.ghb";
    BareModelData bare(m.project.path);
    const BareListLineLayout layout{5, {0, 1}};  // head, cond, condfact, elevation, density
    std::vector<BareListLine> lines;
    auto rowName = [&](int chunk) { return m.ghb->cellsChunkName(chunk).toUpper().toUtf8(); };
    auto decode = [&](const std::vector<unsigned char>& bytes, std::vector<BareListLine>& read) {
        return bareListLines(bytes.data(), bytes.size(), layout, read);
    };
    bool complete = m.ghb->SaveCells(0, m.entries, true);
    auto program = [&] {
        m.ghb->setRebuildWanted(true);
        complete = m.ghb->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bareSide = [&] {
        complete = readStoredChunkRows(bare, 0, rowName, decode, lines)
                   && bareListFile(barePath, bare, lines, "#Modflow General-Head Boundary Package Input File;\r\n",
                                   "508 NOPRINT -- 2. MXACTB IGHBCB [Option]\r\n", " 0 -- 5. ITMP NP. Stress Period 1\r\n",
                                   "-- 6. Layer Row Column Bhead Cond [GHBELEV] [GHBDENS]",
                                   [](const BareListLine& line, BareText& out) {
                                       out.realFromShortest(line.reals[0]);
                                       out.realFromShortest(line.reals[1]);
                                   })
                   && complete;
    };
    program();
    bareSide();
    if (!complete || lines.size() != size_t(kGhbEntries) || !sameValues(programPath, barePath)) {
        state.SkipWithError("the two sides did not write the same values");
        return;
    }
    paired_timing::run(state, program, bareSide);
    if (!complete)
        state.SkipWithError("a side did not read or write everything");
}
BENCHMARK(GhbFileAgainstLineNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
