// A program that the session ends (SIGTERM at logout or shutdown) or a terminal ends (SIGINT,
// SIGHUP) ends as a closed window does: asked to save where the project changed, its lock and
// its store copy gone, and out of its event loop with exit code 0.
#include "support/FixedFilePrompts.h"
#include "gui/shell/Shell.h"
#include "support/ProjectBesideVictim.h"
#include "support/TestSupport.h"
#include "gui/app/GAppData.h"
#include "core/project/ProjectFileInspection.h"
#include "core/project/ZProjectFile.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/PestAgents.h"
#include "core/runs/PestRunSteps.h"
#include "support/FolderProcesses.h"
#include "gui/shell/FileMenu.h"
#include "gui/shell/Mainform.h"
#include "gui/shell/Startup.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZProjectLock.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "platform/TerminationSignals.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

bool waitFor(const std::function<bool()>& condition, int limitMs = 60000)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(20);
    return condition();
}

QStringList storeCopies(const QString& folder)
{
    return QDir(folder).entryList({"*.Store.*"}, QDir::Files | QDir::Hidden);
}

// The main window shown with its default configuration, every question of its File menu
// answered with `answer` and every file dialog with `path`.
AnsweringPrompts* showAnswering(Mainform& window, const QString& path, QMessageBox::StandardButton answer)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.loadDefaultConfiguration();
    auto owned = std::make_unique<AnsweringPrompts>(path, answer);
    AnsweringPrompts* prompts = owned.get();
    window.fileMenu()->setPrompts(std::move(owned));
    return prompts;
}

