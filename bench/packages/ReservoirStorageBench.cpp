// One million reservoir cells (every cell with its 100 concentration slots, as new cells have
// them) stored and loaded through the reservoir package, against bare sqlite3 and zlib calls that
// store and read back the same five chunks in stream form, compressed as the project database
// stores them, in one transaction.
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/StoredChunks.h"
#include "support/PairedTiming.h"

#include "packages/ZModflowRESPackage.h"

#include <benchmark/benchmark.h>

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

bool bareReservoirRows(ReservoirStorageModel& m)
{
    BareModelData bare(m.bench.project.path);
    bool complete = bare.execute("BEGIN");
    for (int chunk = 0; chunk < m.chunks.size(); ++chunk) {
        const QByteArray name = "BARE_RES_CELLSBIN_" + QByteArray::number(chunk);
        const QByteArray& bytes = m.chunks.at(chunk);
        complete = bare.writeBytes(name.constData(), "bench", name.constData(), -1, -1, -1,
                                   reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()))
                   && complete;
    }
    complete = bare.execute("COMMIT") && complete;
    std::vector<unsigned char> read;
    for (int chunk = 0; chunk < m.chunks.size(); ++chunk) {
        const QByteArray name = "BARE_RES_CELLSBIN_" + QByteArray::number(chunk);
        complete = bare.readBytes("bench", name.constData(), -1, -1, -1, read)
                   && read.size() == size_t(m.chunks.at(chunk).size()) && complete;
    }
    return complete;
}

void ReservoirCellsSaveLoadAgainstBareRows(benchmark::State& state)
{
    ReservoirStorageModel& m = reservoirStorageModel();
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            complete = m.res->SaveCellsToDatabase(-1, m.cells) && m.res->LoadCellsFromDatabase()
                       && m.res->m_cells.size() == kReservoirCells && complete;
        },
        [&] { complete = bareReservoirRows(m) && complete; });
    if (!complete)
        state.SkipWithError("a round trip was not complete");
}
BENCHMARK(ReservoirCellsSaveLoadAgainstBareRows)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
