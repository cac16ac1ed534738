// A ".WELCells" file of 500,000 wells written from the loaded wells and read back into them,
// against a bare loop that prints the same lines with std::to_chars and reads them back with
// std::from_chars, the pair measured in the same iterations.
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include "core/packages/wel/ZModflowWELPackage.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kCellFileWells = 500000;
constexpr int kCellFileColumns = 1000;

struct CellFileModel : BenchModflowModel
{
    CellFileModel() : BenchModflowModel(kCellFileColumns, kCellFileWells / kCellFileColumns, 1, 1)
    {
        wells.reserve(kCellFileWells);
        for (int i = 0; i < kCellFileWells; ++i) {
            ZModflowWELCell well(0, i / kCellFileColumns, i % kCellFileColumns, -0.5 * (i % 97 + 1) / 3.0, 1000.0 + i % 7);
            well.parameterNumber = i % 5;
            wells << well;
        }
        wel = new ZModflowWELPackage(model.packageParts());  // owned by the model
    }

    ZModflowWELPackage* wel = nullptr;
    QVector<ZModflowWELCell> wells;
};

CellFileModel& cellFileModel()
{
    static CellFileModel* model = new CellFileModel;  // kept to the end of the program
    model->project.use();
    return *model;
}

bool sameWells(const QVector<ZModflowWELCell>& read, const QVector<ZModflowWELCell>& written)
{
    if (read.size() != written.size())
        return false;
    for (int i = 0; i < read.size(); ++i) {
        const ZModflowWELCell& a = read.at(i);
        const ZModflowWELCell& b = written.at(i);
        // 15 significant digits written: a rate reads back within its last digit.
        if (a.Layer != b.Layer || a.Row != b.Row || a.Column != b.Column || std::fabs(a.Q - b.Q) > 1e-14 * std::fabs(b.Q)
            || a.density != b.density || a.parameterNumber != b.parameterNumber)
            return false;
    }
    return true;
}

struct BareCellFileWell
{
    long layer, row, column, parameterNumber;
    double q, density;
};

// The wells printed by a plain writer (std::to_chars, as the program formats them) and read
// back from the whole file with std::from_chars.
bool bareCellFileRoundTrip(const QVector<ZModflowWELCell>& wells, const QString& path, std::vector<BareCellFileWell>& read)
{
    {
        BareText out(path);
        out.text(("#Wells -- Exported from Gravale\r\n1.0 -- file version\r\n" + std::to_string(wells.size())
                  + " -- number of wells\r\n").c_str());
        for (const ZModflowWELCell& w : wells) {
            out.integer(w.Layer + 1);
            out.integer(w.Row + 1);
            out.integer(w.Column + 1);
            out.real(w.Q);
            out.real(w.density);
            out.integer(w.parameterNumber);
            out.text("\r\n");
        }
        if (!out.close())
            return false;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = in.readAll();
    const char* p = text.constData();
    const char* const end = p + text.size();
    for (int header = 0; header < 3 && p != end; ++header)
        p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p))) + 1;
    read.clear();
    auto skipSpaces = [&] {
        while (p != end && (*p == ' ' || *p == '\r' || *p == '\n'))
            ++p;
    };
    while (skipSpaces(), p != end) {
        BareCellFileWell w{};
        for (long* field : {&w.layer, &w.row, &w.column}) {
            p = std::from_chars(p, end, *field).ptr;
            skipSpaces();
        }
        p = std::from_chars(p, end, w.q).ptr;
        skipSpaces();
        p = std::from_chars(p, end, w.density).ptr;
        skipSpaces();
        p = std::from_chars(p, end, w.parameterNumber).ptr;
        p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        p = p ? p + 1 : end;
        read.push_back(w);
    }
    return true;
}

// The program's export and import of the cell file against the bare round trip; both sides must
// read back the wells written.
void WellCellFileAgainstBareLoop(benchmark::State& state)
{
    CellFileModel& m = cellFileModel();
    const QString path = m.project.folder.filePath("wells.WELCells"), barePath = m.project.folder.filePath("bare.WELCells");
    std::vector<BareCellFileWell> read;
    bool bareWritten = true;
    auto program = [&] {
        m.wel->m_Cells = m.wells;
        m.wel->exportToFile(path, ZModflowWELPackage::kAllCellsFormat, 0, {});
        m.wel->ImportCellFile(path, ZModflowWELPackage::kAllCellsFormat);
        benchmark::DoNotOptimize(m.wel->m_Cells.size());
    };
    auto bare = [&] { bareWritten = bareCellFileRoundTrip(m.wells, barePath, read) && bareWritten; };
    program();
    bare();
    QVector<ZModflowWELCell> bareWells;
    for (const BareCellFileWell& w : read) {
        ZModflowWELCell well(int(w.layer - 1), int(w.row - 1), int(w.column - 1), w.q, w.density);
        well.parameterNumber = int(w.parameterNumber);
        bareWells << well;
    }
    if (!bareWritten || !sameWells(m.wel->m_Cells, m.wells) || !sameWells(bareWells, m.wells)) {
        state.SkipWithError("the wells read back are not the wells written");
        return;
    }
    paired_timing::run(state, program, bare);
}
BENCHMARK(WellCellFileAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
