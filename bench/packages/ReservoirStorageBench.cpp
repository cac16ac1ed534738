// One million reservoir cells (every cell with its 100 concentration slots, as new cells have
// them) stored and loaded through the reservoir package, against a bare loop that encodes the
// cells by hand into the same five chunks (checked byte for byte against the stored form),
// compresses and stores them with zlib and sqlite3 in one transaction, reads them back and
// decodes them into plain records.
#include "support/BareChunks.h"
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/StoredChunks.h"
#include "support/PairedTiming.h"

#include "core/packages/res/ZModflowRESPackage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kReservoirCells = 1000000;
constexpr int kReservoirColumns = 1000;

struct ReservoirStorageModel
{
    ReservoirStorageModel() : bench(kReservoirColumns, kReservoirCells / kReservoirColumns, 1, 1)
    {
        cells.reserve(kReservoirCells);
        for (int i = 0; i < kReservoirCells; ++i) {
            ZModflowRESCell cell;
            cell.Column = i % kReservoirColumns;
            cell.Row = i / kReservoirColumns;
            cell.IRES = 1 + i % 7;
            cell.BRES = 100.0 + 0.25 * (i % 13);
            cell.HCRES = 0.5 * (i % 97 + 1);
            cell.RBTHCK = 1.0;
            cells << cell;
        }
        res = new ZModflowRESPackage(bench.model.packageParts(), nullptr);  // owned by the model
        chunks = storedChunks(cells);
    }

    BenchModflowModel bench;
    ZModflowRESPackage* res = nullptr;
    QList<ZModflowRESCell> cells;
    QList<QByteArray> chunks;  // the stored form of the cells, chunk by chunk
};

ReservoirStorageModel& reservoirStorageModel()
{
    static ReservoirStorageModel* model = new ReservoirStorageModel;  // kept to the end of the program
    model->bench.project.use();
    return *model;
}

// A reservoir cell as the bare side reads it back.
struct BareReservoirCell
{
    double version, bres, hcres, rbthck;
    qint32 layer, column, row, index2D, index3D, ires, iresl, parameter;
    bool autoLayer;
    std::vector<double> concentrations;  // empty: the default (no slot given)
};

// The cells encoded by hand in the stored layout.
void encodeChunk(const QList<ZModflowRESCell>& cells, int first, int count, std::vector<unsigned char>& out)
{
    out.clear();
    out.reserve(4 + size_t(count) * 80);
    BareChunkWriter w(out);
    w.word(quint32(count));
    for (int i = first; i < first + count; ++i) {
        const ZModflowRESCell& c = cells.at(i);
        w.real(c.DataVersion);
        w.text(c.name);
        w.text(c.m_id);
        for (qint32 v : {qint32(c.Layer), qint32(c.Column), qint32(c.Row), qint32(c.cellindex2D), qint32(c.cellindex3D), c.IRES})
            w.word(quint32(v));
        for (double v : {c.BRES, c.HCRES, c.RBTHCK})
            w.real(v);
        w.word(quint32(c.IRESL));
        w.byte(c.AutoLayerNumber ? 1 : 0);
        w.word(quint32(c.parameterNumber));
        w.concentrations(c.conc);
    }
}

bool decodeChunk(const std::vector<unsigned char>& bytes, std::vector<BareReservoirCell>& cells)
{
    BareChunkReader r(bytes);
    const quint32 count = r.word();
    for (quint32 k = 0; k < count && r.more(); ++k) {
        BareReservoirCell c{};
        c.version = r.real();
        r.skipText();
        r.skipText();
        for (qint32* v : {&c.layer, &c.column, &c.row, &c.index2D, &c.index3D, &c.ires})
            *v = qint32(r.word());
        c.bres = r.real();
        c.hcres = r.real();
        c.rbthck = r.real();
        c.iresl = qint32(r.word());
        c.autoLayer = r.byte() != 0;
        c.parameter = qint32(r.word());
        r.concentrations(c.concentrations);
        cells.push_back(std::move(c));
    }
    return r.atEnd();
}

void ReservoirCellsSaveLoadAgainstBareRows(benchmark::State& state)
{
    ReservoirStorageModel& m = reservoirStorageModel();
    if (!encodesTheStoredForm(m.cells, m.chunks, encodeChunk)) {
        state.SkipWithError("the bare chunks are not the stored form of the cells");
        return;
    }
    BareModelData bare(m.bench.project.path);
    std::vector<BareReservoirCell> read;
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            complete = m.res->SaveCellsToDatabase(-1, m.cells) && m.res->LoadCellsFromDatabase()
                       && m.res->m_cells.size() == kReservoirCells && complete;
        },
        [&] { complete = bareChunkRoundTrip(bare, "BARE_RES_CELLSBIN_", -1, m.cells, encodeChunk, decodeChunk, read) && complete; });
    const ZModflowRESCell& last = m.cells.back();
    complete = complete && read.back().hcres == last.HCRES && read.back().ires == last.IRES
               && read.back().column == last.Column && read.back().row == last.Row;
    if (!complete)
        state.SkipWithError("a round trip was not complete");
}
BENCHMARK(ReservoirCellsSaveLoadAgainstBareRows)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
