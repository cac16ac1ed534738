// A MODFLOW-2005 river file of 10 stress periods with 100,000 reaches each imported through the
// river package (every period stored as the package's chunk rows), against a bare loop that
// converts the same lines with strtod and stores the same bytes (the reaches' stored chunks,
// compressed as the project database keeps them) with sqlite3 in one transaction.
#include "support/BenchModflowModel.h"
#include "support/StoredChunks.h"

#include "packages/ZModflowRIVPackage.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kImportReaches = 100000;
constexpr int kImportPeriods = 10;
constexpr int kImportColumns = 1000;

struct RiverImportModel : BenchModflowModel
{
    RiverImportModel() : BenchModflowModel(kImportColumns, kImportReaches / kImportColumns, 1, kImportPeriods)
    {
        model.freeFormatInput = true;
        riv = new ZModflowRIVPackage(&model);  // owned by the model
        path = project.folder.filePath("bench.riv");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        out << "# bench\r\n" << kImportReaches << " 0\r\n";
        QVector<ZModflowRiverCell> reaches;
        for (int i = 0; i < kImportReaches; ++i)
            reaches << ZModflowRiverCell(0, i % kImportColumns, i / kImportColumns, 100.0 + i % 13,
                                         0.5 * (i % 97 + 1), 95.0 + i % 11, 0.0);
        for (int p = 0; p < kImportPeriods; ++p) {
            out << kImportReaches << " 0\r\n";
            for (const ZModflowRiverCell& r : reaches)
                out << r.Layer + 1 << ' ' << r.Row + 1 << ' ' << r.Column + 1 << ' ' << r.Stage << ' ' << r.Cond << ' '
                    << r.Rbot << "\r\n";
        }
        out.flush();
        chunks = storedChunks(reaches);
    }

    ZModflowRIVPackage* riv = nullptr;
    QString path;
    QList<QByteArray> chunks;  // one period's reaches in their stored form
};

void RiverImport(benchmark::State& state)
{
    RiverImportModel& m = keptFixture<RiverImportModel>();
    for (auto _ : state) {
        QString logText;
        QTextStream log(&logText);
        if (!m.riv->ImportModflowFile(log, m.path, 1, false)) {
            state.SkipWithError("river import failed");
            break;
        }
    }
    bool found = false;
    if (m.riv->LoadCells(kImportPeriods - 1, found).size() != kImportReaches)
        state.SkipWithError("the last period was not stored whole");
}
BENCHMARK(RiverImport)->Unit(benchmark::kMillisecond)->Iterations(2);

void BareRiverImport(benchmark::State& state)
{
    RiverImportModel& m = keptFixture<RiverImportModel>();
    const QByteArray filePath = m.path.toLocal8Bit();
    const QByteArray dbPath = m.project.folder.filePath("bare.gvproj").toUtf8();
    { ZDatabase create(QString::fromUtf8(dbPath)); }
    std::vector<double> values(std::size_t(kImportReaches) * 6);
    for (auto _ : state) {
        FILE* file = std::fopen(filePath.constData(), "rb");
        char line[256];
        std::fgets(line, sizeof line, file);
        std::fgets(line, sizeof line, file);
        sqlite3* db = nullptr;
        sqlite3_open(dbPath.constData(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "REPLACE INTO ModelData VALUES(?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        for (int p = 0; p < kImportPeriods; ++p) {
            std::fgets(line, sizeof line, file);
            const long count = std::strtol(line, nullptr, 10);
            for (long i = 0; i < count && std::fgets(line, sizeof line, file); ++i) {
                char* at = line;
                for (int k = 0; k < 6; ++k)
                    values[std::size_t(i) * 6 + k] = std::strtod(at, &at);
            }
            benchmark::DoNotOptimize(values.data());
            for (int chunk = 0; chunk < m.chunks.size(); ++chunk) {
                const QByteArray compressed = qCompress(m.chunks.at(chunk));
                const QByteArray id = "bare" + QByteArray::number(p) + "_" + QByteArray::number(chunk);
                sqlite3_bind_text(insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 2, "bench", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 3, "ByteArray", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 4, "MDT_RIV_CELLSBIN", -1, SQLITE_STATIC);
                sqlite3_bind_int(insert, 5, -1);
                sqlite3_bind_int(insert, 6, p);
                sqlite3_bind_int(insert, 7, -1);
                sqlite3_bind_blob(insert, 8, compressed.constData(), compressed.size(), SQLITE_STATIC);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::fclose(file);
    }
}
BENCHMARK(BareRiverImport)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
