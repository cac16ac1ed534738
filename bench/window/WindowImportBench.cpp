// Importing the generated model of 1000 x 1000 x 3 cells (support/GeneratedModflowModel.h) through
// the main window, as File > Import Model does it (the set-up dialog reading the name file, the
// model item with its packages, grid and map drawn), against the library's import of the same
// files into a model of its own (basic files, then package files). Both sides read and store the
// same arrays; the window's import also draws the model on the map. Each side's project is made
// anew before it is timed, the two sides take turns at going first, and a side's CPU time is the
// bench process's and the X server's over it (the window draws through the X server, which runs
// in a process of its own; its share is also given alone). Before they are timed, one import of
// each must leave the same stored rows.
#include "support/NameFileModelSetup.h"
#include "support/GeneratedModflowModel.h"
#include "support/PairedTiming.h"

#include "gui/shell/FileMenu.h"
#include "gui/shell/FileMenuPrompts.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "gui/shell/Shell.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "core/interaction/UserInteraction.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zlib.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Every file prompt answers the name file, every question No; messages go nowhere.
struct NameFileAnswers : UserInteraction
{
    QString nameFile;
    void message(const QString&, Kind, const QString&) override {}
    Answer question(const QString&, int, Answer defaultAnswer, const QString&) override { return defaultAnswer; }
    QString openFileName(const QString&, const QString&) override { return nameFile; }
    void statusNote(const QString&) override {}
};

struct ProjectPrompts : FileMenuPrompts
{
    explicit ProjectPrompts(QString path) : path(std::move(path)) {}
    QMessageBox::StandardButton question(const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::No;
    }
    void message(const QString&) override {}
    void critical(const QString&) override {}
    QString openFileName(const QString&, const QString&, const QString&) override { return path; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return path; }
    QString path;
};

// The CPU time of the X server the window draws on: the process that listens on the display's
// socket, found through the socket's peer credentials. Unavailable (false) without a local display.
class XServerTime
{
public:
    XServerTime()
    {
        const char* display = std::getenv("DISPLAY");
        if (!display || display[0] != ':')
            return;
        const std::string path = "/tmp/.X11-unix/X" + std::string(display + 1).substr(0, std::string(display + 1).find('.'));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ucred peer{};
        socklen_t size = sizeof peer;
        if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0)
            m_known = clock_getcpuclockid(peer.pid, &m_clock) == 0 && seconds() >= 0.0;
        if (socket >= 0)
            ::close(socket);
    }
    bool known() const { return m_known; }
    // Its CPU seconds so far; -1 when unknown.
    double seconds() const
    {
        timespec t{};
        if (clock_gettime(m_clock, &t) != 0)
            return -1.0;
        return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
    }

private:
    clockid_t m_clock{};
    bool m_known = false;
};

// One stored row of a model: name, layer, period, species and type, then its bytes (its key and
// the model's are left out: each import makes its own).
using StoredRowName = std::tuple<std::string, int, int, int, std::string>;
using StoredRow = std::pair<StoredRowName, std::string>;

// The ModelData rows of one model of a project file, read with sqlite3 alone, in a fixed order.
std::vector<StoredRow> storedRows(const QString& projectPath, const QString& modelId)
{
    std::vector<StoredRow> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(projectPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db,
                              "SELECT Name, Layer, Period, Species, DataType, Data FROM ModelData WHERE ModelID = ? "
                              "ORDER BY Name, Layer, Period, Species",
                              -1, &select, nullptr)
               == SQLITE_OK) {
        const QByteArray id = modelId.toUtf8();
        sqlite3_bind_text(select, 1, id.constData(), -1, SQLITE_TRANSIENT);
        auto text = [&](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, column));
            return std::string(bytes ? bytes : "", size_t(sqlite3_column_bytes(select, column)));
        };
        while (sqlite3_step(select) == SQLITE_ROW)
            rows.emplace_back(StoredRowName{text(0), sqlite3_column_int(select, 1), sqlite3_column_int(select, 2),
                                            sqlite3_column_int(select, 3), text(4)},
                              text(5));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// A row's bytes inflated (a four-byte big-endian length, then the zlib stream); empty when they
