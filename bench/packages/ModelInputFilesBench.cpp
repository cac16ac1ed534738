// Every input file of a 1000 x 1000 x 3 model (support/GeneratedModflowModel.h: varied HK and
// VK, two constant-head columns, PCG, recharge arrays in two of three transient periods, 10^4
// wells and 10^4 river cells a period), imported once and written by `BuildInputFiles`, against a
// bare writer that reads the same stored rows with sqlite3 and zlib, decodes them by hand and
// formats the same values from std::to_chars' shortest digits (the arrays and the well and river
// lines; BareText::realFromShortest); both sides' texts of the values are compared before the
// timing. With GV_ENGINE_DIR set, MODFLOW-2005 runs the
// written model once and the writing's share of that run is reported as well.
#include "support/BenchModflowModel.h"
#include "support/GeneratedModflowModel.h"
#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"
#include "support/EngineRun.h"

#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <sqlite3.h>
#include <zlib.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QEventLoop>

#include <sys/resource.h>
#include <sys/stat.h>

#include <ctime>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ImportedModel
{
    ImportedModel()
    {
        silenceBenchMessages();
        registerBasicPackageFactories();
        const QString source = project.folder.filePath("source");
        QDir().mkpath(source);
        nameFile = generated.write(source);
        model = std::make_unique<ZModflowData>();
        model->m_id = "bench";
        model->setProjectFolder(project.folder.path());
        model->OpenImportLog(model->GetModelFolder(true));
        imported = !nameFile.isEmpty() && model->ImportBasicFiles(nameFile, model->importLog())
                   && model->ImportPackageFiles(model->importLog());
        model->CloseImportLog();
    }

    bool build()
    {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        return model->BuildInputFiles();
    }

    BenchProject project;
    GeneratedModflowModel generated;
    QString nameFile;
    std::unique_ptr<ZModflowData> model;
    bool imported = false;
};

ImportedModel& importedModel()
{
    static ImportedModel* model = new ImportedModel;
    model->project.use();
    return *model;
}

// ---- The bare side ----

