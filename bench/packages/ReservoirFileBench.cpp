// The reservoir input file of one million stored cells on a 1000 x 1000 grid, written through
// the reservoir package, against a bare loop that reads the same five chunk rows with sqlite3
// and zlib, decodes the cells by hand and prints the arrays with std::to_chars, as the program
// does; both files must hold the same values.
#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"

#include "core/packages/res/ZModflowRESPackage.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kFileColumns = 1000;
constexpr int kFileCells = kFileColumns * kFileColumns;

struct ReservoirFileModel
{
    ReservoirFileModel() : bench(kFileColumns, kFileColumns, 1, 2)
    {
        res = new ZModflowRESPackage(bench.model.packageParts(), nullptr);  // owned by the model
        QList<ZModflowRESCell> cells;
        cells.reserve(kFileCells);
        for (int i = 0; i < kFileCells; ++i) {
            ZModflowRESCell cell;
            cell.Column = i % kFileColumns;
            cell.Row = i / kFileColumns;
            cell.IRES = 1 + i % 3;
            cell.BRES = 100.0 + 0.25 * (i % 13);
            cell.HCRES = 0.5 * (i % 97 + 1);
            cell.RBTHCK = 1.0 + (i % 5);
            cells << cell;
        }
        res->m_reservoirs = {Reservoir(), Reservoir(), Reservoir()};
        stored = res->SaveCellsToDatabase(-1, cells);
    }

    BenchModflowModel bench;
    ZModflowRESPackage* res = nullptr;
    bool stored = false;
};

ReservoirFileModel& reservoirFileModel()
{
    static ReservoirFileModel* model = new ReservoirFileModel;  // kept to the end of the program
    model->bench.project.use();
    return *model;
}

// Big-endian numbers of the stored cell stream.
quint32 takeWord(const unsigned char*& p)
{
    const quint32 v = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
    p += 4;
    return v;
}

double takeReal(const unsigned char*& p)
{
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | p[i];
    p += 8;
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void skipText(const unsigned char*& p)
{
    const quint32 length = takeWord(p);
    if (length != 0xffffffffu)
        p += length;
}

// Reads the chunks into the five arrays (IRES, IRESL, BRES, HCres, Rbthck) and prints them.
bool bareReservoirFile(ReservoirFileModel& m, const QString& path)
{
    BareModelData bare(m.bench.project.path);
    std::vector<double> arrays[5];
    for (std::vector<double>& array : arrays)
        array.assign(kFileCells, 0.0);
    std::vector<unsigned char> bytes;
    for (int chunk = 0; chunk < 5; ++chunk) {
        const QByteArray name = "MDT_RES_CELLSBIN_" + QByteArray::number(chunk);
        if (!bare.readBytes("bench", name.constData(), -1, -1, -1, bytes) || bytes.size() < 4)
            return false;
        const unsigned char* p = bytes.data();
        const quint32 count = takeWord(p);
        for (quint32 k = 0; k < count; ++k) {
            p += 8;  // DataVersion
            skipText(p);
            skipText(p);
            p += 4;  // Layer
            const int column = int(takeWord(p));
            const int row = int(takeWord(p));
            p += 8;  // the two indices
            const int at = row * kFileColumns + column;
            arrays[0][at] = qint32(takeWord(p));
            arrays[2][at] = takeReal(p);
            arrays[3][at] = takeReal(p);
            arrays[4][at] = takeReal(p);
            arrays[1][at] = qint32(takeWord(p));
            p += 1 + 4;  // Auto flag, parameter number
            const quint32 concentrations = takeWord(p);
            p += 8 * size_t(concentrations);
        }
    }
    BareText file(path);
    file.text("         3       508         1         0        15 --1. NRES IRESCB NRESOP IRESPT NPTS (5I10)\r\n");
    for (int a : {0, 2, 3, 4})
        file.internalArray(arrays[a], kFileColumns, a == 0);
    for (int line = 0; line < 6; ++line)
        file.text("         0         0\r\n");
    return file.close();
}

void ReservoirInputFileAgainstBareLoop(benchmark::State& state)
{
    ReservoirFileModel& m = reservoirFileModel();
    if (!m.stored) {
        state.SkipWithError("the cells were not stored");
        return;
    }
    const QString folder = m.bench.project.folder.path() + "/";
    const QString barePath = folder + "bare.res1";
    bool complete = true;
    auto program = [&] {
        m.res->setRebuildWanted(true);
        complete = m.res->WriteInputFile(nullptr, folder) == 1 && complete;
    };
    auto bare = [&] { complete = bareReservoirFile(m, barePath) && complete; };
    program();
    bare();
    if (!complete || !sameValues(folder + "modflow.res1", barePath)) {
        state.SkipWithError("a file was not written, or the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a file was not written");
}
BENCHMARK(ReservoirInputFileAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
