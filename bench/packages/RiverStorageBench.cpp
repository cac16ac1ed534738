// One stress period of 450,000 river reaches (every reach with its 100 concentration slots, as new
// reaches have them) stored and loaded through the river package, against a bare loop that
// encodes the reaches by hand into the same three chunks, stores them with zlib and sqlite3 in one
// transaction, reads them back and decodes them into plain records; and "modflow.riv" of the
// stored period written through the package against a bare writer that reads and decodes the
// package's chunk rows the same way and prints the reaches in active cells from std::to_chars'
// shortest digits (support/BareListFile.h), both files holding the same texts of the values.
#include "support/BareChunks.h"
#include "support/BareListFile.h"
#include "support/BareListLines.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"
#include "support/StoredChunks.h"

#include "core/model/ModelDataStore.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kReaches = 450000;
constexpr int kRiverColumns = 1000;

struct RiverModel : BenchModflowModel
{
    RiverModel() : BenchModflowModel(kRiverColumns, kReaches / kRiverColumns, 1, 1)
    {
        reaches.reserve(kReaches);
        for (int i = 0; i < kReaches; ++i)
            reaches << ZModflowRIVCell(0, i % kRiverColumns, i / kRiverColumns, 100.0 + i % 13, 0.5 * (i % 97 + 1),
                                         95.0 + i % 11, 1.0);
        riv = new ZModflowRIVPackage(model.packageParts());  // owned by the model
        chunks = storedChunks(reaches);
        ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1,
                                         QVector<double>(kReaches, 1.0).toList());
    }

    ZModflowRIVPackage* riv = nullptr;
    QVector<ZModflowRIVCell> reaches;
    QList<QByteArray> chunks;  // the stored form of the reaches, chunk by chunk
};

// A reach as the bare side reads it back.
struct BareReach
{
    double version, stage, rbot, cond, condfact, density, thickness;
    qint32 layer, column, row, index2D, index3D, parameter;
    std::vector<double> concentrations;  // empty: the default (no slot given)
};

// The reaches of a chunk encoded by hand in the stored layout (reaches without other auxiliary
// values, as the fixture's are).
void encodeReaches(const QVector<ZModflowRIVCell>& reaches, int first, int count, std::vector<unsigned char>& out)
{
    out.clear();
    out.reserve(4 + size_t(count) * 100);
    BareChunkWriter w(out);
    w.word(quint32(count));
    for (int i = first; i < first + count; ++i) {
        const ZModflowRIVCell& c = reaches.at(i);
        w.real(c.DataVersion);
        w.text(c.name);
        w.text(c.m_id);
        for (int v : {c.Layer, c.Column, c.Row, c.cellindex2D, c.cellindex3D})
            w.word(quint32(v));
        for (double v : {c.Stage, c.Rbot, c.Cond, c.Condfact, c.density, c.RiverbedSedimentThickness})
            w.real(v);
        w.word(quint32(c.parameterNumber));
        w.concentrations(c.conc);
    }
}

bool decodeReaches(const std::vector<unsigned char>& bytes, std::vector<BareReach>& reaches)
{
    BareChunkReader r(bytes);
    const quint32 count = r.word();
    for (quint32 k = 0; k < count && r.more(); ++k) {
        BareReach reach{};
        reach.version = r.real();
        r.skipText();
        r.skipText();
        for (qint32* v : {&reach.layer, &reach.column, &reach.row, &reach.index2D, &reach.index3D})
            *v = qint32(r.word());
        for (double* v : {&reach.stage, &reach.rbot, &reach.cond, &reach.condfact, &reach.density, &reach.thickness})
            *v = r.real();
        reach.parameter = qint32(r.word());
        r.concentrations(reach.concentrations);
        reaches.push_back(std::move(reach));
    }
    return r.atEnd();
}

// The period stored and loaded through the package against the bare round trip, in the same
// iterations, the bare rows compressed as the choice says; the bare chunks must be the stored form
// of the reaches byte for byte, and both sides must read back the reaches stored.
void riverSaveLoadAgainst(benchmark::State& state, BareCompression compression)
{
    RiverModel& m = keptFixture<RiverModel>();
    if (!encodesTheStoredForm(m.reaches, m.chunks, encodeReaches)) {
        state.SkipWithError("the bare chunks are not the stored form of the reaches");
        return;
    }
    BareModelData bare(m.project.path, compression);
    std::vector<BareReach> read;
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            bool found = false;
            complete = m.riv->SaveCells(0, m.reaches, true) && m.riv->LoadCells(0, found).size() == kReaches && complete;
        },
        [&] { complete = bareChunkRoundTrip(bare, "BARE_RIV_CELLSBIN_", 0, m.reaches, encodeReaches, decodeReaches, read) && complete; });
    const ZModflowRIVCell& last = m.reaches.back();
    if (!complete || read.back().cond != last.Cond || read.back().stage != last.Stage || read.back().column != last.Column)
        state.SkipWithError("a round trip was not complete");
}

