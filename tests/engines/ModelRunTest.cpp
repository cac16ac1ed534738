// Runs of the real MODFLOW-2005 through the program's own process control: a model made in the
// program is built and run, and the engine's failures (missing program, bad input, a kill, a
// hang) each end with a clear outcome and leave the model's files as they were.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "support/EngineRun.h"
#include "StripModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace testsupport;

namespace {

using Kind = PackageKind;

// Runs the request to its end through the event loop; the lines it printed come back in lines.
EngineProcess::Outcome runToEnd(EngineProcess& process, const EngineProcess::Request& request, QStringList* lines = nullptr,
                                int limitMs = 120000)
{
    // The lambda has no context object, so this connection would last as long as the process and
    // keep the caller's lines pointer; the disconnect below ends it before the caller's list can
    // go out of scope.
    QObject::connect(&process, &EngineProcess::outputLine, [lines](const QString& line, bool) {
        if (lines)
            *lines << line;
    });
    // The spy has to exist before start, or a finished signal sent during start would go
    // unrecorded.
    QSignalSpy finished(&process, &EngineProcess::finished);
    EXPECT_TRUE(process.start(request));
    // A run that ends inside start, as one may whose program is missing, has already been counted.
    // Waiting then would only look for a further signal and use up the whole limit.
    if (finished.isEmpty())
        finished.wait(limitMs);
    // Drops every connection to the process's signals, those the caller made before the call
    // included, so a process that is run again needs its own handlers connected anew.
    process.disconnect();
    return process.outcome();
}

class ModelRunTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // A skip in SetUp keeps the test body from running, so the tests of this fixture need no check
    // of their own. The plain TESTs further down do without the MODFLOW program and are not
    // skipped.
    void SetUp() override
    {
        GV_SKIP_WITHOUT_ENGINE("mf2005");
    }

    // A one-layer confined strip of 11 columns of 100 m: heads fixed at 10 in the first column
    // and 0 in the last, so the steady heads fall on a straight line.
    std::unique_ptr<ZModflowData> stripModel()
    {
        // Null when the strip could not be made, which each test asserts on first. Every package
        // is marked for rebuilding here, before a test calls BuildInputFiles.
        auto model = makeStripModel("strip", folder.path(), kColumns);
        if (model)
            for (ZModflowPackage* package : model->packageSet().packages)
                package->setRebuildWanted(true);
        return model;
    }

    // Eleven columns leave ten steps between the fixed heads 10 and 0, so the head drops by
    // exactly 1 per column; another count would break the 10 - column expected below.
    static constexpr int kColumns = 11;
    BasicPackageClasses classes;
};

TEST_F(ModelRunTest, ACreatedModelRunsAndItsHeadsFallOnTheStraightLine)
{
    auto model = stripModel();
    ASSERT_TRUE(model);
    for (Kind kind : {Kind::Basic, Kind::LPF, Kind::OC, Kind::PCG})
        EXPECT_NE(model->packageSet().typedPackage(kind), nullptr) << int(kind);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();

    EngineProcess process;
    QStringList lines;
    const auto outcome = runToEnd(process, ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), mf2005Path(), 0), &lines);
    ASSERT_EQ(outcome, EngineProcess::Outcome::Normal) << lines.join('\n').toStdString();
    // The filter keeps lines that contain the text, so this also fails if the closing message is
    // passed on twice.
    EXPECT_TRUE(lines.filter(ModflowRunSteps::kNormalTermination).size() == 1);

    ZModflowHeadResult* heads = model->results().GetHeadResult();
    // The file is scanned before a record is asked for. With a single row and layer, the index
    // into the record is simply the column.
    ASSERT_TRUE(heads->ScanFile());
    const auto values = heads->GetRecord(0, 0, 0);
    ASSERT_TRUE(values);
    // Column 0 gives 10, column 3 gives 7 and column 10 gives 0.
    for (int column = 0; column < kColumns; ++column)
        EXPECT_NEAR(values[column], 10.0 - column, 1e-4) << "column " << column;
}

