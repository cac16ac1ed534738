// A 1000 x 1000 array of doubles written and read through the project database, against the same
// bytes through bare sqlite3 calls with the same compression, paired in the same iterations.
#include "app/ZDatabase.h"
#include "common/XDataStream.h"

#include <QTemporaryDir>

#include "support/BenchRun.h"

#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>

namespace {

QByteArray headArrayBytes()
{
    QList<double> heads;
    heads.reserve(1000 * 1000);
    for (int row = 0; row < 1000; ++row)
        for (int column = 0; column < 1000; ++column)
            heads.append(100.0 + 5.0 * std::sin(row * 0.01) * std::cos(column * 0.013)
                         + 0.001 * ((row * 7919 + column * 104729) % 1000));
    QByteArray bytes;
    XDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << heads;
    return bytes;
}

const QByteArray& arrayBytes()
{
    static const QByteArray bytes = headArrayBytes();
    return bytes;
}

bool bareWrite(sqlite3* db, const QByteArray& compressed)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "REPLACE INTO ModelData VALUES(?,?,?,?,?,?,?,?)", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, "heads", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, "model", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 3, "ByteArray", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 4, "Starting head", -1, SQLITE_STATIC);
    sqlite3_bind_int(stmt, 5, -1);
    sqlite3_bind_int(stmt, 6, 0);
    sqlite3_bind_int(stmt, 7, -1);
    sqlite3_bind_blob(stmt, 8, compressed.constData(), compressed.size(), SQLITE_STATIC);
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    return done;
}

QByteArray bareRead(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT Data FROM ModelData WHERE ModelDataID = ?", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, "heads", -1, SQLITE_STATIC);
    QByteArray read;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        read = qUncompress(static_cast<const uchar*>(sqlite3_column_blob(stmt, 0)),
                           sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    return read;
}

// One stored array written and read back through the project database against bare sqlite3 and
// zlib, in the same iterations; the bare side opens and closes the file for each call, as the
// project database does outside batches. Both must read back the bytes written.
void ZDatabaseAgainstBareSqlite(benchmark::State& state)
{
    QTemporaryDir dir;
    ZDatabase db(dir.filePath(QStringLiteral("bench.gvproj")));
    const QByteArray path = dir.filePath(QStringLiteral("bare.gvproj")).toUtf8();
    { ZDatabase create(QString::fromUtf8(path)); }
    const QByteArray& bytes = arrayBytes();
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            QByteArray read;
            complete = db.replaceModelData(ZDatabase::ModelDataTable, QStringLiteral("model"), QStringLiteral("heads"),
                                           QStringLiteral("ByteArray"), QStringLiteral("Starting head"), 0, -1, -1, bytes)
                       && db.readModelData(ZDatabase::ModelDataTable, QStringLiteral("heads"), read) && read == bytes
                       && complete;
        },
        [&] {
            const QByteArray compressed = qCompress(bytes);
            sqlite3* bare = nullptr;
            sqlite3_open(path.constData(), &bare);
            const bool wrote = bareWrite(bare, compressed);
            sqlite3_close(bare);
            sqlite3_open(path.constData(), &bare);
            const QByteArray read = bareRead(bare);
            sqlite3_close(bare);
            complete = wrote && read == bytes && complete;
        });
    if (!complete)
        state.SkipWithError("a side did not read back the bytes written");
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size() * 4);
}

}  // namespace

BENCHMARK(ZDatabaseAgainstBareSqlite)->Unit(benchmark::kMillisecond)->MinTime(3.0);
int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
