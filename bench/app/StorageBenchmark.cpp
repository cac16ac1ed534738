// A 1000 x 1000 array of doubles written and read through the project database, against the same
// bytes through bare sqlite3 calls, paired in the same iterations: with the compression the
// program chooses, written raw (zlib's uncompressed blocks) and at zlib's fastest level, which
// show what the compression costs.
#include "core/storage/ZDatabase.h"
#include "core/values/XDataStream.h"

#include <QTemporaryDir>

#include "support/BareModelData.h"
#include "support/BenchRun.h"

#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Computed heads in full precision (kind 0), the same rounded to three decimals as a text file
// gives them (kind 1), and a field that repeats every thousand cells (kind 2).
QByteArray headArrayBytes(int kind)
{
    QList<double> heads;
    heads.reserve(1000 * 1000);
    for (int row = 0; row < 1000; ++row)
        for (int column = 0; column < 1000; ++column) {
            const double head = 100.0 + 5.0 * std::sin(row * 0.01) * std::cos(column * 0.013)
                                + 0.001 * ((row * 7919 + column * 104729) % 1000);
            heads.append(kind == 0 ? head : kind == 1 ? std::round(head * 1000.0) / 1000.0 : 1.0 + column / 1000.0);
        }
    QByteArray bytes;
    XDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << heads;
    return bytes;
}

const QByteArray& arrayBytes(int kind = 0)
{
    static const QByteArray bytes[3] = {headArrayBytes(0), headArrayBytes(1), headArrayBytes(2)};
    return bytes[kind];
}

const unsigned char* rawBytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// One connection kept open, its two statements prepared once: the limit of what the project
// database's write and read of a row cost.
class BareRow
{
public:
    explicit BareRow(const QByteArray& path)
    {
        sqlite3_open(path.constData(), &m_db);
        sqlite3_prepare_v2(m_db, "REPLACE INTO ModelData VALUES('heads','model','ByteArray','Starting head',-1,0,-1,?)",
                           -1, &m_write, nullptr);
        sqlite3_prepare_v2(m_db, "SELECT Data FROM ModelData WHERE ModelDataID = 'heads'", -1, &m_read, nullptr);
    }
    ~BareRow()
    {
        sqlite3_finalize(m_write);
        sqlite3_finalize(m_read);
        sqlite3_close(m_db);
    }
    BareRow(const BareRow&) = delete;
    BareRow& operator=(const BareRow&) = delete;

    bool write(const std::vector<unsigned char>& stored)
    {
        sqlite3_bind_blob(m_write, 1, stored.data(), int(stored.size()), SQLITE_STATIC);
        const bool done = sqlite3_step(m_write) == SQLITE_DONE;
        sqlite3_reset(m_write);
        return done;
    }
    // The row's stored blob inflated.
    QByteArray read(std::vector<unsigned char>* stored = nullptr)
    {
        QByteArray bytes;
        if (sqlite3_step(m_read) == SQLITE_ROW) {
            const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(m_read, 0));
            const int length = sqlite3_column_bytes(m_read, 0);
            if (stored)
                stored->assign(blob, blob + length);
            bytes = qUncompress(blob, length);
        }
        sqlite3_reset(m_read);
        return bytes;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_write = nullptr;
    sqlite3_stmt* m_read = nullptr;
};

struct StorageFiles
{
    StorageFiles()
    {
        programPath = dir.filePath(QStringLiteral("bench.gvproj"));
        barePath = dir.filePath(QStringLiteral("bare.gvproj")).toUtf8();
        { ZDatabase create(QString::fromUtf8(barePath)); }
        db = std::make_unique<ZDatabase>(programPath);
    }
    bool programWriteAndRead(const QByteArray& bytes)
    {
        QByteArray read;
        return db->replaceModelData(ZDatabase::ModelDataTable, QStringLiteral("model"), QStringLiteral("heads"),
                                    QStringLiteral("ByteArray"), QStringLiteral("Starting head"), 0, -1, -1, bytes)
               && db->readModelData(ZDatabase::ModelDataTable, QStringLiteral("heads"), read) && read == bytes;
    }
    // The program's stored blob of the row, as it lies in its file.
    std::vector<unsigned char> programStored()
    {
        BareRow row(programPath.toUtf8());
        std::vector<unsigned char> stored;
        row.read(&stored);
        return stored;
    }