quint32 be32(const unsigned char* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

double be64(const unsigned char* p)
{
    quint64 bits = 0;
    for (int b = 0; b < 8; ++b)
        bits = bits << 8 | p[b];
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The stored rows read with sqlite3 and inflated with zlib.
class BareRows
{
public:
    explicit BareRows(const QString& projectPath)
    {
        sqlite3_open_v2(projectPath.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(m_db,
                           "SELECT Data FROM ModelData WHERE ModelID = 'bench' AND Name = ? AND Layer = ? "
                           "AND Period = ? AND Species = -1",
                           -1, &m_select, nullptr);
    }
    ~BareRows()
    {
        sqlite3_finalize(m_select);
        sqlite3_close(m_db);
    }
    // The row's uncompressed bytes; false without it.
    bool read(const char* name, int layer, int period, std::vector<unsigned char>& out)
    {
        sqlite3_bind_text(m_select, 1, name, -1, SQLITE_STATIC);
        sqlite3_bind_int(m_select, 2, layer);
        sqlite3_bind_int(m_select, 3, period);
        bool read = false;
        if (sqlite3_step(m_select) == SQLITE_ROW) {
            const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(m_select, 0));
            const int length = sqlite3_column_bytes(m_select, 0);
            read = bareInflateStored(blob, size_t(length), out);
        }
        sqlite3_reset(m_select);
        return read;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
};

struct BareWriter
{
    BareWriter(const QString& projectPath, int columns, int rows) : rows(projectPath), ncol(columns), nrow(rows) {}

    // One array: CONSTANT when every value is the same, else 20 values a line and a line end
    // at the end of each grid row.
    bool array(BareText& out, const char* name, int layer, int period, bool integers)
    {
        if (!rows.read(name, layer, period, bytes) || bytes.size() < 4 || be32(bytes.data()) != quint32(ncol * nrow)
            || bytes.size() < 4 + 8 * size_t(ncol) * nrow)
            return false;
        const unsigned char* v = bytes.data() + 4;
        const int count = ncol * nrow;
        auto value = [&](int i) { return be64(v + 8 * size_t(i)); };
        bool constant = true;
        for (int i = 1; i < count && constant; ++i)
            constant = integers ? std::trunc(value(i)) == std::trunc(value(0)) : value(i) == value(0);
        if (constant) {
            out.text("CONSTANT ");
            integers ? out.integer((long long)value(0)) : out.realFromShortest(value(0));
            out.text("\r\n");
            return true;
        }
        out.text("INTERNAL 1 (FREE) -1 -- array\r\n");
        for (int r = 0; r < nrow; ++r)
            for (int c = 0; c < ncol; ++c) {
                const double x = value(r * ncol + c);
                integers ? out.integer((long long)x) : out.realFromShortest(x);
                if ((c + 1) % 20 == 0 || c + 1 == ncol)
                    out.text("\r\n");
            }
        return true;
    }

    // The stored wells or river cells of a period: the chunk's count, then per cell its data
    // version, two strings, the place (five integers), the numbers and the concentration lists.
    bool listCells(BareText& out, const char* name, int period, bool rivers)
    {
        if (!rows.read(name, -1, period, bytes) || bytes.size() < 4)
            return false;
        const unsigned char* p = bytes.data();
        const unsigned char* end = p + bytes.size();
        const quint32 count = be32(p);
        p += 4;
        auto skipString = [&] {
            if (end - p < 4)
                return false;
            const quint32 n = be32(p);
            p += 4;
            if (n == 0xFFFFFFFFu)
                return true;
            if (quint32(end - p) < n)
                return false;
            p += n;
            return true;
        };
        auto skipList = [&] {
            if (end - p < 4)
                return false;
            const size_t n = be32(p);
            p += 4;
            if (size_t(end - p) < 8 * n)
                return false;
            p += 8 * n;
            return true;
        };
        const size_t numbers = 5 * 4 + (rivers ? 6 * 8 : 2 * 8) + 4;
        for (quint32 i = 0; i < count; ++i) {
            if (end - p < 8)
                return false;
            const double version = be64(p);
            p += 8;
            if (!skipString() || !skipString() || size_t(end - p) < numbers)
                return false;
            const int layer = int(be32(p)), column = int(be32(p + 4)), row = int(be32(p + 8)), index3D = int(be32(p + 16));
            out.integer(layer + 1);
            out.integer(row + 1);
            out.integer(column + 1);
            if (rivers) {
                out.realFromShortest(be64(p + 20));  // stage
                out.realFromShortest(be64(p + 36));  // conductance
                out.realFromShortest(be64(p + 28));  // bottom
            } else {
                out.realFromShortest(be64(p + 20));  // rate
                out.integer(index3D);
            }
            out.text("\r\n");
            p += numbers;
            if (!skipList() || (version >= 3.0 && !skipList()))
                return false;
        }
        return true;
    }

    bool write(const QString& folder, const GeneratedModflowModel& g)
    {
        bool ok = true;
        {
            BareText dis(folder + "/bare.dis");
            ok = array(dis, "MDT_CELLTOP", 0, -1, false) && ok;
            for (int k = 0; k < g.layers; ++k)
                ok = array(dis, "MDT_CELLBOTTOM", k, -1, false) && ok;
            ok = dis.close() && ok;
        }
        {
            BareText bas(folder + "/bare.bas6");
            for (int k = 0; k < g.layers; ++k)
                ok = array(bas, "MDT_IBOUND", k, -1, true) && ok;
            for (int k = 0; k < g.layers; ++k)
                ok = array(bas, "MDT_STARTINGHEAD", k, -1, false) && ok;
            ok = bas.close() && ok;
        }
        {
            BareText lpf(folder + "/bare.lpf");
            for (int k = 0; k < g.layers; ++k)
                for (const char* name : {"MDT_HK", "MDT_VK", "MDT_SS"})
                    ok = array(lpf, name, k, -1, false) && ok;
            ok = lpf.close() && ok;
        }
        {
            BareText rch(folder + "/bare.rch");
            for (int p : {0, g.periods - 1})
                ok = array(rch, "MDT_RCH_RECH", -1, p, false) && ok;
            ok = rch.close() && ok;
        }
        for (const bool rivers : {false, true}) {
            BareText list(folder + (rivers ? "/bare.riv" : "/bare.wel"));
            for (int p = 0; p < g.periods; ++p)
                ok = listCells(list, rivers ? "MDT_RIV_CELLSBIN_0" : "MDT_WEL_CELLSBIN_0", p, rivers) && ok;
            ok = list.close() && ok;
        }
        return ok;
    }

    BareRows rows;
    int ncol, nrow;
    std::vector<unsigned char> bytes;
};

const char* const kComparedFiles[] = {"dis", "bas6", "lpf", "rch", "wel", "riv"};

void ModelInputFilesAgainstBareWriter(benchmark::State& state)
{
    ImportedModel& m = importedModel();
    if (!m.imported) {
        state.SkipWithError("the generated model did not import");
        return;
    }
    const QString folder = m.model->GetModelFolder(false);
    BareWriter bare(m.project.path, m.generated.columns, m.generated.rows);
    bool built = true, bareWritten = true;
    if (!m.build() || !bare.write(folder, m.generated)) {
        state.SkipWithError("a side did not write its files");
        return;
    }
    for (const char* type : kComparedFiles)
        if (!sameValues(folder + "/modflow." + type, folder + "/bare." + type)) {
            state.SkipWithError(("the sides wrote different values in " + std::string(type)).c_str());
            if (!qEnvironmentVariable("GV_KEEP_WRITTEN").isEmpty())
                QFile::copy(folder + "/bare." + type, qEnvironmentVariable("GV_KEEP_WRITTEN") + "/bare." + type);
            return;
        }
    paired_timing::run(
        state, [&] { built = m.build() && built; }, [&] { bareWritten = bare.write(folder, m.generated) && bareWritten; });
    if (!built || !bareWritten)
        state.SkipWithError("a side did not write its files");
    const QString keep = qEnvironmentVariable("GV_KEEP_WRITTEN");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        const QDir written(folder);
        for (const QString& name : written.entryList(QDir::Files))
            QFile::copy(written.filePath(name), keep + "/" + name);
    }
}
BENCHMARK(ModelInputFilesAgainstBareWriter)->Unit(benchmark::kMillisecond)->Iterations(2);

// One engine run of the request (spawned by EngineProcess), waited for in an event loop; true
// when it ended normally.
bool runToTheEnd(const EngineProcess::Request& request)
{
    EngineProcess process;
    QEventLoop loop;
    QObject::connect(&process, &EngineProcess::finished, &loop, &QEventLoop::quit);
    if (!process.start(request))
        return false;
    loop.exec();
    return process.outcome() == EngineProcess::Outcome::Normal;
}

// The model's MODFLOW run started as the program starts it (the request of a run, the name
// file answered on standard input).
bool runAsTheProgramDoes(const ZModflowData& model, const QString& engine)
{
    return runToTheEnd(ModflowRunSteps::modflowRequest(model.GetModelFolder(true), model.projectFolderPath(), engine, 0));
}

// MODFLOW's run of a model's own files in their folder, its name file answered on standard input
// as the program answers it for its own.
bool runOriginal(const QString& folder, const QString& nameFile, const QString& engine)
{
    EngineProcess::Request request;
    request.program = engine;
    request.workingFolder = folder;
    request.standardInput = nameFile.toLatin1() + "\r\n";
    request.successTexts = QStringList{QLatin1String(ModflowRunSteps::kNormalTermination)};
    request.files = EngineProcess::nameFileNames(folder, nameFile);
    return runToTheEnd(request);
}

// The CPU time of the finished child processes so far (user and system), in seconds.
double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// The system clock's time, as file times give it.
timespec realTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// The bytes of the files of a folder changed since `since`: what a run wrote there.
double bytesWrittenSince(const QString& folder, const timespec& since)
{
    double bytes = 0.0;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        struct stat file{};
        if (::stat(QFile::encodeName(folder + "/" + name).constData(), &file) != 0)
            continue;
        if (file.st_mtim.tv_sec > since.tv_sec || (file.st_mtim.tv_sec == since.tv_sec && file.st_mtim.tv_nsec >= since.tv_nsec))
            bytes += double(file.st_size);
    }
    return bytes;
}

// MODFLOW-2005 of GV_ENGINE_DIR, once the imported model is built; empty (the benchmark skipped
// with the reason) without the engine or when the model did not import or build.
QString engineForTheImportedModel(benchmark::State& state)
{
    const QString engineDir = qEnvironmentVariable("GV_ENGINE_DIR");
    const QString engine = engineDir + "/mf2005";
    if (engineDir.isEmpty() || !QFileInfo(engine).isExecutable()) {
        state.SkipWithError("no mf2005 in GV_ENGINE_DIR");
        return QString();
    }
    ImportedModel& m = importedModel();
    if (!m.imported || !m.build()) {
        state.SkipWithError("the generated model did not import or build");
        return QString();
    }
    return engine;
}

// MODFLOW-2005's run of the written model (from GV_ENGINE_DIR; skipped without it) against the
// writing of its input files: the writing's share of the run, in CPU time (the engine's as a
// child process) and in wall time. One run: the engine takes seconds.
void ModelInputFilesAgainstEngineRun(benchmark::State& state)
{
    const QString engine = engineForTheImportedModel(state);
    if (engine.isEmpty())
        return;
    ImportedModel& m = importedModel();
    paired_timing::Spent writing, run;
    double engineCpu = 0.0;
    bool normal = true;
    for (auto _ : state) {
        writing = paired_timing::measure([&] { normal = m.build() && normal; });
        const double before = childCpuSeconds();
        run = paired_timing::measure([&] { normal = runAsTheProgramDoes(*m.model, engine) && normal; });
        engineCpu = childCpuSeconds() - before;
    }
    if (!normal)
        state.SkipWithError("the build failed or the engine did not end normally");
    state.counters["write_cpu_ms"] = 1e3 * writing.cpu;
    state.counters["write_wall_ms"] = 1e3 * writing.wall;
    state.counters["engine_cpu_ms"] = 1e3 * engineCpu;
    state.counters["engine_wall_ms"] = 1e3 * run.wall;
    state.counters["cpu_share"] = engineCpu > 0.0 ? writing.cpu / engineCpu : 0.0;
    state.counters["wall_share"] = run.wall > 0.0 ? writing.wall / run.wall : 0.0;
}
BENCHMARK(ModelInputFilesAgainstEngineRun)->Unit(benchmark::kMillisecond)->Iterations(1);

// MODFLOW-2005's run of the files the program wrote for the imported model against its run of
// the model's own files (the same engine, started the same way): what the written files ask the
// engine to do beyond the original's requests. Both runs must save the same heads. One pair per
// repetition, the order swapped from one repetition to the next; CPU time of the engine (a child
// process) and the bytes each run wrote.
void ModelInputFilesEngineRunAgainstOriginal(benchmark::State& state)
{
    const QString engine = engineForTheImportedModel(state);
    if (engine.isEmpty())
        return;
    ImportedModel& m = importedModel();
    const QString ours = m.model->GetModelFolder(false), original = QFileInfo(m.nameFile).absolutePath();
    static bool programFirst = true;
    paired_timing::Spent program, bare;
    double programCpu = 0.0, bareCpu = 0.0, programBytes = 0.0, bareBytes = 0.0;
    bool normal = true;
    const auto timed = [&](double& cpu, double& bytes, const QString& folder, const auto& runIt) {
        const timespec since = realTime();
        const double before = childCpuSeconds();
        const paired_timing::Spent spent = paired_timing::measure([&] { normal = runIt() && normal; });
        cpu = childCpuSeconds() - before;
        bytes = bytesWrittenSince(folder, since);
        return spent;
    };
    const auto programRun = [&] {
        program = timed(programCpu, programBytes, ours, [&] { return runAsTheProgramDoes(*m.model, engine); });
    };
    const auto bareRun = [&] {
        bare = timed(bareCpu, bareBytes, original, [&] { return runOriginal(original, "model.nam", engine); });
    };
    for (auto _ : state) {
        if (programFirst) {
            programRun();
            bareRun();
        } else {
            bareRun();
            programRun();
        }
        programFirst = !programFirst;
    }
    if (!normal) {
        state.SkipWithError("an engine run did not end normally");
        return;
    }
    const QString heads = testsupport::compareHeadFiles(original + "/model.hds", ours + "/" + m.model->results().headFileName, 1e-6, 1e-5);
    if (!heads.isEmpty()) {
        state.SkipWithError(("the runs saved different heads: " + heads).toStdString().c_str());
        return;
    }
    state.counters["program_cpu_ms"] = 1e3 * programCpu;
    state.counters["bare_cpu_ms"] = 1e3 * bareCpu;
    state.counters["program_wall_ms"] = 1e3 * program.wall;
    state.counters["bare_wall_ms"] = 1e3 * bare.wall;
    state.counters["cpu_ratio"] = bareCpu > 0.0 ? programCpu / bareCpu : 0.0;
    state.counters["wall_ratio"] = bare.wall > 0.0 ? program.wall / bare.wall : 0.0;
    state.counters["program_written_mb"] = programBytes / 1e6;
    state.counters["bare_written_mb"] = bareBytes / 1e6;
}
BENCHMARK(ModelInputFilesEngineRunAgainstOriginal)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- A small model's round trip ----

// Every budget entry the expected listing prints, with the same value in the actual one (which
// may print budgets at more steps); empty when so, else the first difference. `compared`: the
// expected entries.
QString budgetsHeldIn(const QString& expectedListing, const QString& actualListing, int& compared)
{
    const QVector<testsupport::BudgetEntry> expected = testsupport::listingBudgets(expectedListing);
    compared = expected.size();
    if (expected.isEmpty())
        return "no budget in " + expectedListing;
    QMap<QString, double> actual;
    for (const testsupport::BudgetEntry& entry : testsupport::listingBudgets(actualListing))
        actual.insert(entry.label, entry.value);
    for (const testsupport::BudgetEntry& entry : expected) {
        if (!actual.contains(entry.label))
            return "no " + entry.label;
        const QString difference = testsupport::compareBudgets({entry}, {{entry.label, actual.value(entry.label)}});
        if (!difference.isEmpty())
            return difference;
    }
    return {};
}

// A copy of the original model's files in `folder` whose output control is the one the program
// wrote for it (`written`): the original's run of the heads the program's run saves, on the
// program's units, into "reference.hds".
bool writeReferenceCopy(const QString& source, const QString& nameFile, const QString& written, const QString& folder)
{
    QDir().mkpath(folder);
    for (const QString& name : QDir(source).entryList(QDir::Files))
        QFile::copy(source + "/" + name, folder + "/" + name);
    QFile::copy(written + "/modflow.oc", folder + "/reference.oc");
    QFile in(source + "/" + nameFile);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QByteArray lines;
    for (const QByteArray& line : in.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        lines += fields.value(0).toUpper() == "OC" ? "OC " + fields.value(1) + " reference.oc" : line;
        lines += '\n';
    }
    lines += "DATA(BINARY) 509 reference.hds\nDATA(BINARY) 510 reference.ddn\n";
    QFile out(folder + "/" + nameFile);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(lines) == lines.size();
}

// The import's and the build's time a round trip (ms, CPU and wall), over the timed iterations
// alone: the last state.iterations() round trips of each list.
void reportHalves(benchmark::State& state, const std::vector<paired_timing::Spent>& imports,
                  const std::vector<paired_timing::Spent>& builds)
{
    const auto report = [&](const char* name, const std::vector<paired_timing::Spent>& spent) {
        const size_t timed = std::min(spent.size(), size_t(state.iterations()));
        paired_timing::Spent total;
        for (size_t i = spent.size() - timed; i < spent.size(); ++i) {
            total.cpu += spent[i].cpu;
            total.wall += spent[i].wall;
        }
        const double n = timed > 0 ? double(timed) : 1.0;
        state.counters[std::string(name) + "_cpu_ms"] = 1e3 * total.cpu / n;
        state.counters[std::string(name) + "_wall_ms"] = 1e3 * total.wall / n;
    };
    report("import", imports);
    report("build", builds);
}

// A fixture model of GV_FIXTURES (mf2005/<name>) imported into a new model and written again,
// each iteration a model of its own in the one project, against MODFLOW-2005's run of the
// model's own files (with GV_ENGINE_DIR; the target: the round trip within 5 times the run). Before
// the timing the written files are run once and must give the original's outputs: every budget
// its listing prints, and the heads the original saves under the output control the program wrote.
// The engine is started as the program starts it; scripts/bench runs each fixture's case in a
// fresh bench process, with no other case's fixtures in memory.
void SmallModelImportAndWrite(benchmark::State& state, const char* fixture)
{
    const QString source = qEnvironmentVariable("GV_FIXTURES") + "/mf2005/" + fixture;
    if (!QFileInfo(source).isDir()) {
        state.SkipWithError("no GV_FIXTURES with the model");
        return;
    }
    silenceBenchMessages();
    registerBasicPackageFactories();
    BenchProject project;
    const QString original = project.folder.filePath("source");
    QDir().mkpath(original);
    for (const QString& name : QDir(source).entryList(QDir::Files))
        QFile::copy(source + "/" + name, original + "/" + name);
    const QStringList names = QDir(original).entryList({"*.nam"}, QDir::Files);
    if (names.size() != 1) {
        state.SkipWithError("the fixture has no single name file");
        return;
    }
    const QString nameFile = original + "/" + names.first();
    // The models stay to the end: their stored rows are dropped when they go, outside the timing.
    std::vector<std::unique_ptr<ZModflowData>> models;
    QString written;
    // Each round trip's two halves, so that the counters can say where its time goes.
    std::vector<paired_timing::Spent> imports, builds;
    auto roundTrip = [&] {
        models.push_back(std::make_unique<ZModflowData>());
        ZModflowData& model = *models.back();
        model.m_id = QStringLiteral("small%1").arg(models.size());
        model.setProjectFolder(project.folder.path());
        bool imported = false;
        imports.push_back(paired_timing::measure([&] {
            model.OpenImportLog(model.GetModelFolder(true));
            imported = model.ImportBasicFiles(nameFile, model.importLog())
                       && model.ImportPackageFiles(model.importLog());
            model.CloseImportLog();
        }));
        for (ZModflowPackage* package : model.packageSet().packages)
            package->setRebuildWanted(true);
        bool built = false;
        builds.push_back(paired_timing::measure([&] { built = imported && model.BuildInputFiles(); }));
        written = built ? model.GetModelFolder(false) : QString();
    };
    const QString engineDir = qEnvironmentVariable("GV_ENGINE_DIR");
    const QString engine = engineDir + "/mf2005";
    const bool withEngine = !engineDir.isEmpty() && QFileInfo(engine).isExecutable();
    bool normal = true;
    auto originalRun = [&] { normal = runOriginal(original, names.first(), engine) && normal; };
    roundTrip();
    if (written.isEmpty()) {
        state.SkipWithError("the fixture did not import and write");
        return;
    }
    if (withEngine) {
        const QString reference = project.folder.filePath("reference");
        if (!runAsTheProgramDoes(*models.back(), engine) || !runOriginal(original, names.first(), engine)
            || !writeReferenceCopy(original, names.first(), written, reference)
            || !runOriginal(reference, names.first(), engine)) {
            state.SkipWithError("a run of the written files, of the original's or of its reference copy failed");
            return;
        }
        const QString listing = testsupport::nameFileEntries(nameFile).value("LIST").value(0);
        int budgetEntries = 0;
        const QString budgets = budgetsHeldIn(original + "/" + listing, written + "/modflow.list", budgetEntries);
        const QString heads = testsupport::compareHeadFiles(reference + "/reference.hds", written + "/modflow.head", 1e-5, 1e-4);
        if (!budgets.isEmpty() || !heads.isEmpty()) {
            state.SkipWithError(("the written files give other outputs: " + budgets + " " + heads).toStdString().c_str());
            return;
        }
        paired_timing::run(state, roundTrip, originalRun);
        reportHalves(state, imports, builds);
        state.counters["budget_entries_compared"] = budgetEntries;
        state.counters["head_values_compared"] = testsupport::headFileValues(reference + "/reference.hds").size();
    } else {
        for (auto _ : state)
            roundTrip();
        reportHalves(state, imports, builds);
    }
    if (written.isEmpty() || !normal)
        state.SkipWithError("a round trip or an engine run failed");
}
BENCHMARK_CAPTURE(SmallModelImportAndWrite, twrip, "twrip")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(SmallModelImportAndWrite, bcf2ss, "bcf2ss")->Unit(benchmark::kMillisecond)->Iterations(10);

// The fixture's round trip (import, then the input files written) into a new model of `project`,
// timed from the import's start to the build's end; the model is appended to `models` and left
// there (its rows are dropped when it goes, outside the timing). Empty written folder: it failed.
struct ProjectRoundTrip
{
    paired_timing::Spent spent;
    QString written;
};

ProjectRoundTrip roundTripInto(const BenchProject& project, const QString& nameFile,
                               std::vector<std::unique_ptr<ZModflowData>>& models, const QString& idPrefix)
{
    project.use();
    models.push_back(std::make_unique<ZModflowData>());
    ZModflowData& model = *models.back();
    model.m_id = idPrefix + QString::number(models.size());
    model.setProjectFolder(QFileInfo(project.path).absolutePath());
    ProjectRoundTrip trip;
    bool done = false;
    trip.spent = paired_timing::measure([&] {
        model.OpenImportLog(model.GetModelFolder(true));
        done = model.ImportBasicFiles(nameFile, model.importLog()) && model.ImportPackageFiles(model.importLog());
        model.CloseImportLog();
        for (ZModflowPackage* package : model.packageSet().packages)
            package->setRebuildWanted(true);
        done = done && model.BuildInputFiles();
    });
    if (done)
        trip.written = model.GetModelFolder(false);
    return trip;
}

// Whether two folders hold the same files, byte for byte.
bool sameFolderFiles(const QString& one, const QString& other)
{
    const QStringList names = QDir(one).entryList(QDir::Files, QDir::Name);
    if (names.isEmpty() || names != QDir(other).entryList(QDir::Files, QDir::Name))
        return false;
    for (const QString& name : names) {
        QFile a(one + "/" + name), b(other + "/" + name);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
            return false;
    }
    return true;
}

// The fixture mf2005/twrip's round trip (import and write, as SmallModelImportAndWrite's) in a
// project that already holds 199 models of it (program side) against the same round trip in a
// project of its own, made anew for each iteration outside the timing (the baseline): what the
// other models of a project add to one model's work. Both sides must write the same files.
void SmallModelRoundTripInLargeProject(benchmark::State& state)
{
    const QString source = qEnvironmentVariable("GV_FIXTURES") + "/mf2005/twrip";
    if (!QFileInfo(source).isDir()) {
        state.SkipWithError("no GV_FIXTURES with the model");
        return;
    }
    silenceBenchMessages();
    registerBasicPackageFactories();
    const int modelsBefore = int(state.range(0)) - 1;
    QTemporaryDir sourceFolder;
    const QString nameFile = sourceFolder.filePath("twrip.nam");
    for (const QString& name : QDir(source).entryList(QDir::Files))
        QFile::copy(source + "/" + name, sourceFolder.filePath(name));
    if (!QFileInfo(nameFile).isFile()) {
        state.SkipWithError("the fixture has no twrip.nam");
        return;
    }
    // Declared before the models, so that the models go (and drop their rows) while it stands.
    BenchProject large;
    std::vector<std::unique_ptr<ZModflowData>> largeModels;
    for (int i = 0; i < modelsBefore; ++i) {
        if (roundTripInto(large, nameFile, largeModels, "filled").written.isEmpty()) {
            state.SkipWithError("the fixture did not import and write");
            return;
        }
    }
    auto alone = [&] {
        BenchProject small;
        std::vector<std::unique_ptr<ZModflowData>> smallModels;
        return roundTripInto(small, nameFile, smallModels, "small");
    };
    {
        // The check: the same files from a project of its own and from the large project.
        BenchProject small;
        std::vector<std::unique_ptr<ZModflowData>> smallModels;
        const QString ownFiles = roundTripInto(small, nameFile, smallModels, "small").written;
        const QString largeFiles = roundTripInto(large, nameFile, largeModels, "small").written;
        if (ownFiles.isEmpty() || largeFiles.isEmpty() || !sameFolderFiles(ownFiles, largeFiles)) {
            state.SkipWithError("the round trips in the two projects wrote other files");
            return;
        }
    }
    paired_timing::Spent programTotal, bareTotal;
    bool programFirst = true;
    bool ok = true;
    for (auto _ : state) {
        ProjectRoundTrip inLarge, inOwn;
        if (programFirst) {
            inLarge = roundTripInto(large, nameFile, largeModels, "timed");
            inOwn = alone();
        } else {
            inOwn = alone();
            inLarge = roundTripInto(large, nameFile, largeModels, "timed");
        }
        programFirst = !programFirst;
        ok = ok && !inLarge.written.isEmpty() && !inOwn.written.isEmpty();
        programTotal.cpu += inLarge.spent.cpu;
        programTotal.wall += inLarge.spent.wall;
        bareTotal.cpu += inOwn.spent.cpu;
        bareTotal.wall += inOwn.spent.wall;
    }
    paired_timing::report(state, programTotal, bareTotal);
    state.counters["models_in_project"] = double(largeModels.size());
    if (!ok)
        state.SkipWithError("a round trip failed");
    large.use();
}
BENCHMARK(SmallModelRoundTripInLargeProject)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
