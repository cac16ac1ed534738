// Importing the generated model of 1000 x 1000 x 3 cells (support/GeneratedModflowModel.h) through
// the main window, as File > Import Model does it (the set-up dialog reading the name file, the
// model item with its packages, grid and map drawn), against the library's import of the same
// files into a model of its own (basic files, then package files). Both sides read and store the
// same arrays; the window's import also draws the model on the map. Each side's project is made
// anew before it is timed.
#include "support/NameFileModelSetup.h"
#include "support/GeneratedModflowModel.h"
#include "support/PairedTiming.h"

#include "shell/FileMenu.h"
#include "shell/FileMenuPrompts.h"
#include "app/GAppData.h"
#include "shell/Mainform.h"
#include "app/ZDatabase.h"
#include "app/ZObjectData.h"
#include "common/UserInteraction.h"
#include "common/XCanvas3D.h"
#include "model/XModflowFolder.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "tree/XObjectDockWindow.h"
#include "tree/XObjectList.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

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

struct ImportBench
{
    ImportBench()
    {
        const QString source = folder.filePath("source");
        QDir().mkpath(source);
        answers.nameFile = generated.write(source);
        UserInteraction::install(&answers);
        window = std::make_unique<Mainform>();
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
        return item != nullptr;
    }

    // A new project of the library's own (untimed), made the data objects' project until
    // restoreWindowProject.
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

    // The library's import of the same files into a model of that project.
    bool importThroughLibrary()
    {
        ZModflowData model;
        model.m_id = QStringLiteral("library%1").arg(projects);
        model.projectFolder = folder.path();
        model.OpenImportLog(model.GetModelFolder(true));
        const bool imported = model.ImportBasicFiles(answers.nameFile, model.importLog.get())
                              && model.ImportPackageFiles(model.importLog.get());
        model.CloseImportLog();
        return imported;
    }

    void restoreWindowProject() { ZObjectData::setEnvironment(windowEnvironment); }

    GAppData appData;
    QTemporaryDir folder;
    GeneratedModflowModel generated;
    NameFileAnswers answers;
    std::unique_ptr<Mainform> window;
    ZObjectData::Environment windowEnvironment;
    int projects = 0;
};

void BM_WindowImportAgainstLibraryImport(benchmark::State& state)
{
    ImportBench bench;
    if (bench.answers.nameFile.isEmpty() || !bench.newWindowProject() || !bench.importThroughWindow()) {
        state.SkipWithError("the generated model did not import through the window");
        return;
    }
    paired_timing::Spent window, library;
    bool ok = true;
    int frames = 0;
    for (auto _ : state) {
        ok = ok && bench.newWindowProject();
        const int framesBefore = bench.window->canvas()->framesDrawn();
        const paired_timing::Spent w = paired_timing::measure([&] { ok = ok && bench.importThroughWindow(); });
        frames += bench.window->canvas()->framesDrawn() - framesBefore;
        bench.newLibraryProject();
        const paired_timing::Spent l = paired_timing::measure([&] { ok = ok && bench.importThroughLibrary(); });
        bench.restoreWindowProject();
        window.cpu += w.cpu;
        window.wall += w.wall;
        library.cpu += l.cpu;
        library.wall += l.wall;
    }
    if (!ok) {
        state.SkipWithError("an import failed");
        return;
    }
    paired_timing::report(state, window, library);
    const double n = double(state.iterations());
    state.counters["frames_per_import"] = frames / n;
}
BENCHMARK(BM_WindowImportAgainstLibraryImport)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
