// The library's import of the generated model of 1000 x 1000 x 3 cells
// (support/GeneratedModflowModel.h: basic files, then package files) into a new project each
// iteration: range 0 the model as the other cases use it (constant and patterned arrays), range 1
// its varied arrays in full precision. The counters give the import's CPU time and the project
// file's size after it.
//
// BM_ModelImportSizes imports the full-precision model in one layer of 10^2, 10^4, 10^5 and 10^6
// cells (a square grid, a well and a river cell a period for every 100 cells): the counter
// ns_per_cell shows whether the import's cost a cell stays flat as the model grows, and the 10^2
// model's import what an import costs whatever its size. ModelImportCostPerCell pairs a hundred
// imports of the 10^4-cell model with one of the 10^6-cell model: the same cells each side;
// BareImportCostPerCell pairs the bare import (below) the same way, the floor under that ratio,
// and SmallModelImportAgainstBareImport the program's hundred 10^4-cell imports with the bare's.
//
// ModelImportAgainstBareImport pairs the full-precision model's import with a bare import of the
// same files: each read whole with stdio, its numbers converted with std::from_chars, every array
// stored as the program stores it and each period's well and river lines as their numbers, with
// sqlite3 and zlib at the levels the program chooses (a constant array from one compressed
// segment, as the program does), in one transaction, its connection opened and closed in its time
// as the program's is. Before the timing both imports must have
// stored the same arrays byte for byte and the same wells and reaches. ModelImportAgainstRawRows
// and ModelImportAgainstFastestLevel pair it with the same bare import storing every row raw
// (zlib's uncompressed blocks) or at zlib's fastest level: what the program's choice of levels
// costs and saves (counters program_project_mb and bare_project_mb).
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/GeneratedModflowModel.h"
#include "support/PairedTiming.h"

#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/PackageKind.h"
#include "core/model/ZModflowData.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// The generated model's files in a temporary folder, for the import cases.
struct GeneratedSource
{
    explicit GeneratedSource(bool fullPrecision) : GeneratedSource(fullPrecision, GeneratedModflowModel()) {}
    GeneratedSource(bool fullPrecision, const GeneratedModflowModel& shape) : model(shape)
    {
        silenceBenchMessages();
        registerBasicPackageFactories();
        folder = temporary.filePath("source");
        QDir().mkpath(folder);
        model.fullPrecision = fullPrecision;
        nameFile = model.write(folder);
    }
    QTemporaryDir temporary;
    QString folder;
    GeneratedModflowModel model;
    QString nameFile;  // empty when the files could not be written
};

// The program's import of the generated model into a model of the current project.
bool programImport(ZModflowData& model, const QString& projectFolder, const QString& nameFile)
{
    model.m_id = "bench";
    model.setProjectFolder(projectFolder);
    model.OpenImportLog(model.GetModelFolder(true));
    const bool ok = model.ImportBasicFiles(nameFile, model.importLog()) && model.ImportPackageFiles(model.importLog());
    model.CloseImportLog();
    return ok;
}

// The source imported into a new project in each iteration: the time spent over all of them
// (false when an import failed, reported as the case's error), the last project's size.
bool timedImports(benchmark::State& state, const GeneratedSource& source, paired_timing::Spent& total,
                  double& projectBytes)
{
    bool ok = !source.nameFile.isEmpty();
    for (auto _ : state) {
        auto project = std::make_unique<BenchProject>();
        ZModflowData model;
        const paired_timing::Spent spent = paired_timing::measure([&] {
            ok = programImport(model, project->folder.path(), source.nameFile) && ok;
        });
        total.cpu += spent.cpu;
        total.wall += spent.wall;
        projectBytes = double(QFileInfo(project->path).size());
    }
    if (!ok)
        state.SkipWithError("the generated model did not import");
    return ok;
}