// An output control that saves and prints nothing (as an imported one may) still gives the
// engine a file it reads to the end.
TEST_F(ModelRunTest, AModelThatSavesNoResultRunsToItsEnd)
{
    auto model = stripModel();
    ASSERT_TRUE(model);
    auto* oc = packagesOf(model.get())->packageAs<ZModflowOCPackage>(Kind::OC);
    ASSERT_NE(oc, nullptr);
    oc->SaveHead = oc->SaveDrawdown = oc->SaveFlow = oc->SaveUnsatZoneETAndInfiltration = false;
    oc->PrintHead = oc->PrintDrawdown = false;
    oc->CompactBudget = 0;
    // The changed fields are handed over before the build, which has to write the output control
    // file from them.
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();

    EngineProcess process;
    QStringList lines;
    const auto outcome = runToEnd(process, ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), mf2005Path(), 0), &lines);
    EXPECT_EQ(outcome, EngineProcess::Outcome::Normal) << lines.join('\n').toStdString();
}

// Every failure gives its own outcome, no run is left behind, and the model folder keeps its
// files: the engine never started on them or stopped before it wrote anything of ours.
TEST_F(ModelRunTest, FailuresEndWithTheirOwnOutcome)
{
    auto model = stripModel();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->BuildInputFiles());
    const QString folder = model->GetModelFolder(false);
    const QString hang = folder + "/hang.sh";
    // The line printed first is what triggers the kill in the "killed mid-run" case. With exec the
    // sleep takes the shell's place, so ending the process ends the sleep itself and leaves no
    // child behind; its 600 seconds outlast every limit used here.
    writeWholeFile(hang, "#!/bin/sh\nprintf 'waiting\\n'\nexec sleep 600\n");
    QFile::setPermissions(hang, QFile::permissions(hang) | QFileDevice::ExeOwner);
    writeWholeFile(folder + "/broken.nam", "LIST 2 broken.list\r\nBAS6 1 missing.bas6\r\n");

    struct Case {
        const char* what;
        QString program;
        QByteArray input;
        int timeout;
        bool terminate;
        EngineProcess::Outcome expected;
    };
    // The two cases on the hanging script differ only in who ends it: the test, on the first line
    // of output, or the process's own time-out of 1.
    const Case cases[] = {
        {"missing engine", folder + "/no-such-engine", "modflow.nam\r\n", 0, false, EngineProcess::Outcome::StartFailed},
        {"missing input file", mf2005Path(), "broken.nam\r\n", 0, false, EngineProcess::Outcome::Failed},
        {"killed mid-run", hang, {}, 0, true, EngineProcess::Outcome::Terminated},
        {"past the time-out", hang, {}, 1, false, EngineProcess::Outcome::TimedOut},
    };
    // Listed after the script and the broken name file were written, so both belong to the
    // expected state.
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineProcess process;
        EngineProcess::Request request = ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), c.program, c.timeout);
        // Replaces the request's own input, so that the engine is given broken.nam, whose BAS6
        // file does not exist.
        request.standardInput = c.input;
        // Connected before the run starts, so terminate is called from within the signal that
        // delivers the first line.
        if (c.terminate)
            QObject::connect(&process, &EngineProcess::outputLine, &process, [&process] { process.terminate(); });
        QElapsedTimer clock;
        clock.start();
        QStringList lines;
        // The wait gives up after 30 s but the clock check allows 20 s, so a run that ends only
        // because the wait ran out still fails.
        EXPECT_EQ(runToEnd(process, request, &lines, 30000), c.expected) << lines.join('\n').toStdString();
        EXPECT_LT(clock.elapsed(), 20000) << "nothing waits for a hanging engine";
        EXPECT_FALSE(process.isRunning());
        EXPECT_FALSE(process.outcomeText().isEmpty());
    }
    QStringList filesAfter = QDir(folder).entryList(QDir::Files, QDir::Name);
    filesAfter.removeAll("broken.list");  // the engine's own listing of the failed run
    EXPECT_EQ(filesAfter, filesBefore);
}

