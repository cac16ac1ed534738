// MODFLOW runs of a model item: the checks before the pre-run dialog, the answer on standard
// input, the console, termination, and a real run of a model made in the program.
#include "gui/model/ImportedModelProject.h"
#include "core/model/ModelParts.h"
#include "gui/runs/RunSupport.h"
#include "core/model/ModelTestProject.h"
#include "support/EngineRun.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/ModflowModelSetup.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowHeadResult.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "gui/runs/ModflowRunDialog.h"
#include "gui/runs/ModflowRunModel.h"
#include "gui/widgets/XStatusNotice.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class ModelRunsTest : public ImportedModelProject
{
protected:
    XModflowItem* newModel(int columns = 3)
    {
        appData.preferences().saveProjectFileOption = 1;
        XModflowItem* item = models()->AddNewModel(uniformGrid(columns, 1, 1, 1));
        return item;
    }

    // Runs the model and waits for the end of the run.
    bool runToEnd(XModflowItem* item, int limitMs = 60000)
    {
        QSignalSpy states(item, &XModflowItem::RunStateChanged);
        item->RunModflow();
        if (!item->IsRunning())
            return false;
        QDeadlineTimer deadline(limitMs);
        while (item->IsRunning() && !deadline.hasExpired())
            states.wait(200);
        return !item->IsRunning();
    }

    static QString consoleText(XModflowItem* item)
    {
        return item->console() ? item->console()->textBox->toPlainText() : QString();
    }

    // A lake drawn over the middle cell of a one-layer model (1 x 7 cells, 0 to 10 high; fewer
    // cells leave the engine too little room for the lake's interfaces), between constant heads
    // of 1, its stage starting at 9.5: nothing lies below it, and it loses to evaporation more
    // than its sides can give.
    static void addLakeInTheBottomLayer(ZModflowData& model)
    {
        model.grid().discretization->layers[0].LAYTYP = 0;
        ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {-1, 1, 1, 0, 1, 1, -1});
        ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_StartingHead", 0, -1, -1, QVector<double>(7, 1).toList());
        auto* lakes = new ZModflowLAKPackage(model.packageParts(), nullptr);  // owned by the model
        ZModflowLAKLake lake;
        lake.m_InitialStage = 9.5;
        lake.m_Evaporation = 0.01;
        lakes->m_Lakes = {{0, lake}};
        ASSERT_TRUE(lakes->SavePackageSettings());
        lakes->m_LKARR = {0, 0, 0, 1, 0, 0, 0};
        lakes->m_BDLKNC = QVector<double>(7, 0.1).toList();
        lakes->m_PN = QVector<double>(7, 0).toList();
        ASSERT_TRUE(lakes->SaveData(0, 0, -1));
        ASSERT_TRUE(lakes->SaveLakesToDatabaseXML(0, true));
    }

    // The lake is named before the run; No goes back to the model, Yes runs it.
    void expectTheLakeNamedThenRun(XModflowItem* item)
    {
        RunDialogClicker clicker;
        interaction.answers = {UserInteraction::No};
        item->RunModflow();
        ASSERT_EQ(interaction.questions.size(), 1);
        EXPECT_TRUE(interaction.questions.first().startsWith("Lake 1 has no active cell below it.\nMODFLOW joins"))
            << interaction.questions.first().toStdString();
        EXPECT_TRUE(interaction.questions.first().endsWith("\n\nRun the model anyway?"));
        EXPECT_FALSE(item->IsRunning());
        EXPECT_EQ(item->console(), nullptr) << "No starts nothing";
        interaction.answers = {UserInteraction::Yes};
        ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
        EXPECT_EQ(clicker.opened, 2);
    }

};

TEST_F(ModelRunsTest, TheEngineIsAskedForTheNameFileOnItsStandardInput)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    appData.engines.modflow2005 = writeScript(dir.filePath("engine.sh"),
                                          "cat > received.txt\nprintf ' Normal termination of simulation'\n");
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(clicker.opened, 1);
    const QString folder = item->model()->GetModelFolderPath(false);
    EXPECT_EQ(readWholeFile(folder + "received.txt"), QByteArray("modflow.nam\r\n"));
    EXPECT_TRUE(QFileInfo::exists(folder + "modflow.nam")) << "the pre-run dialog built the input files";
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal);
    const QString console = consoleText(item);
    EXPECT_TRUE(console.startsWith(" Starting MODFLOW...")) << console.toStdString();
    EXPECT_TRUE(console.contains("Normal termination of simulation")) << "a last line without terminator is shown";
    EXPECT_TRUE(console.contains(" Run Finished or Terminated."));
    EXPECT_TRUE(item->console()->pbClose->isEnabled());
    EXPECT_FALSE(item->console()->pbTerminate->isEnabled());
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
    EXPECT_FALSE(appData.session().modelRunning);
}