void BM_ModelImport(benchmark::State& state)
{
    const GeneratedSource source(state.range(0) == 1);
    paired_timing::Spent total;
    double projectBytes = 0.0;
    if (!timedImports(state, source, total, projectBytes))
        return;
    const double n = double(state.iterations());
    state.counters["import_cpu_ms"] = 1e3 * total.cpu / n;
    state.counters["import_wall_ms"] = 1e3 * total.wall / n;
    state.counters["project_mb"] = projectBytes / 1e6;
}
BENCHMARK(BM_ModelImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// One layer of about `cells` cells in a square grid.
GeneratedModflowModel modelOfCells(int cells)
{
    GeneratedModflowModel shape;
    shape.columns = int(std::lround(std::sqrt(double(cells))));
    shape.rows = (cells + shape.columns / 2) / shape.columns;
    shape.layers = 1;
    shape.listCells = std::max(1, cells / 100);
    return shape;
}

void BM_ModelImportSizes(benchmark::State& state)
{
    const GeneratedSource source(true, modelOfCells(int(state.range(0))));
    paired_timing::Spent total;
    double projectBytes = 0.0;
    if (!timedImports(state, source, total, projectBytes))
        return;
    const double n = double(state.iterations());
    const double cells = double(source.model.columns) * source.model.rows * source.model.layers;
    state.counters["import_cpu_ms"] = 1e3 * total.cpu / n;
    state.counters["import_wall_ms"] = 1e3 * total.wall / n;
    state.counters["ns_per_cell"] = 1e9 * total.cpu / n / cells;
}
BENCHMARK(BM_ModelImportSizes)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ModelImportSizes)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ModelImportSizes)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ModelImportSizes)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);


// --- The import against a bare import of the same files ------------------------------------------