// Shell scripts stand in for the engine, to check which lines are passed on and how the outcome is
// decided: Normal takes both the success text and an exit code of 0.
TEST(EngineProcessLines, AnEndWithoutLineTerminatorIsStillShownAndTheExitCodeCounts)
{
    struct Case {
        const char* script;
        QStringList shown;
        EngineProcess::Outcome expected;
    };
    // In the first script the empty line, the blank one and "x >NUL" are not shown, while the last
    // line is, though no line break follows it. The second prints the success text but exits with
    // 3; the third exits with 0 without the text. The fourth shows that error output arrives as
    // lines too.
    const Case cases[] = {
        {"printf 'one\\n\\n  \\nx >NUL\\nNormal termination of simulation'", {"one", "Normal termination of simulation"},
         EngineProcess::Outcome::Normal},
        {"printf 'Normal termination of simulation\\n'; exit 3", {"Normal termination of simulation"},
         EngineProcess::Outcome::Failed},
        {"printf 'stopped\\n'", {"stopped"}, EngineProcess::Outcome::Failed},
        {"printf 'to error' >&2", {"to error"}, EngineProcess::Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EngineProcess process;
        EngineProcess::Request request;
        request.program = "/bin/sh";
        request.arguments = QStringList{"-c", c.script};
        request.workingFolder = QDir::tempPath();
        request.successTexts = QStringList{ModflowRunSteps::kNormalTermination};
        QStringList lines;
        EXPECT_EQ(runToEnd(process, request, &lines, 10000), c.expected);
        EXPECT_EQ(lines, c.shown);
    }
}

TEST(ModflowRunSteps, ResultFilesAreFoundWithoutRegardToCaseAndUnwritableOnesAreNamed)
{
    QTemporaryDir dir;
    writeWholeFile(dir.filePath("MT3D001.UCN"), "x");
    // The path returned carries the name as it is on disk, not as asked for, so it can be opened
    // where file names are case-sensitive.
    EXPECT_EQ(ModflowRunSteps::findResultFile(dir.path(), "MT3D001.ucn"), dir.filePath("MT3D001.UCN"));
    EXPECT_EQ(ModflowRunSteps::findResultFile(dir.path(), "Mt3d001.ucn"), dir.filePath("MT3D001.UCN"));
    EXPECT_EQ(ModflowRunSteps::findResultFile(dir.path(), "MT3D002.UCN"), "");

    const QString locked = dir.filePath("modflow.head");
    writeWholeFile(locked, "x");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // Only the read-only file is named: modflow.flow does not exist yet and so does not count as
    // unwritable, and MT3D001.UCN can be written.
    const QStringList refused = ModflowRunSteps::unwritableFiles({locked, dir.filePath("modflow.flow"), dir.filePath("MT3D001.UCN")});
    EXPECT_EQ(refused, QStringList{locked});
    EXPECT_EQ(ModflowRunSteps::unwritableFilesMessage(refused),
              "The following result files are not writable:\n" + locked +
                  "\nAre they read-only or opened by other applications?");
}

TEST(ModflowRunSteps, TheEngineIsFoundByPathOrOnTheSearchPath)
{
    EXPECT_EQ(ModflowRunSteps::executableProblem("MODFLOW-2005", "/no/such/mf2005"),
              "The executable file for MODFLOW-2005 does not exist.\nPlease check File > Preferences");
    EXPECT_EQ(ModflowRunSteps::executableProblem("MODFLOW-2005", ""),
              "The executable file for MODFLOW-2005 does not exist.\nPlease check File > Preferences");
    // A bare name without a folder is accepted when the search path has such a program.
    EXPECT_EQ(ModflowRunSteps::executableProblem("MODFLOW-2005", "sh"), "");
    // The expected path comes from Qt's own search, since the shell's folder differs between
    // systems.
    EXPECT_EQ(ModflowRunSteps::resolvedExecutable("sh"), QStandardPaths::findExecutable("sh"));
}

}  // namespace