TEST_F(ModelRunsTest, ChecksBeforeThePreRunDialogRefuseTheRun)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    RunDialogClicker clicker;

    appData.engines.modflow2005 = dir.filePath("no-such-engine");
    item->RunModflow();
    EXPECT_EQ(interaction.messages,
              QStringList{"The executable file for MODFLOW-2005 does not exist.\nPlease check File > Preferences"});

    interaction.messages.clear();
    item->model()->runSettings().PrimaryFlowPackage = 2;
    appData.engines.modflow2005 = writeScript(dir.filePath("engine.sh"), "exit 0\n");
    appData.engines.modflowNwt = dir.filePath("no-such-nwt");
    item->RunModflow();
    EXPECT_EQ(interaction.messages,
              QStringList{"The executable file for MODFLOW-NWT does not exist.\nPlease check File > Preferences"});
    item->model()->runSettings().PrimaryFlowPackage = 0;

    interaction.messages.clear();
    const QString head = item->model()->GetModelFolderPath(true) + "modflow.head";
    writeWholeFile(head, "old heads");
    QFile::setPermissions(head, QFile::ReadOwner | QFile::ReadUser);
    item->RunModflow();
    EXPECT_EQ(interaction.messages,
              QStringList{"The following result files are not writable:\n" + head +
                          "\nAre they read-only or opened by other applications?"});
    EXPECT_EQ(readWholeFile(head), QByteArray("old heads"));
    QTest::qWait(100);
    EXPECT_EQ(clicker.opened, 0) << "no check passed: the pre-run dialog never opened";
    EXPECT_EQ(item->console(), nullptr);
    EXPECT_FALSE(item->IsRunning());
}

TEST_F(ModelRunsTest, TerminateStopsTheRunOnlyAfterYes)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    appData.engines.modflow2005 = writeScript(dir.filePath("engine.sh"), "echo working\nexec sleep 60\n");
    RunDialogClicker clicker;
    QSignalSpy states(item, &XModflowItem::RunStateChanged);
    item->RunModflow();
    ASSERT_TRUE(item->IsRunning());
    QDeadlineTimer deadline(10000);
    while (!consoleText(item).contains("working") && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_TRUE(appData.session().modelRunning);
    EXPECT_FALSE(item->console()->pbClose->isEnabled());

    interaction.answers = {UserInteraction::No};
    item->terminateRun();
    QTest::qWait(200);
    EXPECT_TRUE(item->IsRunning()) << "No leaves the run on";

    interaction.answers = {UserInteraction::Yes};
    item->console()->pbTerminate->click();
    deadline.setRemainingTime(10000);
    while (item->IsRunning() && !deadline.hasExpired())
        states.wait(100);
    EXPECT_FALSE(item->IsRunning());
    EXPECT_TRUE(item->isTerminateRequested());
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Terminated);
    EXPECT_TRUE(consoleText(item).contains(" Run Finished or Terminated."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(interaction.messages.isEmpty()) << "a stop the person asked for needs no message";
}

// The PHT3D start handler, which no run connects, clears a terminate request and nothing more.
TEST_F(ModelRunsTest, ThePht3dStartHandlerOnlyClearsTheTerminateRequest)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    interaction.answers = {UserInteraction::Yes};
    item->terminateRun();
    ASSERT_TRUE(item->isTerminateRequested());
    QSignalSpy states(item, &XModflowItem::RunStateChanged);
    item->runPht3dStarted();
    EXPECT_FALSE(item->isTerminateRequested());
    EXPECT_FALSE(appData.session().modelRunning) << "no engine runs";
    EXPECT_EQ(states.count(), 0);
    EXPECT_FALSE(item->IsRunning());
}