// A generated file read whole and its numbers converted with std::from_chars: the bare reader
// knows the files' layout (support/GeneratedModflowModel.h) and skips the words between numbers.
class BareModelFile
{
public:
    bool open(const QString& path)
    {
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "rb");
        if (!f)
            return false;
        std::fseek(f, 0, SEEK_END);
        m_text.resize(size_t(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        const bool read = std::fread(m_text.data(), 1, m_text.size(), f) == m_text.size();
        std::fclose(f);
        m_at = m_text.data();
        m_end = m_at + m_text.size();
        return read;
    }
    void skipLine()
    {
        const void* lineEnd = std::memchr(m_at, '\n', size_t(m_end - m_at));
        m_at = lineEnd ? static_cast<const char*>(lineEnd) + 1 : m_end;
    }
    std::string_view word()
    {
        skipBlanks();
        const char* start = m_at;
        while (m_at != m_end && !std::isspace(static_cast<unsigned char>(*m_at)))
            ++m_at;
        return {start, size_t(m_at - start)};
    }
    bool number(double& value)
    {
        skipBlanks();
        const auto read = std::from_chars(m_at, m_end, value);
        m_at = read.ptr;
        return read.ec == std::errc();
    }
    // An array record: CONSTANT value, or INTERNAL 1 (FREE) IPRN and the values (the generated
    // files' multipliers are all 1).
    bool array(int count, std::vector<double>& values, bool& constant)
    {
        const std::string_view keyword = word();
        double first = 0.0;
        constant = keyword == "CONSTANT";
        if (constant) {
            values.assign(size_t(count), 0.0);
            const bool read = number(first);
            std::fill(values.begin(), values.end(), first);
            skipLine();
            return read;
        }
        double multiplier = 0.0;
        if (keyword != "INTERNAL" || !number(multiplier) || multiplier != 1.0)
            return false;
        skipLine();
        values.resize(size_t(count));
        for (double& value : values)
            if (!number(value))
                return false;
        skipLine();
        return true;
    }

private:
    void skipBlanks()
    {
        while (m_at != m_end && std::isspace(static_cast<unsigned char>(*m_at)))
            ++m_at;
    }
    std::vector<char> m_text;
    const char* m_at = nullptr;
    const char* m_end = nullptr;
};

// The bare import's rows: each array as the program stores it (a big-endian count, then big-endian
// doubles), each period's list lines as their numbers alone, every row written with sqlite3 and
// zlib: by default as the program chooses (a constant array compressed from one segment, any other
// at the level bareStoredLevel chooses), else every row raw or at zlib's fastest level.
class BareImportRows
{
public:
    explicit BareImportRows(const QString& path, BareCompression compression) : m_rows(path, compression) {}
    bool begin() { return m_rows.execute("BEGIN"); }
    bool commit() { return m_rows.execute("COMMIT"); }
    bool array(const char* name, int layer, int period, const std::vector<double>& values, bool constant)
    {
        const QByteArray key = QByteArray(name) + '/' + QByteArray::number(layer) + '/' + QByteArray::number(period);
        if (constant && m_rows.compression() == BareCompression::programChoice)
            return bareConstantListBlob(quint32(values.size()), values.front(), m_stored)
                   && m_rows.writeStored(key.constData(), "bench", name, layer, period, -1, m_stored);
        m_bytes.clear();
        bare_bytes::putBigEndian(m_bytes, values.size(), 4);
        bare_bytes::putDoubles(m_bytes, values.data(), values.size());
        return m_rows.writeBytes(key.constData(), "bench", name, layer, period, -1, m_bytes.data(), m_bytes.size());
    }

private:
    BareModelData m_rows;
    std::vector<unsigned char> m_bytes;
    std::vector<unsigned char> m_stored;
};

struct BareImported
{
    std::vector<std::vector<double>> wells, rivers;  // each period's list values, line by line
};

// Every file of the generated model read and its rows stored, the basic files (DIS, BAS6, LPF)
// and the package files (RCH, WEL, RIV) in one transaction, as the program's import commits once.
bool bareImport(const QString& folder, const GeneratedModflowModel& g, BareImportRows& rows, BareImported& lists)
{
    const int cells = g.columns * g.rows;
    std::vector<double> values;
    bool constant = false;
    BareModelFile file;
    auto layers = [&](const char* name, int count, int layer) {
        return file.array(count, values, constant) && rows.array(name, layer, -1, values, constant);
    };
    bool ok = rows.begin() && file.open(folder + "/model.dis");
    for (int line = 0; line < 2; ++line)
        file.skipLine();  // the counts and LAYCBD
    ok = ok && layers("COLUMNWIDTH", g.columns, -1) && layers("ROWWIDTH", g.rows, -1) && layers("MDT_CELLTOP", cells, 0);
    for (int k = 0; ok && k < g.layers; ++k)
        ok = layers("MDT_CELLBOTTOM", cells, k) && (k + 1 == g.layers || rows.array("MDT_CELLTOP", k + 1, -1, values, constant));
    ok = ok && file.open(folder + "/model.bas");
    file.skipLine();
    file.skipLine();
    for (int k = 0; ok && k < g.layers; ++k)
        ok = layers("MDT_IBOUND", cells, k) && rows.array("MDT_ICBOUND", k, -1, std::vector<double>(size_t(cells), 1.0), true);
    file.skipLine();  // HNOFLO
    for (int k = 0; ok && k < g.layers; ++k)
        ok = layers("MDT_STARTINGHEAD", cells, k);
    ok = ok && file.open(folder + "/model.lpf");
    for (int line = 0; line < 6; ++line)
        file.skipLine();  // the flags and the layer items
    for (int k = 0; ok && k < g.layers; ++k)
        ok = layers("MDT_HK", cells, k) && layers("MDT_VK", cells, k) && layers("MDT_SS", cells, k);
    ok = ok && file.open(folder + "/model.rch");
    file.skipLine();
    for (int p = 0; ok && p < g.periods; ++p) {
        double flag = 0.0;
        ok = file.number(flag);
        file.skipLine();
        ok = ok && (flag < 0 || (file.array(cells, values, constant) && rows.array("MDT_RCH_RECH", -1, p, values, constant)));
    }
    auto list = [&](const QString& path, const char* name, int fields, std::vector<std::vector<double>>& periods) {
        bool read = file.open(path);
        file.skipLine();
        periods.assign(size_t(g.periods), {});
        for (int p = 0; read && p < g.periods; ++p) {
            double count = 0.0;
            read = file.number(count);
            file.skipLine();
            std::vector<double>& lines = periods[size_t(p)];
            lines.resize(size_t(count) * size_t(fields));
            for (double& value : lines)
                read = read && file.number(value);
            read = read && rows.array(name, -1, p, lines, false);
        }
        return read;
    };
    ok = ok && list(folder + "/model.wel", "BARE_WEL", 4, lists.wells) && list(folder + "/model.riv", "BARE_RIV", 6, lists.rivers);
    return rows.commit() && ok;
}

// The rows the program stored for the model's arrays, each against the bare import's (the same
// bytes once inflated), and the wells and river reaches of each period against the bare import's
// numbers: whether both imports made the same.
bool sameImports(ZModflowData& model, const QString& programPath, const QString& barePath, const GeneratedModflowModel& g,
                 const BareImported& bare)
{
    BareModelData programRows(programPath), bareRows(barePath);
    std::vector<unsigned char> programBytes, bareBytes;
    auto same = [&](const char* name, int layer, int period) {
        return programRows.readBytes("bench", name, layer, period, -1, programBytes)
               && bareRows.readBytes("bench", name, layer, period, -1, bareBytes) && programBytes == bareBytes;
    };
    bool ok = same("COLUMNWIDTH", -1, -1) && same("ROWWIDTH", -1, -1);
    for (int k = 0; k < g.layers; ++k)
        for (const char* name : {"MDT_CELLTOP", "MDT_CELLBOTTOM", "MDT_IBOUND", "MDT_ICBOUND", "MDT_STARTINGHEAD", "MDT_HK",
                                 "MDT_VK", "MDT_SS"})
            ok = ok && same(name, k, -1);
    ok = ok && same("MDT_RCH_RECH", -1, 0) && same("MDT_RCH_RECH", -1, g.periods - 1);
    auto* wel = packagesOf(&model)->packageAs<ZModflowWELPackage>(PackageKind::WEL);
    auto* riv = packagesOf(&model)->packageAs<ZModflowRIVPackage>(PackageKind::RIV);
    for (int p = 0; ok && wel && riv && p < g.periods; ++p) {
        bool found = false;
        const auto wells = wel->LoadCells(p, found);
        const std::vector<double>& w = bare.wells[size_t(p)];
        ok = found && size_t(wells.size()) * 4 == w.size();
        for (int n = 0; ok && n < wells.size(); ++n)
            ok = wells[n].Layer + 1 == w[4 * n] && wells[n].Row + 1 == w[4 * n + 1] && wells[n].Column + 1 == w[4 * n + 2]
                 && wells[n].Q == w[4 * n + 3];
        const auto reaches = riv->LoadCells(p, found);
        const std::vector<double>& r = bare.rivers[size_t(p)];
        ok = ok && found && size_t(reaches.size()) * 6 == r.size();
        for (int n = 0; ok && n < reaches.size(); ++n)
            ok = reaches[n].Layer + 1 == r[6 * n] && reaches[n].Row + 1 == r[6 * n + 1]
                 && reaches[n].Column + 1 == r[6 * n + 2] && reaches[n].Stage == r[6 * n + 3]
                 && reaches[n].Cond == r[6 * n + 4] && reaches[n].Rbot == r[6 * n + 5];
    }
    return ok && wel && riv;
}

// Whether the program's import and the bare import (its rows compressed as the choice says) of
// the source, each into a project of its own and untimed, stored the same arrays and lists; the
// two projects' sizes as counters.
bool importsStoreTheSame(benchmark::State& state, const GeneratedSource& source, BareCompression compression)
{
    if (source.nameFile.isEmpty())
        return false;
    BenchProject project;
    ZModflowData model;
    bool ok = programImport(model, project.folder.path(), source.nameFile);
    BenchProject bareProject;
    BareImported lists;
    {
        BareImportRows rows(bareProject.path, compression);
        ok = ok && bareImport(source.folder, source.model, rows, lists);
    }
    project.use();
    ok = ok && sameImports(model, project.path, bareProject.path, source.model, lists);
    state.counters["program_project_mb"] = double(QFileInfo(project.path).size()) / 1e6;
    state.counters["bare_project_mb"] = double(QFileInfo(bareProject.path).size()) / 1e6;
    return ok;
}

// One bare import of the source into a new project made outside the time: its connection is
// opened and closed inside the time, as the program's import opens and closes its own.
bool timedBareImport(const GeneratedSource& source, BareCompression compression, paired_timing::Spent& total)
{
    BenchProject project;
    BareImported lists;
    bool ok = false;
    const paired_timing::Spent spent = paired_timing::measure([&] {
        BareImportRows rows(project.path, compression);
        ok = bareImport(source.folder, source.model, rows, lists);
    });
    total.cpu += spent.cpu;
    total.wall += spent.wall;
    return ok;
}

// One import of the source by the program into a new project made outside the time.
bool timedProgramImport(const GeneratedSource& source, paired_timing::Spent& total)
{
    BenchProject project;
    ZModflowData model;
    bool ok = false;
    const paired_timing::Spent spent =
        paired_timing::measure([&] { ok = programImport(model, project.folder.path(), source.nameFile); });
    total.cpu += spent.cpu;
    total.wall += spent.wall;
    return ok;
}

using TimedImport = std::function<bool(paired_timing::Spent&)>;

// The first side's imports against the second side's each iteration, so many of each, the sides
// taking turns at going first, after one untimed import of each; each side reports whether its
// import succeeded.
void pairedImports(benchmark::State& state, int firstCount, const TimedImport& first, int secondCount,
                   const TimedImport& second)
{
    auto imports = [](int count, const TimedImport& side, paired_timing::Spent& total) {
        bool ok = true;
        for (int i = 0; i < count; ++i)
            ok = side(total) && ok;
        return ok;
    };
    paired_timing::Spent untimed, firstTotal, secondTotal;
    bool ok = imports(1, first, untimed) && imports(1, second, untimed);
    bool firstFirst = true;
    for (auto _ : state) {
        if (firstFirst)
            ok = imports(firstCount, first, firstTotal) && imports(secondCount, second, secondTotal) && ok;
        else
            ok = imports(secondCount, second, secondTotal) && imports(firstCount, first, firstTotal) && ok;
        firstFirst = !firstFirst;
    }
    if (!ok) {
        state.SkipWithError("an import of the generated models failed");
        return;
    }
    paired_timing::report(state, firstTotal, secondTotal);
}

constexpr int kSmallImports = 100;

// The import's cost a cell at 10^4 cells against 10^6: the program side imports the 10^4-cell
// model a hundred times, each into a new project, the baseline side the 10^6-cell model once, so
// that both sides import 10^6 cells and the ratio is that of their costs a cell. Only the imports
// are timed (the projects are made and removed outside); the sides take turns at going first.
void ModelImportCostPerCell(benchmark::State& state)
{
    const GeneratedSource small(true, modelOfCells(10000));
    const GeneratedSource large(true, modelOfCells(1000000));
    pairedImports(state, kSmallImports, [&](paired_timing::Spent& t) { return timedProgramImport(small, t); }, 1,
                  [&](paired_timing::Spent& t) { return timedProgramImport(large, t); });
}
BENCHMARK(ModelImportCostPerCell)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same pairing of the bare import (sqlite3, zlib at the program's levels, one transaction and
// one connection an import): what an import that does nothing but store the rows pays a cell at
// 10^4 cells more than at 10^6, the floor under the program's ratio.
void BareImportCostPerCell(benchmark::State& state)
{
    const GeneratedSource small(true, modelOfCells(10000));
    const GeneratedSource large(true, modelOfCells(1000000));
    if (!importsStoreTheSame(state, small, BareCompression::programChoice)
        || !importsStoreTheSame(state, large, BareCompression::programChoice)) {
        state.SkipWithError("the bare imports did not store what the program's did");
        return;
    }
    pairedImports(state, kSmallImports,
                  [&](paired_timing::Spent& t) { return timedBareImport(small, BareCompression::programChoice, t); }, 1,
                  [&](paired_timing::Spent& t) { return timedBareImport(large, BareCompression::programChoice, t); });
}
BENCHMARK(BareImportCostPerCell)->Unit(benchmark::kMillisecond)->Iterations(2);


// So many imports of the source by the program against as many bare imports whose rows are
// compressed as the choice says, once both are seen to store the same.
void modelImportAgainst(benchmark::State& state, const GeneratedSource& source, int imports, BareCompression compression)
{
    if (!importsStoreTheSame(state, source, compression)) {
        state.SkipWithError("the two imports did not store the same arrays and lists");
        return;
    }
    pairedImports(state, imports, [&](paired_timing::Spent& t) { return timedProgramImport(source, t); }, imports,
                  [&](paired_timing::Spent& t) { return timedBareImport(source, compression, t); });
}

void ModelImportAgainstBareImport(benchmark::State& state)
{
    modelImportAgainst(state, GeneratedSource(true), 1, BareCompression::programChoice);
}
BENCHMARK(ModelImportAgainstBareImport)->Unit(benchmark::kMillisecond)->Iterations(2);

void ModelImportAgainstRawRows(benchmark::State& state)
{
    modelImportAgainst(state, GeneratedSource(true), 1, BareCompression::raw);
}
BENCHMARK(ModelImportAgainstRawRows)->Unit(benchmark::kMillisecond)->Iterations(2);

void ModelImportAgainstFastestLevel(benchmark::State& state)
{
    modelImportAgainst(state, GeneratedSource(true), 1, BareCompression::fastest);
}
BENCHMARK(ModelImportAgainstFastestLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

// A hundred imports of the 10^4-cell model by the program against a hundred bare ones: the
// program's cost above the bare import at the size where its fixed part weighs most.
void SmallModelImportAgainstBareImport(benchmark::State& state)
{
    modelImportAgainst(state, GeneratedSource(true, modelOfCells(10000)), kSmallImports, BareCompression::programChoice);
}
BENCHMARK(SmallModelImportAgainstBareImport)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
