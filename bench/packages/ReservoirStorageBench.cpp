// One million reservoir cells (every cell with its 100 concentration slots, as new cells have
// them) stored and loaded through the reservoir package, against a bare loop that encodes the
// cells by hand into the same five chunks (checked byte for byte against the stored form),
// compresses and stores them with zlib and sqlite3 in one transaction, reads them back and
// decodes them into plain records.
#include "support/BareChunkWriter.h"
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/StoredChunks.h"
#include "support/PairedTiming.h"

#include "packages/ZModflowRESPackage.h"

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
        res = new ZModflowRESPackage(&bench.model, nullptr);  // owned by the model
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
    using namespace bare_bytes;
    const unsigned char* p = bytes.data();
    const unsigned char* const end = p + bytes.size();
    auto skipText = [&] {
        const quint32 length = quint32(takeBigEndian(p, 4));
        if (length != 0xFFFFFFFFu)
            p += length;
    };
    const quint32 count = quint32(takeBigEndian(p, 4));
    for (quint32 k = 0; k < count && p < end; ++k) {
        BareReservoirCell c{};
        c.version = takeDouble(p);
        skipText();
        skipText();
        for (qint32* v : {&c.layer, &c.column, &c.row, &c.index2D, &c.index3D, &c.ires})
            *v = qint32(takeBigEndian(p, 4));
        c.bres = takeDouble(p);
        c.hcres = takeDouble(p);
        c.rbthck = takeDouble(p);
        c.iresl = qint32(takeBigEndian(p, 4));
        c.autoLayer = *p++ != 0;
        c.parameter = qint32(takeBigEndian(p, 4));
        c.concentrations.resize(takeBigEndian(p, 4));
        for (double& v : c.concentrations)
            v = takeDouble(p);
        cells.push_back(std::move(c));
    }
    return p == end;
}

// The cells encoded, compressed and stored chunk by chunk in one transaction, then read back
// and decoded into plain records: sqlite3, zlib and byte loops.
bool bareReservoirRows(ReservoirStorageModel& m, std::vector<BareReservoirCell>& read)
{
    BareModelData bare(m.bench.project.path);
    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    const int chunks = (m.cells.size() + perChunk - 1) / perChunk;
    std::vector<unsigned char> bytes;
    bool complete = bare.execute("BEGIN");
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const QByteArray name = "BARE_RES_CELLSBIN_" + QByteArray::number(chunk);
        encodeChunk(m.cells, chunk * perChunk, std::min(perChunk, m.cells.size() - chunk * perChunk), bytes);
        complete = bare.writeBytes(name.constData(), "bench", name.constData(), -1, -1, -1, bytes.data(), bytes.size())
                   && complete;
    }
    complete = bare.execute("COMMIT") && complete;
    read.clear();
    read.reserve(size_t(m.cells.size()));
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const QByteArray name = "BARE_RES_CELLSBIN_" + QByteArray::number(chunk);
        complete = bare.readBytes("bench", name.constData(), -1, -1, -1, bytes) && decodeChunk(bytes, read) && complete;
    }
    return complete && int(read.size()) == m.cells.size();
}

// The bare chunks must be the stored form of the cells, byte for byte.
bool bareChunksAreTheStoredForm(const ReservoirStorageModel& m)
{
    std::vector<unsigned char> bytes;
    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    for (int chunk = 0; chunk < m.chunks.size(); ++chunk) {
        encodeChunk(m.cells, chunk * perChunk, std::min(perChunk, m.cells.size() - chunk * perChunk), bytes);
        const QByteArray& stored = m.chunks.at(chunk);
        if (bytes.size() != size_t(stored.size()) || !std::equal(bytes.begin(), bytes.end(), stored.constData(),
                                                                  [](unsigned char a, char b) { return a == (unsigned char)b; }))
            return false;
    }
    return true;
}

void ReservoirCellsSaveLoadAgainstBareRows(benchmark::State& state)
{
    ReservoirStorageModel& m = reservoirStorageModel();
    if (!bareChunksAreTheStoredForm(m)) {
        state.SkipWithError("the bare chunks are not the stored form of the cells");
        return;
    }
    std::vector<BareReservoirCell> read;
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            complete = m.res->SaveCellsToDatabase(-1, m.cells) && m.res->LoadCellsFromDatabase()
                       && m.res->m_cells.size() == kReservoirCells && complete;
        },
        [&] { complete = bareReservoirRows(m, read) && complete; });
    const ZModflowRESCell& last = m.cells.back();
    complete = complete && read.back().hcres == last.HCRES && read.back().ires == last.IRES
               && read.back().column == last.Column && read.back().row == last.Row;
    if (!complete)
        state.SkipWithError("a round trip was not complete");
}
BENCHMARK(ReservoirCellsSaveLoadAgainstBareRows)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
