// Transport runs: the pre-run dialog's rows and refusals, Rebuild, and RunMt3d with its checks,
// the answer on the engine's standard input and the console.
#include "core/model/ModelNotices.h"
#include "gui/model/MainWindowProject.h"
#include "gui/runs/RunSupport.h"
#include "core/model/ModelTestProject.h"
#include "support/EngineRun.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "core/runs/ModflowRunSteps.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "gui/runs/Mt3dRunDialog.h"
#include "gui/runs/Mt3dRunModel.h"
#include "core/runs/ResultFilesAside.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class Mt3dRunTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        item = models()->AddNewModel(uniformGrid(3, 2, 1, 1));
        ASSERT_NE(item, nullptr);
        appData.preferences().saveProjectFileOption = 1;
        transport().adv->Active = true;
        transport().dsp->Active = true;
        transport().ssm->Active = true;
        transport().rct->Active = false;
    }

    ZModflowData* model() const { return item->model(); }
    ZMt3dData& transport() const { return *item->model()->GetMt3dData(); }
    static QStringList listedTypes(Mt3dRunModel* table)
    {
        QStringList types;
        for (int row = 0; row < table->rowCount(); ++row)
            types << table->packageOfRow(row)->m_qsObjectType;
        return types;
    }

    bool runToEnd(int limitMs = 30000, bool transportRun = true)
    {
        QSignalSpy states(item, &XModflowItem::RunStateChanged);
        if (transportRun)
            item->RunMt3d();
        else
            item->RunModflow();
        if (!item->IsRunning())
            return false;
        QDeadlineTimer deadline(limitMs);
        while (item->IsRunning() && !deadline.hasExpired())
            states.wait(200);
        return !item->IsRunning();
    }

    XModflowItem* item = nullptr;
    RecordingInteraction interaction;
};

TEST_F(Mt3dRunTest, RowsFollowTheEngineAndThePackagesInUse)
{
    {
        Mt3dRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
        EXPECT_EQ(dialog.windowTitle(), "Run MT3D");
        EXPECT_EQ(listedTypes(dialog.transportRunModel()),
                  (QStringList{"MDT_MT3DADV", "MDT_MT3DBTN", "MDT_MT3DDSP", "MDT_MT3DSSM", "MDT_MT3DGCG"}));
    }
    transport().ssm->Active = false;
    {
        Mt3dRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
        EXPECT_FALSE(listedTypes(dialog.transportRunModel()).contains("MDT_MT3DSSM")) << "steady state";
    }
    model()->grid().discretization->periods[0].isSteady = false;
    {
        Mt3dRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
        EXPECT_TRUE(listedTypes(dialog.transportRunModel()).contains("MDT_MT3DSSM")) << "a transient period";
    }
    transport().TransportModel = ZMt3dData::SEAWAT;
    {
        Mt3dRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
        EXPECT_EQ(dialog.windowTitle(), "Run SEAWAT");
        const QStringList types = listedTypes(dialog.transportRunModel());
        EXPECT_TRUE(types.contains("MDT_BAS6") || types.contains(model()->packageSet().typedPackage(PackageKind::Basic)->m_qsObjectType))
            << "flow packages come first under SEAWAT";
        EXPECT_LT(types.indexOf(model()->packageSet().typedPackage(PackageKind::Basic)->m_qsObjectType), types.indexOf("MDT_MT3DBTN"));
    }
}