// The main window with a saved project that changed since, its question answered so.
TEST(TerminationSignalEnd, TheSignalClosesTheWindowAsAPersonDoesAndTheAnswerCounts)
{
    const struct {
        const char* what;
        QMessageBox::StandardButton answer;
        bool ends;
    } cases[] = {
        {"not saved", QMessageBox::No, true},
        {"the close cancelled", QMessageBox::Cancel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("site.gvproj");
        Shell shell;
        GAppData& appData = shell.data();
        Mainform window(shell);
        AnsweringPrompts* prompts = showAnswering(window, path, c.answer);
        ASSERT_TRUE(window.fileMenu()->fileSaveAs()) << prompts->messages.join("|").toStdString();
        ASSERT_TRUE(QFileInfo::exists(ZProjectLock::lockPath(path)));
        ASSERT_EQ(storeCopies(dir.path()).size(), 1);
        appData.session().markChanged();
        int ended = 0;
        TerminationSignals handlers;
        ASSERT_TRUE(handlers.isInstalled());
        // A signal before the window runs waits for it.
        ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
        QTest::qWait(100);
        EXPECT_TRUE(prompts->questions.isEmpty());
        EXPECT_TRUE(window.isVisible());
        Startup::endOnTerminationSignals(handlers, window, [&] { ++ended; });
        // The question is asked within the close, which has ended once it is seen.
        ASSERT_TRUE(waitFor([&] { return !prompts->questions.isEmpty(); }, 10000));
        EXPECT_EQ(prompts->questions, QStringList{"Save the changes to the current session?"});
        EXPECT_EQ(window.isVisible(), !c.ends);
        EXPECT_EQ(ended, c.ends ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(ZProjectLock::lockPath(path)), !c.ends);
        EXPECT_EQ(storeCopies(dir.path()).size(), c.ends ? 0 : 1);
        EXPECT_EQ(ZProjectFile::checkFormat(path), ZProjectFile::Format::Project);
        if (!c.ends)
            window.fileMenu()->discardOrKeep(QMessageBox::No);
    }
}

// A signal that comes while the project is being saved is taken in by the save's own events: the
// close waits for the save's end, so that the lock and the store copy stay while the file is
// written, and follows it (the project saved: no question) with the project whole.
TEST(TerminationSignalEnd, ASignalDuringASaveClosesOnlyOnceTheSaveHasEnded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.gvproj");
    Shell shell;
    GAppData& appData = shell.data();
    Mainform window(shell);
    AnsweringPrompts* prompts = showAnswering(window, path, QMessageBox::No);
    ASSERT_TRUE(window.fileMenu()->fileSaveAs()) << prompts->messages.join("|").toStdString();
    appData.session().markChanged();

    int ended = 0;
    TerminationSignals handlers;
    ASSERT_TRUE(handlers.isInstalled());
    Startup::endOnTerminationSignals(handlers, window, [&] { ++ended; });
    bool saving = false;
    int receivedDuringTheSave = 0;
    QObject::connect(&handlers, &TerminationSignals::received, &window, [&] { receivedDuringTheSave += saving; });
    // At each step of the save after the signal: whether the lock, the store copy and the window
    // were still there and the program not ended.
    QStringList steps;
    bool sent = false;
    QObject::connect(window.fileMenu(), &FileMenu::progressChanged, &window, [&](int done, int) {
        if (done == 0)
            return;
        if (!sent) {
            sent = true;
            ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
            return;
        }
        steps << QStringLiteral("%1 %2 %3 %4")
                     .arg(QFileInfo::exists(ZProjectLock::lockPath(path)))
                     .arg(storeCopies(dir.path()).size())
                     .arg(window.isVisible())
                     .arg(ended);
    });
    saving = true;
    ASSERT_TRUE(window.fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
    saving = false;
    EXPECT_EQ(receivedDuringTheSave, 1);
    ASSERT_FALSE(steps.isEmpty()) << "the save had steps after the signal";
    for (const QString& step : steps)
        EXPECT_EQ(step, "1 1 1 0") << "lock, store copy, window and no end while the save goes on";

    ASSERT_TRUE(waitFor([&] { return ended == 1; }, 10000)) << "the close followed the save";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompts->questions.isEmpty()) << prompts->questions.join("|").toStdString();
    EXPECT_FALSE(QFileInfo::exists(ZProjectLock::lockPath(path)));
    EXPECT_TRUE(storeCopies(dir.path()).isEmpty());
    const ProjectFileInspection inspection(path);
    EXPECT_EQ(inspection.format(), ZProjectFile::Format::Project);
    EXPECT_TRUE(inspection.damage().isEmpty()) << inspection.damage().join("|").toStdString();
}

// A signal while a project opens stops the opening after the object it is making (a project of
// many objects would keep the program for minutes), and the close follows: no question, every
// object of the project file kept, neither lock nor store copy left.
TEST(TerminationSignalEnd, ASignalDuringAnOpeningStopsItAndTheWindowCloses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.gvproj");
    constexpr int kCaptions = 12;
    {
        Shell shell;
        Mainform window(shell);
        AnsweringPrompts* prompts = showAnswering(window, path, QMessageBox::No);
        ASSERT_TRUE(window.fileMenu()->fileSaveAs()) << prompts->messages.join("|").toStdString();
        XFolder* captions = window.tocDock()->objectList()->folderOfType("Caption");
        ASSERT_TRUE(captions);
        for (int i = 0; i < kCaptions; ++i)
            captions->AddXItem();
        ASSERT_TRUE(window.fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
        window.fileMenu()->discardOrKeep(-1);
    }
    const int stored = ZDatabase(path).selectColumn("GuidKey", ZDatabase::ObjectsTable).size();

    Shell shell;
    Mainform window(shell);
    AnsweringPrompts* prompts = showAnswering(window, path, QMessageBox::Yes);
    int ended = 0;
    TerminationSignals handlers;
    ASSERT_TRUE(handlers.isInstalled());
    Startup::endOnTerminationSignals(handlers, window, [&] { ++ended; });
    int made = 0, total = 0;
    QObject::connect(window.fileMenu(), &FileMenu::progressChanged, &window, [&](int done, int all) {
        made = done;
        total = all;
        if (done == 2)
            ::kill(::getpid(), SIGTERM);
    });
    ASSERT_TRUE(window.fileMenu()->checkProjectFile(path, true));
    window.fileMenu()->openProject(path);
    EXPECT_GE(total, kCaptions);
    EXPECT_LT(made, total) << "the opening stopped before its last object";
    ASSERT_TRUE(waitFor([&] { return ended == 1; }, 10000)) << "the close followed the opening";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(prompts->questions.isEmpty()) << prompts->questions.join("|").toStdString();
    EXPECT_EQ(ProjectFileInspection(path).format(), ZProjectFile::Format::Project);
    EXPECT_EQ(ZDatabase(path).selectColumn("GuidKey", ZDatabase::ObjectsTable).size(), stored) << "every object kept";
    EXPECT_FALSE(QFileInfo::exists(ZProjectLock::lockPath(path)));
    EXPECT_TRUE(storeCopies(dir.path()).isEmpty());
}

// A signal while an engine runs ends the engine, and the window closes once the run's end is in.
TEST(TerminationSignalEnd, ASignalWhileAnEngineRunsEndsItBeforeTheWindowCloses)
{
    Shell shell;
    Mainform window(shell);
    QTemporaryDir dir;
    showAnswering(window, dir.filePath("site.gvproj"), QMessageBox::No);
    EngineProcess engine;
    EngineProcess::Request request;
    request.program = "sleep";
    request.arguments = QStringList{"600"};
    request.workingFolder = dir.path();
    ASSERT_TRUE(engine.start(request));
    ASSERT_TRUE(engine.waitForStarted());
    bool visibleAtTheRunsEnd = false;
    QObject::connect(&engine, &EngineProcess::finished, &window, [&] { visibleAtTheRunsEnd = window.isVisible(); });

    int ended = 0;
    TerminationSignals handlers;
    ASSERT_TRUE(handlers.isInstalled());
    Startup::endOnTerminationSignals(handlers, window, [&] { ++ended; });
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return ended == 1; }, 30000));
    EXPECT_EQ(engine.outcome(), EngineProcess::Outcome::Terminated);
    EXPECT_TRUE(visibleAtTheRunsEnd);
    EXPECT_FALSE(window.isVisible());
}