TEST_F(ModelRunsTest, AFailedRunIsReportedAsSuch)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    appData.engines.modflow2005 = writeScript(dir.filePath("engine.sh"), "echo ' Cannot open modflow.bas6'\nexit 2\n");
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(item));
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Failed);
    const QString verdict =
        "The run failed: the engine ended with exit code 2.\nThe engine's last message: Cannot open modflow.bas6";
    EXPECT_EQ(interaction.messages, QStringList{verdict});
    EXPECT_TRUE(consoleText(item).contains(" Run Finished or Terminated.\n " + verdict)) << consoleText(item).toStdString();
}

// MODFLOW's reader tells a word where a number belongs only in the listing and stops after the
// banner: the message quotes the listing's line, not the banner's last line.
TEST_F(ModelRunsTest, AnErrorToldOnlyInTheListingIsQuotedWithTheListingsName)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    appData.engines.modflow2005 = writeScript(dir.filePath("engine.sh"),
                                          "cat > /dev/null\n"
                                          "printf ' WELL PACKAGE\\n\\n FILE UNIT  126 : ERROR CONVERTING \"XX\" TO AN INTEGER IN "
                                          "LINE:\\n XX 0\\n' > modflow.list\n"
                                          "echo ' Run start date and time (yyyy/mm/dd hh:mm:ss): 2026/12/29 18:02:42'\n");
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(item));
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Failed);
    const QString verdict = "The run failed: the engine ended without \"Normal termination of simulation\".\n"
                            "The engine reported in \"modflow.list\": FILE UNIT  126 : ERROR CONVERTING \"XX\" TO AN "
                            "INTEGER IN LINE: XX 0";
    EXPECT_EQ(interaction.messages, QStringList{verdict});
    EXPECT_TRUE(consoleText(item).contains(" Run Finished or Terminated.\n " + verdict)) << consoleText(item).toStdString();
}

// The same on the real engine: an imported model whose well file was spoiled outside the program
// and kept (its Build box unticked in the pre-run dialog).
TEST_F(ModelRunsTest, TheRealEnginesErrorToldOnlyInTheListingIsQuoted)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    XModflowItem* item = importFixture("mf2005/bcf2ss");
    ASSERT_NE(item, nullptr) << importNotes.join('|').toStdString();
    appData.engines.modflow2005 = testsupport::enginePath("mf2005");
    interaction.messages.clear();
    {
        RunDialogClicker clicker;
        ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
        ASSERT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << consoleText(item).toStdString();
    }
    ZModflowPackage* wells = item->model()->packageSet().typedPackage(PackageKind::WEL);
    ASSERT_NE(wells, nullptr);
    const QString wellFile = modelFile(wells->m_qsOutputFileName);
    QStringList lines = QString::fromLatin1(readWholeFile(wellFile)).split('\n');
    const int item2 = lines.indexOf(QRegularExpression("^\\s*\\d.*"));
    ASSERT_GE(item2, 0) << "the well file's first record";
    lines[item2].replace(QRegularExpression("\\d+"), "XX");
    ASSERT_TRUE(writeWholeFile(wellFile, lines.join('\n').toLatin1()));

    RunDialogClicker clicker([wells](ModflowRunDialog& dialog) {
        const QModelIndex build = dialog.runModel()->index(dialog.runModel()->rowOfPackage(wells), ModflowRunModel::ColumnBuild);
        ASSERT_EQ(build.data(Qt::CheckStateRole).toInt(), Qt::Checked) << "a file changed outside is proposed for building";
        dialog.table->setCurrentIndex(build);
        QTest::keyClick(dialog.table->viewport(), Qt::Key_Space);
        ASSERT_EQ(build.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    });
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Failed) << consoleText(item).toStdString();
    ASSERT_EQ(interaction.messages.size(), 1) << interaction.messages.join('|').toStdString();
    const QString message = interaction.messages.first();
    EXPECT_TRUE(message.startsWith("The run failed: the engine ended without \"Normal termination of simulation\".\n"
                                   "The engine reported in \"modflow.list\": FILE UNIT"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("ERROR CONVERTING \"XX\" TO AN INTEGER IN LINE: XX")) << message.toStdString();
}