// are not of that form.
std::string inflatedRow(const std::string& stored)
{
    if (stored.size() <= 4)
        return {};
    const auto* p = reinterpret_cast<const unsigned char*>(stored.data());
    uLongf size = uLongf(p[0]) << 24 | uLongf(p[1]) << 16 | uLongf(p[2]) << 8 | p[3];
    std::string out(size, '\0');
    if (uncompress(reinterpret_cast<Bytef*>(&out[0]), &size, p + 4, uLong(stored.size() - 4)) != Z_OK || size != out.size())
        return {};
    return out;
}

// A settings document without the values that two imports of the same files cannot share: each
// object's key (made at random) and the times taken from the clock.
std::string withoutImportOwnValues(std::string document)
{
    for (const char* attribute : {" m_id=\"", " ModifiedDateTime=\"", " m_currentDateTime=\"", " m_startDateTime=\"",
                                  " m_endDateTime=\"", " m_MT3DOutputTime=\""}) {
        const size_t length = std::strlen(attribute);
        for (size_t at = document.find(attribute); at != std::string::npos; at = document.find(attribute, at + length)) {
            const size_t end = document.find('"', at + length);
            if (end == std::string::npos)
                break;
            document.erase(at + length, end - at - length);
        }
    }
    return document;
}

bool sameStoredData(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    const std::string x = inflatedRow(a), y = inflatedRow(b);
    return x.compare(0, 5, "<?xml") == 0 && withoutImportOwnValues(x) == withoutImportOwnValues(y);
}

// Whether the window's import stored the model as the library's did: the same rows, arrays and
// lists byte for byte, settings documents but for the values of withoutImportOwnValues. The
// window's may hold one row more: the model's GSFLOW settings, made and stored when the window's
// GSFLOW menu first asks the active model for them.
bool sameModels(const std::vector<StoredRow>& window, const std::vector<StoredRow>& library)
{
    static const std::string kWindowOwn = "MDT_GSFLOW_BASICSETTINGSXML";
    auto w = window.begin();
    for (const StoredRow& row : library) {
        while (w != window.end() && w->first != row.first && std::get<0>(w->first) == kWindowOwn)
            ++w;
        if (w == window.end() || w->first != row.first || !sameStoredData(w->second, row.second))
            return false;
        ++w;
    }
    return std::all_of(w, window.end(), [](const StoredRow& row) { return std::get<0>(row.first) == kWindowOwn; });
}

struct ImportBench
{
    ImportBench()
    {
        const QString source = folder.filePath("source");
        QDir().mkpath(source);
        answers.nameFile = generated.write(source);
        UserInteraction::install(&answers);
        window = std::make_unique<Mainform>(shell);
        window->resize(900, 700);
        window->show();
        QCoreApplication::processEvents();
    }

    // A new saved project in the window (untimed); false when it cannot be made.
    bool newWindowProject()
    {
        window->fileMenu()->discardOrKeep(-1);
        window->loadDefaultConfiguration();
        const QString path = folder.filePath(QStringLiteral("window%1.gvproj").arg(++projects));
        window->fileMenu()->setPrompts(std::make_unique<ProjectPrompts>(path));
        return window->fileMenu()->fileSaveAs();
    }

    // File > Import Model with the set-up dialog accepted as it reads the name file, until the
    // map has drawn what the import left to draw.
    bool importThroughWindow()
    {
        auto* models = dynamic_cast<XModflowFolder*>(window->tocDock()->objectList()->folderOfType("Modflow Model"));
        if (!models)
            return false;
        XModflowItem* item = models->AddImportedModel(testsupport::acceptNameFileSetup);
        QCoreApplication::processEvents();
        if (!item || !item->model())
            return false;
        windowModel = {ZObjectData::environment().projectPath(), item->model()->m_id};
        return true;
    }

    // A new project of the library's own (untimed), made the data objects' project until
    // closeLibraryProject.
    void newLibraryProject()
    {
        windowEnvironment = ZObjectData::environment();
        const QString path = folder.filePath(QStringLiteral("library%1.gvproj").arg(++projects));
        { ZDatabase create(path); }
        ZObjectData::Environment environment;
        environment.projectPath = [path] { return path; };
        environment.coordinateSystemId = [] { return 1; };
        ZObjectData::setEnvironment(environment);
    }

