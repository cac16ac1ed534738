// A MODFLOW-2005 river file of 10 stress periods with 100,000 reaches each imported through the
// river package (every period stored as the package's chunk rows), paired in the same iterations
// with a bare loop that converts the same lines with std::from_chars, encodes every period's reaches by
// hand in the stored layout (with their cell indices), compresses them with zlib and stores them
// with sqlite3 in one transaction. Before the timing the bare chunks of the last period must be
// the program's stored chunks byte for byte.
#include "support/BareChunks.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/StoredChunks.h"

#include "core/packages/riv/ZModflowRIVPackage.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTextStream>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kImportReaches = 100000;
constexpr int kImportPeriods = 10;
constexpr int kImportColumns = 1000;
constexpr int kImportRows = kImportReaches / kImportColumns;

struct RiverImportModel : BenchModflowModel
{
    RiverImportModel() : BenchModflowModel(kImportColumns, kImportRows, 1, kImportPeriods)
    {
        model.runSettings().freeFormatInput = true;
        riv = new ZModflowRIVPackage(model.packageParts());  // owned by the model
        path = project.folder.filePath("bench.riv");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        out << "# bench\r\n" << kImportReaches << " 0\r\n";
        QVector<ZModflowRIVCell> reaches;
        for (int i = 0; i < kImportReaches; ++i)
            reaches << ZModflowRIVCell(0, i % kImportColumns, i / kImportColumns, 100.0 + i % 13,
                                         0.5 * (i % 97 + 1), 95.0 + i % 11, 0.0);
        for (int p = 0; p < kImportPeriods; ++p) {
            out << kImportReaches << " 0\r\n";
            for (const ZModflowRIVCell& r : reaches)
                out << r.Layer + 1 << ' ' << r.Row + 1 << ' ' << r.Column + 1 << ' ' << r.Stage << ' ' << r.Cond << ' '
                    << r.Rbot << "\r\n";
        }
    }

    ZModflowRIVPackage* riv = nullptr;
    QString path;
};

// What an imported reach holds besides its line's six numbers: the record's version and the
// defaults of a new reach (taken once from the program's first stored reach; the byte check
// before the timing holds the bare chunks to them).
struct ImportedReachDefaults
{
    double version = 0.0, condfact = 1.0, density = 0.0, thickness = 0.0;
    qint32 parameter = 0;
};

// One period's reaches (six numbers a line: layer, row, column, stage, conductance, bottom)
// encoded by hand in the stored layout, with the cell indices of the grid.
void encodeImportedReaches(const std::vector<double>& values, int first, int count, const ImportedReachDefaults& d,
                           std::vector<unsigned char>& out)
{
    out.clear();
    out.reserve(4 + size_t(count) * 100);
    BareChunkWriter w(out);
    w.word(quint32(count));
    for (int i = first; i < first + count; ++i) {
        const double* v = &values[size_t(i) * 6];
        const qint32 layer = qint32(v[0]) - 1, row = qint32(v[1]) - 1, column = qint32(v[2]) - 1;
        const qint32 index2D = row * kImportColumns + column;
        w.real(d.version);
        w.word(0xFFFFFFFFu);  // no name
        w.word(0xFFFFFFFFu);  // no id
        for (qint32 n : {layer, column, row, index2D, layer * kImportColumns * kImportRows + index2D})
            w.word(quint32(n));
        for (double n : {v[3], v[5], v[4], d.condfact, d.density, d.thickness})
            w.real(n);
        w.word(quint32(d.parameter));
        w.word(0);  // the default concentrations: their count 0 alone
    }
}