// A signal during a parallel PEST run ends the master and every agent it started (stand-ins that
// wait, as agents wait for their master), and the window closes once all of them have ended.
TEST(TerminationSignalEnd, ASignalDuringAParallelRunEndsTheAgentsWithTheMaster)
{
    Shell shell;
    Mainform window(shell);
    QTemporaryDir dir;
    showAnswering(window, dir.filePath("site.gvproj"), QMessageBox::No);
    EngineProcess master;
    EngineProcess::Request request;
    request.program = "sleep";
    request.arguments = QStringList{"600"};
    request.workingFolder = dir.path();
    ASSERT_TRUE(master.start(request));
    ASSERT_TRUE(master.waitForStarted());
    QStringList folders;
    for (const char* name : {"PestAgent1", "PestAgent2"}) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        folders << dir.filePath(name);
        ASSERT_TRUE(testsupport::writeWholeFile(folders.last() + "/" + PestRunSteps::kAgentShellFile, "exec sleep 600\n"));
    }
    PestAgents agents;
    ASSERT_TRUE(agents.start(folders).isEmpty());
    ASSERT_TRUE(waitFor([&] { return testsupport::processesWorkingIn(folders[0]).size() == 1 &&
                                     testsupport::processesWorkingIn(folders[1]).size() == 1; }));
    int runningAtTheClose = -1;

    int ended = 0;
    TerminationSignals handlers;
    ASSERT_TRUE(handlers.isInstalled());
    Startup::endOnTerminationSignals(handlers, window, [&] {
        runningAtTheClose = agents.runningCount();
        ++ended;
    });
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_TRUE(waitFor([&] { return ended == 1; }, 30000));
    EXPECT_EQ(master.outcome(), EngineProcess::Outcome::Terminated);
    EXPECT_EQ(runningAtTheClose, 0) << "the window closed once the agents had ended";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(testsupport::processesLeftIn(dir.path(), 5000).isEmpty());
}