    // The library's import of the same files into a model of that project, kept (with its rows)
    // until closeLibraryProject.
    bool importThroughLibrary()
    {
        library = std::make_unique<ZModflowData>();
        ZModflowData& model = *library;
        model.m_id = QStringLiteral("library%1").arg(projects);
        model.setProjectFolder(folder.path());
        model.OpenImportLog(model.GetModelFolder(true));
        const bool imported = model.ImportBasicFiles(answers.nameFile, model.importLog())
                              && model.ImportPackageFiles(model.importLog());
        model.CloseImportLog();
        libraryModel = {ZObjectData::environment().projectPath(), model.m_id};
        return imported;
    }

    // The library's model goes (its rows with it) and the window's project is the data objects'
    // again (untimed).
    void closeLibraryProject()
    {
        library.reset();
        ZObjectData::setEnvironment(windowEnvironment);
    }

    Shell shell;
    GAppData& appData = shell.data();
    QTemporaryDir folder;
    GeneratedModflowModel generated;
    NameFileAnswers answers;
    std::unique_ptr<Mainform> window;
    ZObjectData::Environment windowEnvironment;
    std::unique_ptr<ZModflowData> library;
    int projects = 0;
    // The project file and key of the model each side made last.
    std::pair<QString, QString> windowModel, libraryModel;
};

// The window's import and the library's, in turn first, each into a new project made untimed;
// the CPU time of each side is the bench process's and the X server's over it.
void BM_WindowImportAgainstLibraryImport(benchmark::State& state)
{
    ImportBench bench;
    if (bench.answers.nameFile.isEmpty()) {
        state.SkipWithError("the generated model could not be written");
        return;
    }
    const XServerTime xServer;
    paired_timing::Spent window, library;
    double windowXServer = 0.0, libraryXServer = 0.0;
    bool ok = true;
    int frames = 0;
    // Each side's time in its project made just before; the X server's time added to the side's.
    auto timed = [&](bool throughWindow, paired_timing::Spent& total, double& xServerTotal) {
        if (throughWindow)
            ok = ok && bench.newWindowProject();
        else
            bench.newLibraryProject();
        const int framesBefore = bench.window->canvas()->framesDrawn();
        const double xBefore = xServer.known() ? xServer.seconds() : 0.0;
        const paired_timing::Spent spent = paired_timing::measure([&] {
            ok = (throughWindow ? bench.importThroughWindow() : bench.importThroughLibrary()) && ok;
        });
        const double x = xServer.known() ? xServer.seconds() - xBefore : 0.0;
        if (!throughWindow)
            bench.closeLibraryProject();
        frames += throughWindow ? bench.window->canvas()->framesDrawn() - framesBefore : 0;
        total.cpu += spent.cpu + x;
        total.wall += spent.wall;
        xServerTotal += x;
    };
    // An untimed round of each: both must import, and the two models must be stored alike.
    ok = bench.newWindowProject() && bench.importThroughWindow();
    bench.newLibraryProject();
    ok = bench.importThroughLibrary() && ok;
    const std::vector<StoredRow> windowRows = storedRows(bench.windowModel.first, bench.windowModel.second);
    const bool sameRows = !windowRows.empty() && sameModels(windowRows, storedRows(bench.libraryModel.first, bench.libraryModel.second));
    bench.closeLibraryProject();
    if (!ok || !sameRows) {
        state.SkipWithError(ok ? "the window's import and the library's stored different rows"
                               : "the generated model did not import through the window or the library");
        return;
    }
    bool windowFirst = true;
    for (auto _ : state) {
        if (windowFirst) {
            timed(true, window, windowXServer);
            timed(false, library, libraryXServer);
        } else {
            timed(false, library, libraryXServer);
            timed(true, window, windowXServer);
        }
        windowFirst = !windowFirst;
    }
    if (!ok) {
        state.SkipWithError("an import failed");
        return;
    }
    paired_timing::report(state, window, library);
    const double n = double(state.iterations());
    state.counters["frames_per_import"] = frames / n;
    state.counters["stored_rows"] = double(windowRows.size());
    if (xServer.known()) {
        state.counters["program_xserver_cpu_ms"] = 1e3 * windowXServer / n;
        state.counters["bare_xserver_cpu_ms"] = 1e3 * libraryXServer / n;
    }
}
BENCHMARK(BM_WindowImportAgainstLibraryImport)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