TEST_F(Mt3dRunTest, RefusedEditsLeaveTheRowAsItWas)
{
    Mt3dRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    Mt3dRunModel* table = dialog.transportRunModel();
    const int btnRow = table->rowOfPackage(transport().btn);
    const QModelIndex build = table->index(btnRow, ModflowRunModel::ColumnBuild);
    EXPECT_FALSE(table->setData(build, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(build.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    const QModelIndex on = table->index(table->rowOfPackage(transport().gcg), ModflowRunModel::ColumnOn);
    EXPECT_FALSE(table->setData(on, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(transport().gcg->Active);
    EXPECT_EQ(interaction.messages,
              (QStringList{"The input file of " + transport().btn->m_qsDisplayName + " package does not exist and must be built.",
                           "The " + transport().gcg->m_qsDisplayName + " package may not be turned off."}));
}

TEST_F(Mt3dRunTest, ANewFileNameReachesThePackageAtOnce)
{
    Mt3dRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    ASSERT_TRUE(transport().buildInputFiles());
    Mt3dRunModel* table = dialog.transportRunModel();
    table->SetupModelData();
    const int row = table->rowOfPackage(transport().dsp);
    EXPECT_EQ(table->index(row, ModflowRunModel::ColumnStatus).data().toString(), "Ready");
    EXPECT_TRUE(table->setData(table->index(row, ModflowRunModel::ColumnFilename), "other.dsp", Qt::EditRole));
    EXPECT_EQ(transport().dsp->m_qsOutputFileName, "other.dsp");
    EXPECT_EQ(table->index(row, ModflowRunModel::ColumnStatus).data().toString(), "Nonexistent");
    EXPECT_EQ(table->index(row, ModflowRunModel::ColumnBuild).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(transport().dsp->rebuildWanted());
}

TEST_F(Mt3dRunTest, RebuildMarksEveryPackageTheRunReads)
{
    transport().rct->Active = true;
    transport().ssm->Active = false;
    model()->grid().discretization->periods[0].isSteady = false;
    ASSERT_TRUE(transport().buildInputFiles());
    QMap<QString, int> statusAtStart;
    QObject::connect(&model()->notices(), &ModelNotices::inputFileWriteStarting, [&](ZModflowPackage* package) {
        statusAtStart.insert(package->m_qsObjectType, package->status());
    });
    Mt3dRunDialog dialog(window.get(), appData.settingsFilePath(), model(), appData.preferences());
    dialog.RebuildInputFilesSlot();
    const QMap<QString, int> expected = {{"MDT_MT3DADV", 6}, {"MDT_MT3DBTN", 6}, {"MDT_MT3DDSP", 6},
                                         {"MDT_MT3DRCT", 6}, {"MDT_MT3DGCG", 6}};
    EXPECT_EQ(statusAtStart, expected) << "the inactive SSM listed for a transient period is not rebuilt";
}

TEST_F(Mt3dRunTest, ChecksBeforeTheDialogRefuseTheRun)
{
    appData.engines.mt3dms = dir.filePath("no-such-engine");
    appData.engines.mt3dUsgs = dir.filePath("no-such-engine-either");
    item->RunMt3d();
    EXPECT_EQ(interaction.messages, QStringList{"The executable file for MT3DMS does not exist.\nPlease check File > Preferences"});

    interaction.messages.clear();
    appData.engines.mt3dms = writeScript(dir.filePath("mt3d.sh"), "exit 0\n");
    const QString ucn = model()->GetModelFolderPath(true) + "MT3D001.ucn";
    writeWholeFile(ucn, "old");
    QFile::setPermissions(ucn, QFile::ReadOwner | QFile::ReadUser);
    item->RunMt3d();
    EXPECT_EQ(interaction.messages,
              QStringList{"Could not write to one or more of the MT3Dnnn.UCN or MT3Dnnns.UCN files.\n"
                          "Are they read-only or opened by other applications?"});
    EXPECT_EQ(readWholeFile(ucn), QByteArray("old"));
    EXPECT_FALSE(item->IsRunning());
}

TEST_F(Mt3dRunTest, AMissingMt3dEngineOffersTheInstalledOne)
{
    transport().TransportModel = ZMt3dData::MT3DMS;
    appData.engines.mt3dms = dir.filePath("no-such-mt3dms");
    appData.engines.mt3dUsgs = writeScript(dir.filePath("mt3dusgs.sh"), "cat > received.txt\nprintf ' Program completed.'\n");
    const QString missing = "The executable file for MT3DMS does not exist.\nPlease check File > Preferences";

    interaction.answers = {UserInteraction::No};
    item->RunMt3d();
    ASSERT_EQ(interaction.questions.size(), 1);
    EXPECT_TRUE(interaction.questions[0].startsWith(missing)) << interaction.questions[0].toStdString();
    EXPECT_TRUE(interaction.questions[0].contains("Run the transport model with MT3D-USGS?"));
    EXPECT_EQ(transport().TransportModel, int(ZMt3dData::MT3DMS)) << "No keeps the engine";
    EXPECT_FALSE(item->IsRunning());

    interaction.answers = {UserInteraction::Yes};
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd()) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(transport().TransportModel, int(ZMt3dData::MT3DUSGS));
    EXPECT_EQ(readWholeFile(model()->GetModelFolderPath(false) + "received.txt"), QByteArray("mt3d.nam\r\n"));
    EXPECT_EQ(item->console()->windowTitle(), "MT3D-USGS Output");
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal);
}

// A transport run that writes no concentrations of its own (it stops before its first output)
// leaves those of the run before in their places and says so; one that writes them replaces
// them, however it ends.
TEST_F(Mt3dRunTest, AFailedRunKeepsTheConcentrationsOfTheRunBeforeUnlessItWroteItsOwn)
{
    ASSERT_FALSE(transport().getActiveSpecies().isEmpty());
    ASSERT_TRUE(QDir().mkpath(item->model()->GetModelFolderPath(false)));
    const QString ucn = item->model()->GetModelFolderPath(false) + "MT3D001.UCN";
    const struct {
        const char* what;
        const char* engine;
        QByteArray after;
        bool told;
    } cases[] = {
        {"stopped before its output", "echo ' ERROR: INVALID BTN PACKAGE INPUT KEYWORDS'\nexit 1\n", "the run before's", true},
        {"failed after writing", "printf 'new' > MT3D001.UCN\nexit 1\n", "new", false},
        {"ended normally", "printf 'new' > MT3D001.UCN\necho ' Program completed.'\n", "new", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(ucn, "the run before's"));
        interaction.messages.clear();
        appData.engines.mt3dUsgs = writeScript(dir.filePath("transport.sh"), c.engine);
        transport().TransportModel = ZMt3dData::MT3DUSGS;
        RunDialogClicker clicker;
        ASSERT_TRUE(runToEnd()) << interaction.messages.join('|').toStdString();
        EXPECT_EQ(readWholeFile(ucn), c.after);
        EXPECT_FALSE(QFileInfo::exists(ResultFilesAside::asideName(ucn)));
        const QString note = "This run wrote no results of its own; the results of the previous run stay as they were: MT3D001.UCN.";
        EXPECT_EQ(interaction.messages.join('|').contains(note), c.told) << interaction.messages.join('|').toStdString();
    }
}

TEST_F(Mt3dRunTest, TheEngineIsAskedForTheNameFile)
{
    struct Case
    {
        int engine;
        const char* answer;
        const char* console;
        const char* success;  // the words the engine ends a good run with
    };
    for (const Case& c : {Case{ZMt3dData::MT3DMS, "mt3d.nam\r\n", "MT3DMS Output", "Program completed."},
                          Case{ZMt3dData::MT3DUSGS, "mt3d.nam\r\n", "MT3D-USGS Output", "Program completed."},
                          Case{ZMt3dData::SEAWAT, "seawat.nam\r\n", "SEAWAT Output", "Normal termination of SEAWAT"}}) {
        transport().TransportModel = c.engine;
        const QString script = writeScript(dir.filePath("transport.sh"),
                                           QString("cat > received.txt\nprintf ' %1'\n").arg(c.success).toUtf8());
        appData.engines.mt3dms = script;
        appData.engines.mt3dUsgs = script;
        appData.engines.seawat = script;
        RunDialogClicker clicker;
        ASSERT_TRUE(runToEnd()) << interaction.messages.join('|').toStdString();
        EXPECT_EQ(clicker.opened, 1);
        const QString folder = model()->GetModelFolderPath(false);
        EXPECT_EQ(readWholeFile(folder + "received.txt"), QByteArray(c.answer));
        EXPECT_TRUE(QFileInfo::exists(folder + QString(c.answer).trimmed())) << "the dialog built the name file";
        ASSERT_NE(item->console(), nullptr);
        EXPECT_EQ(item->console()->windowTitle(), c.console);
        EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal);
    }
}

// Dispersion asked for with no dispersivity is named before the run, and the person decides.
TEST_F(Mt3dRunTest, ADispersionPackageWithoutDispersivityIsNamedBeforeTheRun)
{
    appData.engines.mt3dms = writeScript(dir.filePath("mt3d.sh"), "cat > received.txt\nprintf ' Program completed.'\n");
    const QString received = model()->GetModelFolderPath(true) + "received.txt";
    const auto gapQuestions = [this] {
        int count = 0;
        for (const QString& question : qAsConst(interaction.questions))
            count += question.contains("longitudinal dispersivity AL is 0 in every cell") ? 1 : 0;
        return count;
    };

    interaction.answers = {UserInteraction::No};
    EXPECT_EQ(runWithRefusedBuild([this] { item->RunMt3d(); }), 1);
    EXPECT_EQ(gapQuestions(), 1);
    EXPECT_FALSE(item->IsRunning());
    EXPECT_FALSE(QFileInfo::exists(received)) << "No keeps the engine from starting";

    interaction.answers = {UserInteraction::Yes};
    {
        RunDialogClicker clicker;
        ASSERT_TRUE(runToEnd()) << interaction.messages.join('|').toStdString();
    }
    EXPECT_EQ(gapQuestions(), 2);
    EXPECT_TRUE(QFileInfo::exists(received)) << "Yes runs it as it stands";

    QFile::remove(received);
    ASSERT_TRUE(model()->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, QVector<double>(6, 10.0).toList()));
    {
        RunDialogClicker clicker;
        ASSERT_TRUE(runToEnd()) << interaction.messages.join('|').toStdString();
    }
    EXPECT_EQ(gapQuestions(), 2) << "a dispersivity given asks nothing";
    EXPECT_TRUE(QFileInfo::exists(received));
}

// SEAWAT ends a stopped run with exit code 0 as well: only its closing words make a normal end.
TEST_F(Mt3dRunTest, ASeawatRunThatStopsIsAFailureInTheEnginesWords)
{
    transport().TransportModel = ZMt3dData::SEAWAT;
    appData.engines.seawat = writeScript(dir.filePath("seawat.sh"),
                                         "cat > received.txt\necho ' STOP. GCG SOLVER FAILED TO CONVERGE'\nexit 0\n");
    RunDialogClicker clicker;
    runToEnd();
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Failed);
    const QString text = item->lastRunOutcomeText();
    EXPECT_TRUE(text.startsWith("The run failed: the engine ended without \"Normal termination of SEAWAT\"."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("STOP. GCG SOLVER FAILED TO CONVERGE")) << text.toStdString();
}

// The strip of ten cells in which nothing flows, a unit concentration in its first cell, runs
// through the program's commands: MODFLOW-2005 writes the link file, then MT3D-USGS reads the
// files the transport pre-run dialog built. Without dispersion the concentration stays put.
TEST_F(Mt3dRunTest, AStripRunsOnTheRealEngines)
{
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    item = models()->AddNewModel(uniformGrid(10, 1, 1, 1));
    ASSERT_NE(item, nullptr);
    ZModflowData* m = model();
    m->grid().discretization->layers[0].LAYTYP = 0;
    m->grid().discretization->periods[0].isSteady = false;
    m->grid().discretization->periods[0].nTimeSteps = 4;
    ModelDataStore::writeDoubleList(m->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, QVector<double>(10, 1.0).toList());
    ModelDataStore::writeDoubleList(m->m_id, "ModelData", "MDT_StartingHead", 0, -1, -1, QVector<double>(10, 5.0).toList());
    appData.engines.modflow2005 = enginePath("mf2005");
    appData.engines.mt3dUsgs = enginePath("mt3dusgs");
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(60000, false)) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal);

    ZMt3dData& t = transport();
    t.TransportModel = ZMt3dData::MT3DUSGS;
    t.ssm->Active = true;  // MT3D-USGS refuses a transient flow model without the mixing file
    t.TIMPRS = {0.25, 0.5, 1.0};
    t.NPRS = 1;
    QList<double> initial = QVector<double>(10, 0.0).toList();
    initial[0] = 1.0;
    m->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, initial);
    m->writeStoredReals("MDT_ICBOUND", 0, -1, -1, QVector<double>(10, 1.0).toList());
    m->writeStoredReals("MDT_Porosity", 0, -1, -1, QVector<double>(10, 0.3).toList());
    m->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, QVector<double>(10, 0.0).toList());
    m->writeStoredReals("MDT_MT3DDSP_DMCOEF", 0, -1, 0, QVector<double>(10, 0.0).toList());
    ASSERT_TRUE(runToEnd()) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal)
        << item->console()->textBox->toPlainText().right(2000).toStdString();
    EXPECT_EQ(item->console()->windowTitle(), "MT3D-USGS Output");
    EXPECT_FALSE(ModflowRunSteps::findResultFile(m->GetModelFolder(false), "Mt3d001.ucn").isEmpty());
}

}  // namespace