// The program itself, started on a project beside a folder of someone else's, ended by each
// signal: its event loop ends, the lock and the store copy go, and nothing outside changes.
// A project named on the command line that takes long to open (as many captions as a project may
// hold, which open in some tens of seconds): a signal while it opens stops the opening after the
// object being made and ends the program; before, the program ended only once every object was
// made. The bound is the test's failure limit, far below what the whole opening takes.
TEST(TerminationSignalEnd, ASignalWhileTheProjectOfTheCommandLineOpensEndsTheProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.gvproj");
    {
        Shell shell;
        Mainform window(shell);
        AnsweringPrompts* prompts = showAnswering(window, path, QMessageBox::No);
        ASSERT_TRUE(window.fileMenu()->fileSaveAs()) << prompts->messages.join("|").toStdString();
        window.tocDock()->objectList()->folderOfType("Caption")->AddXItem();
        ASSERT_TRUE(window.fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
        window.fileMenu()->discardOrKeep(-1);
    }
    // Copies of the caption under keys of their own, up to the most objects a project may hold.
    ZDatabase database(path);
    const QStringList keys = database.selectColumn("GuidKey", ZDatabase::ObjectsTable);
    const int copies = int(ProjectFileInspection::kMostObjects) - int(keys.size() - 1);  // the global row aside
    ASSERT_TRUE(database.execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO Objects SELECT (1000 + i) || '_copy' || i, DataType, Data FROM n, "
                       "(SELECT DataType, Data FROM Objects WHERE DataType = 'Caption' LIMIT 1);")
            .arg(copies)));
    const int stored = database.selectColumn("GuidKey", ZDatabase::ObjectsTable).size();
    ASSERT_EQ(stored, int(ProjectFileInspection::kMostObjects) + 1);

    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess program;
    program.setProgram(GV_PROGRAM);
    program.setArguments({path});
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));
    // The lock is written as the opening begins, the objects made after it.
    const bool opening = waitFor([&] { return QFileInfo::exists(ZProjectLock::lockPath(path)); });
    if (!opening)
        program.kill();
    ASSERT_TRUE(opening);
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    const bool finished = program.waitForFinished(10000);
    if (!finished)
        program.kill();
    ASSERT_TRUE(finished) << "the program went on opening after the signal";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(ZProjectLock::lockPath(path)));
    EXPECT_TRUE(storeCopies(dir.path()).isEmpty());
    EXPECT_EQ(ZDatabase(path).selectColumn("GuidKey", ZDatabase::ObjectsTable).size(), stored) << "every object kept";
}

TEST(TerminationSignalEnd, TheProgramEndedBySignalLeavesNeitherLockNorStoreCopy)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        testsupport::ProjectBesideVictim place;
        ZProjectFile::SaveRequest request;
        request.versionText = GV_VERSION_TEXT;
        ASSERT_TRUE(ZProjectFile::writeDescriptions(place.project, request).saved);
        const QStringList victimBefore = testsupport::folderSnapshot(place.victim);
        const QString folder = QFileInfo(place.project).path();

        // A runtime folder of its own: the copies of the program that other tests run are no
        // copies it would ask about.
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess program;
        program.setProgram(GV_PROGRAM);
        program.setArguments({place.project});
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start();
        ASSERT_TRUE(program.waitForStarted(10000));
        const bool opened = waitFor([&] {
            return QFileInfo::exists(ZProjectLock::lockPath(place.project)) && !storeCopies(folder).isEmpty();
        });
        if (!opened)
            program.kill();
        ASSERT_TRUE(opened) << "the program opened the project";

        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        const bool finished = program.waitForFinished(30000);
        if (!finished)
            program.kill();
        ASSERT_TRUE(finished);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(ZProjectLock::lockPath(place.project)));
        EXPECT_TRUE(storeCopies(folder).isEmpty()) << storeCopies(folder).join(' ').toStdString();
        EXPECT_EQ(ZProjectFile::checkFormat(place.project), ZProjectFile::Format::Project);
        EXPECT_EQ(testsupport::folderSnapshot(place.victim), victimBefore);
    }
}

}  // namespace