// With the project saved before each run, a run that ends as it should leaves nothing to save:
// leaving the program asks no question.
TEST_F(ModelRunsTest, AfterARunSavedBeforehandLeavingAsksNothing)
{
    XModflowItem* item = importFixture("mf2005/bcf2ss");
    ASSERT_NE(item, nullptr) << importNotes.join('|').toStdString();
    appData.preferences().saveProjectFileOption = 0;
    const QString results = testsupport::fixturesDir() + "/mf2005/bcf2ss/";
    appData.engines.modflow2005 = writeScript(dir.filePath("engine.sh"),
                                          "cat > /dev/null\ncp '" + results.toUtf8() + "bcf2ss.lst' modflow.list\n"
                                          "printf ' Normal termination of simulation\\n'\n");
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << consoleText(item).toStdString();
    EXPECT_FALSE(appData.session().isChanged()) << "the run changed nothing the project stores";
    prompts->questions.clear();
    window->close();
    EXPECT_EQ(prompts->questions, QStringList());
}

// A dry lake is no normal result to pass over: the run that ends normally quotes the lines of the
// listing that say so.
TEST_F(ModelRunsTest, ALakeWithNothingBelowIsNamedBeforeTheRunAndItsDryLakeQuotedAfterIt)
{
    XModflowItem* item = newModel(7);
    ASSERT_NE(item, nullptr);
    addLakeInTheBottomLayer(*item->model());
    appData.engines.modflow2005 = writeScript(dir.filePath("engine.sh"),
                                          "cat > /dev/null\n"
                                          "printf '     0  LAKE CELLS ARE DRY.\\n ..........LAKE  1 IS DRY..........\\n' > modflow.list\n"
                                          "echo ' Normal termination of simulation'\n");
    expectTheLakeNamedThenRun(item);
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal);
    EXPECT_TRUE(consoleText(item).contains(" Run Finished or Terminated.\n The run ended normally.\n"
                                           "The engine warned in \"modflow.list\":\n  ..........LAKE 1 IS DRY.........."))
        << consoleText(item).toStdString();
}

TEST_F(ModelRunsTest, ALakeWithNothingBelowGoesDryOnTheRealEngineAndTheRunSaysSo)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    XModflowItem* item = newModel(7);
    ASSERT_NE(item, nullptr);
    addLakeInTheBottomLayer(*item->model());
    appData.engines.modflow2005 = testsupport::enginePath("mf2005");
    expectTheLakeNamedThenRun(item);
    const QString listing = QString::fromLatin1(readWholeFile(item->model()->GetModelFolderPath(false) + "modflow.list"));
    ASSERT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << listing.right(3000).toStdString();
    ASSERT_TRUE(listing.contains("LAKE  1 IS DRY")) << listing.right(3000).toStdString();
    EXPECT_TRUE(consoleText(item).contains(" The run ended normally.\nThe engine warned in \"modflow.list\":\n"))
        << consoleText(item).toStdString();
    EXPECT_TRUE(consoleText(item).contains("\n  ..........LAKE 1 IS DRY.........."));
    EXPECT_FALSE(consoleText(item).contains("IS GREATER THAN SPECIFIED MAXIMUM")) << "the stage limits are the lake's own";
}

TEST_F(ModelRunsTest, AModelMadeInTheProgramRunsOnTheRealEngine)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString engine = testsupport::enginePath("mf2005");
    XModflowItem* item = newModel(5);
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    model->grid().discretization->layers[0].LAYTYP = 0;
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {-1, 1, 1, 1, -1});
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_StartingHead", 0, -1, -1, {8, 5, 5, 5, 4});
    appData.engines.modflow2005 = engine;
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << consoleText(item).toStdString();
    EXPECT_TRUE(consoleText(item).contains("Normal termination of simulation"));
    ASSERT_TRUE(model->results().HasHeadResult());
    for (int column = 0; column < 5; ++column)
        EXPECT_NEAR(model->results().GetHeadResult()->ReadCellValue(0, column), 8.0 - column, 1e-4);
}

TEST_F(ModelRunsTest, AnImportedModelIsDrawnAndRunsOnTheRealEngine)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString engine = testsupport::enginePath("mf2005");
    XModflowItem* item = importFixture("mf2005/bcf2ss");
    ASSERT_NE(item, nullptr) << importNotes.join('|').toStdString();
    ASSERT_NE(item->gridItem(), nullptr);
    EXPECT_NE(item->gridItem()->settings(), nullptr) << "the grid of the imported model is drawn";
    EXPECT_EQ(item->text(0), "bcf2ss");
    EXPECT_TRUE(QFileInfo::exists(item->model()->GetModelFolderPath(false) + "modflow_import_log.txt"));

    appData.engines.modflow2005 = engine;
    appData.preferences().saveProjectFileOption = 1;
    interaction.messages.clear();
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << consoleText(item).toStdString();
    EXPECT_TRUE(consoleText(item).contains("Normal termination of simulation"));
}

