// One stress period of 450,000 river reaches (every reach with its 100 concentration slots, as new
// reaches have them) stored and loaded through the river package, against bare sqlite3 calls that
// insert and select the same bytes (the three chunks in stream form, compressed as the project
// database stores them) in one transaction.
#include "support/BenchModflowModel.h"
#include "support/StoredChunks.h"

#include "packages/ZModflowRIVPackage.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kReaches = 450000;
constexpr int kRiverColumns = 1000;

struct RiverModel : BenchModflowModel
{
    RiverModel() : BenchModflowModel(kRiverColumns, kReaches / kRiverColumns, 1, 1)
    {
        reaches.reserve(kReaches);
        for (int i = 0; i < kReaches; ++i)
            reaches << ZModflowRiverCell(0, i % kRiverColumns, i / kRiverColumns, 100.0 + i % 13, 0.5 * (i % 97 + 1),
                                         95.0 + i % 11, 1.0);
        riv = new ZModflowRIVPackage(&model);  // owned by the model
        chunks = storedChunks(reaches);
    }

    ZModflowRIVPackage* riv = nullptr;
    QVector<ZModflowRiverCell> reaches;
    QList<QByteArray> chunks;  // the stored form of the reaches, chunk by chunk
};

void RiverSaveLoad(benchmark::State& state)
{
    RiverModel& m = keptFixture<RiverModel>();
    for (auto _ : state) {
        bool found = false;
        if (!m.riv->SaveCells(0, m.reaches, true) || m.riv->LoadCells(0, found).size() != kReaches) {
            state.SkipWithError("river round trip failed");
            break;
        }
    }
}
BENCHMARK(RiverSaveLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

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

void BareSqliteRiverRows(benchmark::State& state)
{
    RiverModel& m = keptFixture<RiverModel>();
    const QByteArray path = m.project.folder.filePath("bare.gvproj").toUtf8();
    { ZDatabase create(QString::fromUtf8(path)); }
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open(path.constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "REPLACE INTO ModelData VALUES(?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        for (int chunk = 0; chunk < m.chunks.size(); ++chunk) {
            const QByteArray compressed = qCompress(m.chunks.at(chunk));
            const QByteArray id = "bare" + QByteArray::number(chunk);
            sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, "bench", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, "ByteArray", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, "MDT_RIV_CELLSBIN", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 5, -1);
            sqlite3_bind_int(insert, 6, 0);
            sqlite3_bind_int(insert, 7, -1);
            sqlite3_bind_blob(insert, 8, compressed.constData(), compressed.size(), SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT Data FROM ModelData WHERE ModelDataID = ?", -1, &select, nullptr);
        qint64 total = 0;
        for (int chunk = 0; chunk < m.chunks.size(); ++chunk) {
            const QByteArray id = "bare" + QByteArray::number(chunk);
            sqlite3_bind_text(select, 1, id.constData(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW)
                total += qUncompress(static_cast<const uchar*>(sqlite3_column_blob(select, 0)),
                                     sqlite3_column_bytes(select, 0))
                             .size();
            sqlite3_reset(select);
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        qint64 expected = 0;
        for (const QByteArray& chunk : m.chunks)
            expected += chunk.size();
        if (total != expected) {
            state.SkipWithError("bare round trip failed");
            break;
        }
    }
}
BENCHMARK(BareSqliteRiverRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