    QTemporaryDir dir;
    QString programPath;
    QByteArray barePath;
    std::unique_ptr<ZDatabase> db;
};

// One stored array written and read back through the project database against bare sqlite3 and
// zlib, in the same iterations. The bare side keeps its connection and statements, and compresses
// at the level the program chooses (bareStoredLevel); the program's ZDatabase opens and closes the
// file for each call, as it does outside batches and read scopes (range 1: inside a read scope,
// the connection kept). Both must read back the bytes written, and store the same blob.
void ZDatabaseAgainstBareSqlite(benchmark::State& state)
{
    StorageFiles files;
    std::unique_ptr<ZDatabase::ReadScope> scope;
    if (state.range(0) == 1)
        scope = std::make_unique<ZDatabase::ReadScope>(files.programPath);
    BareRow bare(files.barePath);
    const QByteArray& bytes = arrayBytes();
    std::vector<unsigned char> stored;
    bool complete = files.programWriteAndRead(bytes);
    const int level = bareStoredLevel(rawBytes(bytes), size_t(bytes.size()));
    complete = complete && bareStoredBlob(rawBytes(bytes), size_t(bytes.size()), level, stored)
               && stored == files.programStored();
    paired_timing::run(
        state, [&] { complete = files.programWriteAndRead(bytes) && complete; },
        [&] {
            complete = bareStoredForm(rawBytes(bytes), size_t(bytes.size()), stored)
                       && bare.write(stored) && bare.read() == bytes && complete;
        });
    if (!complete)
        state.SkipWithError("a side did not store the same blob or read back the bytes written");
    state.counters["level"] = level;
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size() * 4);
}

// What compressing costs: the project database's write and read of the array (compressed at the
// level it chooses) against the bare side writing the bytes as one of the limits a choice is
// measured against, on a kept connection: raw, in zlib's uncompressed blocks (level 0, which every
// reader inflates alike), or at zlib's fastest level (1). Both read back the bytes, and the bare
// row must inflate to them. The arrays of headArrayBytes: full precision (stored raw by the
// program), three decimals (level 2), repeating (the default level). The counters give each side's
// stored bytes: time against size, which level is right for the array.
void againstBareCompression(benchmark::State& state, BareCompression compression)
{
    StorageFiles files;
    BareRow bare(files.barePath);
    const QByteArray& bytes = arrayBytes(int(state.range(0)));
    std::vector<unsigned char> stored;
    bool complete = true;
    paired_timing::run(
        state, [&] { complete = files.programWriteAndRead(bytes) && complete; },
        [&] {
            complete = bareCompressedAs(compression, rawBytes(bytes), size_t(bytes.size()), stored) && bare.write(stored)
                       && bare.read() == bytes && complete;
        });
    if (!complete)
        state.SkipWithError("a side did not read back the bytes written");
    state.counters["level"] = bareStoredLevel(rawBytes(bytes), size_t(bytes.size()));
    state.counters["program_stored_bytes"] = double(files.programStored().size());
    state.counters["bare_stored_bytes"] = double(stored.size());
}

void ZDatabaseAgainstRawRows(benchmark::State& state)
{
    againstBareCompression(state, BareCompression::raw);
}

void ZDatabaseAgainstFastestLevel(benchmark::State& state)
{
    againstBareCompression(state, BareCompression::fastest);
}

}  // namespace

BENCHMARK(ZDatabaseAgainstBareSqlite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(ZDatabaseAgainstRawRows)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(ZDatabaseAgainstFastestLevel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(3.0);
int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