// A model with UZF run by an engine whose banner says MODFLOW-NWT 1.2.0, whose UZF package leaves
// a flag unset: the console and the status bar's notice say so, and name the release that mends
// it; a run of another release leaves only its release on the notice, and the project's close
// (File > New) takes the notice away.
TEST_F(ModelRunsTest, TheConsoleAndTheNoticeNameAReleasesFault)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    auto* uzf = new ZModflowUZFPackage(packagePartsOf(item->model()), nullptr);  // owned by the model
    uzf->Active = true;
    ASSERT_TRUE(uzf->SetBasicSettingsXML());
    ASSERT_TRUE(ModelDataStore::writeDoubleList(item->model()->m_id, "ModelData", "MDT_UZF_BND", -1, -1, -1, {1, 1, 1}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(item->model()->m_id, "ModelData", "MDT_UZF_FINF", -1, 0, -1, {1e-8, 1e-8, 1e-8}));
    const QByteArray banner = "printf '%s\\n' '' '  MODFLOW-NWT-SWR1' '  Version 1.2.0 03/01/2020'\n"
                              "read name || exit 2\necho ' Normal termination of simulation'\n";
    appData.engines.modflow2005 = writeScript(dir.filePath("nwt120"), banner);
    appData.preferences().saveProjectFileOption = 1;
    XStatusNotice* notice = XStatusNotice::of(window.get());
    ASSERT_NE(notice, nullptr);
    RunDialogClicker clicker;
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    ASSERT_TRUE(readWholeFile(item->model()->GetModelFolderPath(false) + "modflow.nam").contains("UZF"));
    const QString told = "MODFLOW-NWT 1.2.0 leaves its UZF package's CAPILLARYUZET flag unset";
    const QStringList console = consoleText(item).split('\n');
    EXPECT_TRUE(console.value(1).startsWith(told)) << consoleText(item).toStdString();
    EXPECT_TRUE(console.filter(told).size() == 2) << "at the start and with the outcome: " << consoleText(item).toStdString();
    EXPECT_TRUE(console.contains("The engine's release: MODFLOW-NWT 1.2.0.")) << consoleText(item).toStdString();
    EXPECT_TRUE(notice->shownText().startsWith("The engine's release: MODFLOW-NWT 1.2.0. " + told))
        << notice->shownText().toStdString();
    EXPECT_TRUE(notice->shownText().endsWith("MODFLOW-NWT 1.3.0 mends this fault."));

    appData.engines.modflow2005 = writeScript(dir.filePath("nwt130"), QByteArray(banner).replace("1.2.0", "1.3.0"));
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    EXPECT_TRUE(consoleText(item).split('\n').filter(told).isEmpty()) << consoleText(item).toStdString();
    EXPECT_TRUE(consoleText(item).split('\n').contains("The engine's release: MODFLOW-NWT 1.3.0."));
    EXPECT_EQ(notice->shownText(), "The engine's release: MODFLOW-NWT 1.3.0.");

    appData.engines.modflow2005 = dir.filePath("nwt120");
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    ASSERT_TRUE(notice->shownText().contains(told));
    window->fileMenu()->discardOrKeep(-1);  // File > New's close, the question answered
    EXPECT_EQ(notice->shownText(), "") << "the notice told of a model of the project that closed";
}

TEST(ModflowOutputDialog, KeepsTheNewestFiftyThousandParagraphs)
{
    ModflowOutputDialog console(nullptr, QString(), nullptr, "Dialogs/ModflowOutputDialogTest");
    for (int i = 0; i < ModflowOutputDialog::kMaximumBlocks + 10; ++i)
        console.appendLine(QString("line %1").arg(i));
    EXPECT_EQ(console.textBox->blockCount(), ModflowOutputDialog::kMaximumBlocks);
    EXPECT_EQ(console.textBox->document()->firstBlock().text(), "line 10");
    EXPECT_EQ(console.textBox->document()->lastBlock().text(), QString("line %1").arg(ModflowOutputDialog::kMaximumBlocks + 9));
}

}  // namespace