// The bare import: every period's lines converted, encoded chunk by chunk, compressed and stored
// in one transaction; lastPeriod gets the last period's chunks before compression.
bool bareImport(const QByteArray& filePath, BareModelData& bare, const ImportedReachDefaults& defaults,
                std::vector<double>& values, QList<QByteArray>* lastPeriod)
{
    FILE* file = std::fopen(filePath.constData(), "rb");
    if (!file)
        return false;
    char line[256];
    bool complete = std::fgets(line, sizeof line, file) && std::fgets(line, sizeof line, file) && bare.execute("BEGIN");
    std::vector<unsigned char> bytes;
    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    for (int p = 0; complete && p < kImportPeriods; ++p) {
        complete = std::fgets(line, sizeof line, file) != nullptr;
        const long count = std::strtol(line, nullptr, 10);
        values.resize(size_t(count) * 6);
        for (long i = 0; complete && i < count; ++i) {
            complete = std::fgets(line, sizeof line, file) != nullptr;
            const char* at = line;
            const char* end = line + std::strlen(line);
            for (int k = 0; complete && k < 6; ++k) {
                while (at != end && (*at == ' ' || *at == '\t'))
                    ++at;
                const auto read = std::from_chars(at, end, values[size_t(i) * 6 + size_t(k)]);
                complete = read.ec == std::errc();
                at = read.ptr;
            }
        }
        for (int first = 0, chunk = 0; complete && first < count; first += perChunk, ++chunk) {
            encodeImportedReaches(values, first, std::min(perChunk, int(count) - first), defaults, bytes);
            const QByteArray name = "BARE_RIV_CELLSBIN_" + QByteArray::number(p) + "_" + QByteArray::number(chunk);
            complete = bare.writeBytes(name.constData(), "bench", name.constData(), -1, p, -1, bytes.data(), bytes.size());
            if (lastPeriod && p == kImportPeriods - 1)
                *lastPeriod << QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
        }
    }
    complete = bare.execute("COMMIT") && complete;
    return std::fclose(file) == 0 && complete;
}

bool programImport(RiverImportModel& m)
{
    QString logText;
    QTextStream log(&logText);
    return m.riv->ImportModflowFile(log, m.path, 1, false);
}

// The import paired with the bare import, its rows compressed as the choice says.
void riverImportAgainst(benchmark::State& state, BareCompression compression)
{
    RiverImportModel& m = keptFixture<RiverImportModel>();
    bool found = false;
    const QVector<ZModflowRIVCell> imported =
        programImport(m) ? m.riv->LoadCells(kImportPeriods - 1, found) : QVector<ZModflowRIVCell>();
    if (imported.size() != kImportReaches) {
        state.SkipWithError("the program did not store the last period whole");
        return;
    }
    const ZModflowRIVCell& first = imported.first();
    const ImportedReachDefaults defaults{first.DataVersion, first.Condfact, first.density, first.RiverbedSedimentThickness,
                                         qint32(first.parameterNumber)};
    const QByteArray filePath = m.path.toLocal8Bit();
    BareModelData bare(m.project.path, compression);
    std::vector<double> values;
    QList<QByteArray> bareChunks;
    if (!bareImport(filePath, bare, defaults, values, &bareChunks) || bareChunks != storedChunks(imported)) {
        state.SkipWithError("the bare chunks are not the program's stored chunks");
        return;
    }
    bool complete = true;
    paired_timing::run(
        state, [&] { complete = programImport(m) && complete; },
        [&] { complete = bareImport(filePath, bare, defaults, values, nullptr) && complete; });
    if (!complete)
        state.SkipWithError("an import was not complete");
}

void RiverImportAgainstBareImport(benchmark::State& state)
{
    riverImportAgainst(state, BareCompression::programChoice);
}
BENCHMARK(RiverImportAgainstBareImport)->Unit(benchmark::kMillisecond)->Iterations(2);

// The bare import's chunks stored raw (zlib's uncompressed blocks) and at zlib's fastest level:
// what the program's compression of the imported periods costs.
void RiverImportAgainstRawRows(benchmark::State& state)
{
    riverImportAgainst(state, BareCompression::raw);
}
BENCHMARK(RiverImportAgainstRawRows)->Unit(benchmark::kMillisecond)->Iterations(2);

void RiverImportAgainstFastestLevel(benchmark::State& state)
{
    riverImportAgainst(state, BareCompression::fastest);
}
BENCHMARK(RiverImportAgainstFastestLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