void RiverSaveLoadAgainstBareRows(benchmark::State& state)
{
    riverSaveLoadAgainst(state, BareCompression::programChoice);
}
BENCHMARK(RiverSaveLoadAgainstBareRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same against the bare rows stored raw (zlib's uncompressed blocks) and at zlib's fastest
// level: what the program's compression of the chunks costs.
void RiverSaveLoadAgainstRawRows(benchmark::State& state)
{
    riverSaveLoadAgainst(state, BareCompression::raw);
}
BENCHMARK(RiverSaveLoadAgainstRawRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void RiverSaveLoadAgainstFastestLevel(benchmark::State& state)
{
    riverSaveLoadAgainst(state, BareCompression::fastest);
}
BENCHMARK(RiverSaveLoadAgainstFastestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two halves apart.
void RiverSave(benchmark::State& state)
{
    RiverModel& m = keptFixture<RiverModel>();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.riv->SaveCells(0, m.reaches, true));
}
BENCHMARK(RiverSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void RiverLoad(benchmark::State& state)
{
    RiverModel& m = keptFixture<RiverModel>();
    m.riv->SaveCells(0, m.reaches, true);
    for (auto _ : state) {
        bool found = false;
        benchmark::DoNotOptimize(m.riv->LoadCells(0, found).size());
    }
}
BENCHMARK(RiverLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The river file of the stored period through the package against the bare writer, in the
// same iterations.
void RiverFileAgainstBareWriter(benchmark::State& state)
{
    RiverModel& m = keptFixture<RiverModel>();
    const QString folder = m.project.folder.path() + "/";
    BareModelData bare(m.project.path);
    std::vector<BareReach> read;
    auto rowName = [&](int chunk) { return m.riv->cellsChunkName(chunk).toUpper().toUtf8(); };
    bool complete = m.riv->SaveCells(0, m.reaches, true);
    auto program = [&] {
        m.riv->setRebuildWanted(true);
        complete = m.riv->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bareSide = [&] {
        complete = readStoredChunkRows(bare, 0, rowName, decodeReaches, read)
                   && bareListFile(folder + "bare.riv", bare, read, "#Modflow River Package Input File;\r\n",
                                   "508 NOPRINT -- 2. MXACTR IRIVCB [Option]\r\n",
                                   " 0  -- 5. ITMP NP. Stress Period 1 \r\n",
                                   "-- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]",
                                   [](const BareReach& r, BareText& out) {
                                       out.realFromShortest(r.stage);
                                       out.realFromShortest(r.cond);
                                       out.realFromShortest(r.rbot);
                                   })
                   && complete;
    };
    program();
    bareSide();
    if (!complete || read.size() != size_t(kReaches) || !sameValues(folder + "modflow.riv", folder + "bare.riv")) {
        state.SkipWithError("a side did not write its file, or the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bareSide);
    if (!complete)
        state.SkipWithError("a side did not read or write everything");
}
BENCHMARK(RiverFileAgainstBareWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

// The limit of the river file: the bare writer reads of each stored reach only what its line
// prints (place, 2-D index, stage, cond, rbot; bareListLines), nothing else decoded.
void RiverFileAgainstLineNumbers(benchmark::State& state)
{
    RiverModel& m = keptFixture<RiverModel>();
    const QString folder = m.project.folder.path() + "/";
    BareModelData bare(m.project.path);
    const BareListLineLayout layout{6, {0, 2, 1}};  // stage, rbot, cond, condfact, density, thickness
    std::vector<BareListLine> lines;
    auto rowName = [&](int chunk) { return m.riv->cellsChunkName(chunk).toUpper().toUtf8(); };
    auto decode = [&](const std::vector<unsigned char>& bytes, std::vector<BareListLine>& read) {
        return bareListLines(bytes.data(), bytes.size(), layout, read);
    };
    bool complete = m.riv->SaveCells(0, m.reaches, true);
    auto program = [&] {
        m.riv->setRebuildWanted(true);
        complete = m.riv->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bareSide = [&] {
        complete = readStoredChunkRows(bare, 0, rowName, decode, lines)
                   && bareListFile(folder + "lines.riv", bare, lines, "#Modflow River Package Input File;\r\n",
                                   "508 NOPRINT -- 2. MXACTR IRIVCB [Option]\r\n",
                                   " 0  -- 5. ITMP NP. Stress Period 1 \r\n",
                                   "-- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]",
                                   [](const BareListLine& line, BareText& out) {
                                       for (double v : line.reals)
                                           out.realFromShortest(v);
                                   })
                   && complete;
    };
    program();
    bareSide();
    if (!complete || lines.size() != size_t(kReaches) || !sameValues(folder + "modflow.riv", folder + "lines.riv")) {
        state.SkipWithError("a side did not write its file, or the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bareSide);
    if (!complete)
        state.SkipWithError("a side did not read or write everything");
}
BENCHMARK(RiverFileAgainstLineNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
