// The particle-tracking tree item: new and stored instances under the "MODPATH" folder, its
// context menu, and MODPATH runs with a stand-in engine (the answer on standard input, the
// console, the checks before a start, a second start, termination).
#include "PathlineItemProject.h"
#include "gui/runs/RunSupport.h"
#include "core/model/ModelTestProject.h"
#include "core/results/BudgetFileWriter.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/XFlowPathFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "core/app/XEnum.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/packages/rch/ZModflowRCHPackage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// An end-point record line of MODPATH 7 for particle 1 ending in the first cell.
const QByteArray kEndPointFile =
    "MODPATH_ENDPOINT_FILE 7 2\n 1 1 1 1 0 0 0 0\n 0 0 1 0 0 1 0 0 0 0\n 0\nEND HEADER\n"
    "1 1 1 2 0.0 30.0 1 1 0.5 0.5 0.5 1.0 1.0 1.0 1 0 1 1 0.25 0.75 0.5 9999.0 9999.0 5.0 1 6\n";
// A pathline of particle 1 through the first two cells of the row.
const QByteArray kPathlineFile =
    "MODPATH_PATHLINE_FILE 7 2\n 1 0.0 0.0 0.0 0.0\nEND HEADER\n1 1 1 2\n"
    "1 9999.0 9999.0 5.0 0.0 0.5 0.5 0.5 1 1 1\n"
    "2 9999.0 9999.0 5.0 10.0 0.5 0.5 0.5 1 1 1\n";

// Runs the tree item against shell scripts that take the place of the engines. A test puts the
// flow model's files into the model folder, points the engine setting at a script and starts the
// item. It then reads the outcome from the item's pathline data, its console and the messages the
// interaction recorded.
class PathlineItemRunTest : public PathlineItemProject
{
protected:
    // The base class sets up first because makeModel needs the open project. An ASSERT inside
    // makeModel leaves just that function, so the wrapper is what stops SetUp before the next line
    // uses a null modelItem.
    void SetUp() override
    {
        PathlineItemProject::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeModel(3, 2, 1));
        modelFolder = modelItem->model()->GetModelFolderPath(true);
    }

    // The map key is the particle's own m_id, not particleID, which is 1 for every particle made
    // here.
    static void addParticle(ZModflowPathline* instance)
    {
        Particle start;
        start.particleID = 1;
        start.cell = ZCell3D(0, 0, 0);
        start.local = ZPoint3D(0.5, 0.5, 0.5);
        // The CSV round trip at the end of the file looks for this tag.
        start.tag = QStringLiteral("well");
        instance->Particles.insert(start.m_id, start);
    }

    // The flow model's files MODPATH needs, as a MODFLOW run leaves them: the budget file holds
    // the face flows MODPATH 7 reads (checked before a start), the others are not read here.
    void placeFlowModelFiles(const QStringList& names = {"modflow.bas6", "modflow.dis", "modflow.flow", "modflow.head"})
    {
        // This adds or overwrites the named files but removes none, so a caller that wants a file
        // to be absent has to delete it beforehand.
        for (const QString& name : names)
            writeWholeFile(modelFolder + name, name == "modflow.flow" ? faceFlows({"FLOW RIGHT FACE", "FLOW FRONT FACE"})
                                                                      : QByteArray("flow model file"));
    }

    // Writes one full-grid record per text, in the order given. The 3, 2, 1 and the 6 values (3 x
    // 2 x 1) repeat the grid size chosen in SetUp, so they have to change together.
    static QByteArray faceFlows(const QList<const char*>& texts)
    {
        BudgetFileWriter budget;
        for (const char* text : texts)
            budget.full(1, 1, text, 3, 2, 1, QVector<float>(6, 0.5f));
        return budget.bytes();
    }

    // A stand-in MODPATH: keeps each line it gets on standard input, then writes the outputs.
    QString writeFakeModpath(const QByteArray& afterAnswer = QByteArray())
    {
        // The outputs wait under neutral names because the script learns the instance's file name
        // from the line it is sent.
        writeWholeFile(modelFolder + "endpoint.txt", kEndPointFile);
        writeWholeFile(modelFolder + "pathline.txt", kPathlineFile);
        // The line is logged with its carriage return, then cleaned: "MODPATH-ABCDE.sim\r" loses
        // the "\r", then ".sim", and the outputs become MODPATH-ABCDE.endpoint and
        // MODPATH-ABCDE.pathline. With the "\r" left in, the suffix would not match. Paths are
        // relative, so the engine has to run in the model folder. The text in afterAnswer runs
        // after the logging and before the copies, so it can keep the outputs from appearing.
        return writeScript(dir.filePath("mp7.sh"),
                           "IFS= read -r line\n"
                           "printf '%s\\n' \"$line\" >> received.txt\n" + afterAnswer +
                               "base=$(printf '%s' \"$line\" | tr -d '\\r')\nbase=${base%.sim}\n"
                               "cp endpoint.txt \"$base.endpoint\"\ncp pathline.txt \"$base.pathline\"\n"
                               "echo ' Normal termination.'\n");
    }

    // True means the run started and ended within the limit, not that it succeeded: a failing
    // engine gives true as well. False means that the start was refused or that the time ran out.
    bool runToEnd(XModflowPathlineItem* item, int limitMs = 30000)
    {
        // The spy is connected before the start so that a run that ends quickly is not missed.
        QSignalSpy ended(item, &XModflowPathlineItem::runEnded);
        item->runModpath();
        // A refused start leaves the item idle and no end signal would follow, so waiting would
        // just use up the whole limit.
        if (!item->isRunning())
            return false;
        QDeadlineTimer deadline(limitMs);
        // Each wait returns early when the signal arrives. The slices of 200 ms let the loop check
        // the overall deadline in between.
        while (ended.isEmpty() && !deadline.hasExpired())
            ended.wait(200);
        return !ended.isEmpty();
    }

    // Gives an empty string while the item has no console yet, which is the case until a run has
    // passed its checks.
    static QString consoleText(XModflowPathlineItem* item)
    {
        return item->console() ? item->console()->textBox->toPlainText() : QString();
    }

    // File names are appended with a plain +, so the path has to end with a separator.
    QString modelFolder;
};

// Covers the ids of instances within one folder and what a save and reopen brings back.
TEST_F(PathlineItemRunTest, NewInstancesTakeDistinctIdsAndComeBackWithTheProject)
{
    XModflowPathlineItem* first = addInstance();
    ASSERT_NE(first, nullptr);
    XModflowPathlineItem* second = addInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->text(0), "Modpath Instance");
    EXPECT_EQ(first->pathline()->m_id.size(), 5);
    EXPECT_NE(first->pathline()->m_id, second->pathline()->m_id);

    // A third instance whose drawn id collides with the first one draws again.
    second->pathline()->m_id = first->pathline()->m_id;
    XModflowPathlineItem* third = addInstance();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third->pathline()->m_id, first->pathline()->m_id);
    // Stored rows are found by instance id, so the second instance needs an id of its own again
    // before the project is saved. The ids passed in are the ones the new id must avoid.
    second->pathline()->m_id = ZModflowPathline::newInstanceId({first->pathline()->m_id, third->pathline()->m_id});

    addParticle(first->pathline());
    // The particle went straight into the map, past the item's own commands, so the instance and
    // the session are marked as changed by hand.
    first->pathline()->m_bChanged = true;
    appData.session().markChanged();
    const QString id = first->pathline()->m_id;
    // The item pointers belong to the project as it was before this call. The id is copied out
    // beforehand, and the model item and then the folder are looked up again, in that order
    // because findFolder goes through modelItem.
    reopen();
    modelItem = models()->GetModelItems().value(0);
    ASSERT_NE(modelItem, nullptr);
    ASSERT_NO_FATAL_FAILURE(findFolder());
    QStringList storedIds;
    int storedParticles = 0;
    for (int i = 0; i < folder->childCount(); ++i)
        if (auto* item = dynamic_cast<XModflowPathlineItem*>(folder->child(i))) {
            storedIds << item->pathline()->m_id;
            storedParticles += item->pathline()->Particles.size();
        }
    EXPECT_EQ(storedIds.size(), 3);
    EXPECT_TRUE(storedIds.contains(id));
    // The sum runs over the three instances, so 1 also shows that the particle came back under one
    // instance and was not loaded into the others.
    EXPECT_EQ(storedParticles, 1);
}

TEST_F(PathlineItemRunTest, StoredInstancesComeBackUnderTheirOwnNames)
{
    XModflowPathlineItem* renamed = addInstance();
    ASSERT_NE(renamed, nullptr);
    XModflowPathlineItem* plain = addInstance();
    ASSERT_NE(plain, nullptr);
    // One instance gets a name and the other keeps the default, so a caption taken from the wrong
    // instance would show.
    renamed->pathline()->m_qsDisplayName = QStringLiteral("Wells West");
    renamed->pathline()->m_bChanged = true;
    plain->pathline()->m_bChanged = true;
    appData.session().markChanged();
    reopen();
    modelItem = models()->GetModelItems().value(0);
    ASSERT_NE(modelItem, nullptr);
    ASSERT_NO_FATAL_FAILURE(findFolder());
    QStringList captions;
    for (int i = 0; i < folder->childCount(); ++i)
        captions << folder->child(i)->text(0);
    // Comparing whole lists checks the order in the folder as well as the names.
    EXPECT_EQ(captions, QStringList({"Wells West", "Modpath Instance"}));
}

TEST_F(PathlineItemRunTest, RemovingAnInstanceTakesItsStoredRows)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    item->pathline()->m_bChanged = true;
    // Writes the instance's rows directly, without saving the project, so the reads below find
    // them at once.
    ASSERT_TRUE(item->pathline()->writeXML());
    // A second object with the same id reads what is stored, independent of the particles the item
    // holds in memory.
    ZModflowPathline stored(modelItem->model(), nullptr);
    stored.m_id = item->pathline()->m_id;
    QMap<QString, Particle> particles;
    ASSERT_TRUE(stored.LoadParticleMap("Particles", particles));
    EXPECT_EQ(particles.size(), 1);

    EXPECT_TRUE(item->removeDataFromDatabase());
    // Emptied so that nothing from the first load is left in the map when the rows are asked for
    // again.
    particles.clear();
    EXPECT_FALSE(stored.LoadParticleMap("Particles", particles)) << "no rows of the set remain";
    EXPECT_FALSE(stored.readXML()) << "no document row remains";
}

TEST_F(PathlineItemRunTest, ChecksBeforeTheStartStopAtTheFirstProblem)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    // One start attempt: whether the engine file exists, whether there is a starting point, which
    // flow files are present, and the one message expected.
    struct Case {
        bool engine;
        bool particles;
        QStringList files;
        QString message;
    };
    const QStringList all = {"modflow.bas6", "modflow.dis", "modflow.flow", "modflow.head"};
    // The rows follow the order of the checks. Most lack a single thing; the row without budget
    // and head lacks two, which pins down which of them is reported.
    const QList<Case> cases = {
        {false, true, all, "The executable file for MODPATH does not exist.\nPlease check File > Preferences"},
        {true, false, all, "No particles found.\n"},
        {true, true, {"modflow.dis", "modflow.flow", "modflow.head"}, "MODFLOW basic data file does not exist.\n"},
        {true, true, {"modflow.bas6", "modflow.flow", "modflow.head"}, "MODFLOW discretization file does not exist.\n"},
        // Budget and head both missing: only the budget is reported.
        {true, true, {"modflow.bas6", "modflow.dis"}, "MODFLOW cell-by-cell budget output file does not exist.\n"},
        {true, true, {"modflow.bas6", "modflow.dis", "modflow.flow"}, "MODFLOW head output file does not exist.\n"},
    };
    const QString engine = writeFakeModpath();
    for (const Case& c : cases) {
        // The files of the previous case are still there. Without this, the case that lacks
        // modflow.bas6 would find the one written for the case before it.
        for (const QString& name : all)
            QFile::remove(modelFolder + name);
        placeFlowModelFiles(c.files);
        appData.engines.modpath = c.engine ? engine : dir.filePath("no-such-mp7");
        item->pathline()->Particles.clear();
        if (c.particles)
            addParticle(item->pathline());
        interaction.messages.clear();
        item->runModpath();
        // The comparison is with a list of one, so a second message after the first problem would
        // fail too.
        EXPECT_EQ(interaction.messages, QStringList{c.message}) << c.message.toStdString();
        EXPECT_FALSE(item->isRunning());
    }

    // Every file there, but the budget file lacks the flow across rows MODPATH 7 reads.
    placeFlowModelFiles();
    // Engine and particle are left over from the last case, which had both, and the other files
    // are in place. The missing record is therefore the one thing that can stop this start.
    ASSERT_TRUE(writeWholeFile(modelFolder + "modflow.flow", faceFlows({"FLOW RIGHT FACE"})));
    interaction.messages.clear();
    item->runModpath();
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages[0].contains("\"FLOW FRONT FACE\"")) << interaction.messages[0].toStdString();
    EXPECT_FALSE(item->isRunning());

    // The console is created after the checks, so it is still null after this many refused starts.
    EXPECT_EQ(item->console(), nullptr) << "no run got as far as the console";
    // The script logs its input line before anything else, so a missing log shows that no engine
    // received an answer.
    EXPECT_FALSE(QFile::exists(modelFolder + "received.txt"));
}

TEST_F(PathlineItemRunTest, EachRunAnswersTheSimulationFileOnceAndReadsTheOutputs)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    // A fixed id makes the file names predictable: the simulation file becomes MODPATH-ABCDE.sim.
    item->pathline()->m_id = QStringLiteral("ABCDE");
    addParticle(item->pathline());
    placeFlowModelFiles();
    appData.engines.modpath = writeFakeModpath();

    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    EXPECT_TRUE(QFile::exists(modelFolder + "MODPATH-ABCDE.sim")) << "the input files were built";
    EXPECT_EQ(item->pathline()->EndPoints.size(), 1);
    EXPECT_EQ(item->pathline()->Pathlines.size(), 1);
    ASSERT_NE(item->console(), nullptr);
    EXPECT_EQ(item->console()->windowTitle(), "MODPATH Output");
    EXPECT_TRUE(consoleText(item).contains("Normal termination."));
    EXPECT_TRUE(consoleText(item).endsWith(" Run Finished or Terminated.")) << consoleText(item).toStdString();
    EXPECT_TRUE(item->console()->pbClose->isEnabled());
    EXPECT_FALSE(item->console()->pbTerminate->isEnabled());
    EXPECT_TRUE(item->pathline()->LastRunTime.isValid());
    EXPECT_FALSE(appData.session().modelRunning);

    // The reused console is cleared; the engine again gets the one line.
    ModflowOutputDialog* console = item->console();
    ASSERT_TRUE(runToEnd(item));
    EXPECT_EQ(item->console(), console);
    // If the second run had appended to the old text, the closing line would be counted twice.
    EXPECT_EQ(consoleText(item).count(" Run Finished or Terminated."), 1);
    // The script appends to this file, so it covers both runs: one line for each, ending in the
    // "\r\n" that the item sent.
    EXPECT_EQ(readWholeFile(modelFolder + "received.txt"), QByteArray("MODPATH-ABCDE.sim\r\nMODPATH-ABCDE.sim\r\n"));
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
}

// A flow run replaces the flow the pathlines were tracked on: the pathlines, end points and
// their files go as it starts, the starting points stay for the next tracking.
TEST_F(PathlineItemRunTest, AFlowRunTakesThePathlinesOfTheFlowItReplaced)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    placeFlowModelFiles();
    appData.engines.modpath = writeFakeModpath();
    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(item->pathline()->Pathlines.size(), 1);
    // Shows that the file was there before the flow run, so its absence further down means it was
    // deleted.
    ASSERT_TRUE(QFile::exists(item->pathline()->instanceFilePath(".pathline")));

    appData.preferences().saveProjectFileOption = 1;
    // This engine only prints its success line and writes no results, so what disappears below is
    // not merely overwritten by new output.
    appData.engines.modflow2005 = writeScript(dir.filePath("mf.sh"), "echo ' Normal termination of simulation'\n");
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem)) << interaction.messages.join('|').toStdString();
    EXPECT_TRUE(item->pathline()->Pathlines.isEmpty());
    EXPECT_TRUE(item->pathline()->EndPoints.isEmpty());
    for (const QString& file : item->pathline()->outputFiles())
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    EXPECT_EQ(item->pathline()->Particles.size(), 1) << "the starting points stay";
}

// Pathlines traced on the flow of a run the program built: the instance names that run in its
// tool tip. A recharge entered afterwards changes the model the flow came from: the entry shows
// the warning sign and says so, also after MODPATH traced the same flow again; the next flow
// run takes the pathlines, and those traced on its flow say nothing of a change.
TEST_F(PathlineItemRunTest, PathlinesSayWhenTheModelChangedSinceTheFlowTheyWereTracedOn)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    appData.engines.modpath = writeFakeModpath();
    // The budget is prepared outside the model folder and the engine script copies it in. Each
    // flow run thus leaves a freshly written modflow.flow, whose time the tool tip quotes.
    writeWholeFile(dir.filePath("run.flow"), faceFlows({"FLOW RIGHT FACE", "FLOW FRONT FACE"}));
    appData.engines.modflow2005 =
        writeScript(dir.filePath("mf.sh"), QString("cp '%1' modflow.flow\necho heads > modflow.head\n"
                                                   "echo ' Normal termination of simulation'\n")
                                               .arg(dir.filePath("run.flow"))
                                               .toUtf8());
    // The check that compares the model with its last run happens later, through the event loop.
    // Reading the tool tip or the sign before it is done could show the previous state.
    const auto settled = [this] {
        QCoreApplication::processEvents();
        return QTest::qWaitFor([this] { return !modelItem->isRunMarkCheckPending(); });
    };
    const auto flowRun = [&] { return runModflowFromMenu(*window, *modelItem) && settled(); };
    // A function rather than a fixed string, because the time is read from modflow.flow at the
    // moment of the call and changes with the next flow run.
    const auto tracedOn = [&] {
        return "Traced on the flow of the run of "
               + QFileInfo(modelFolder + "modflow.flow").lastModified().toString("yyyy-MM-dd hh:mm:ss");
    };
    const auto sign = [item] { return !item->data(0, Qt::DecorationRole).value<QIcon>().isNull(); };
    const auto tip = [item] { return item->data(0, Qt::ToolTipRole).toString().toStdString(); };

    ASSERT_TRUE(flowRun()) << interaction.messages.join('|').toStdString();
    ASSERT_TRUE(runToEnd(item) && settled()) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(item->pathline()->Pathlines.size(), 1);
    EXPECT_EQ(tip(), (tracedOn() + ".").toStdString());
    EXPECT_FALSE(sign());

    modelItem->setAsActiveModel();
    window->modelMenu()->modflowMenu()->packageAction(XEnum::MDT_RCH)->trigger();
    auto* rch = modelItem->model()->packageSet().packageAs<ZModflowRCHPackage>(PackageKind::RCH);
    ASSERT_NE(rch, nullptr);
    // The current cell's values are fetched into currentCellValues first, then one is changed
    // there and the set is written back. Without the fetch there would be no values to edit.
    rch->GetCurrentCellValue();
    rch->currentCellValues[0] = 0.002;
    ASSERT_TRUE(rch->SetCurrentCellValue());
    // The answer is queued before the trigger because a question raised while the edit is being
    // finished is answered from this list.
    interaction.answers = {UserInteraction::Yes};
    toolMenu()->finishEditAction->trigger();
    ASSERT_TRUE(settled());
    // Kept as a string because the same text is expected again after the next tracking: MODPATH
    // does not touch modflow.flow, so neither the quoted time nor the warning may change.
    const std::string changed = (tracedOn() + ".\nThe model has changed since this run: run it again for results of "
                                              "the model as it is now.")
                                    .toStdString();
    EXPECT_EQ(tip(), changed);
    EXPECT_TRUE(sign());
    ASSERT_TRUE(runToEnd(item) && settled());
    EXPECT_EQ(tip(), changed) << "traced again on the same flow";

    ASSERT_TRUE(flowRun());
    EXPECT_TRUE(item->pathline()->Pathlines.isEmpty());
    // The flow run removed the pathlines, so there is no run left to name and no warning to give.
    EXPECT_EQ(tip(), "") << "nothing traced";
    EXPECT_FALSE(sign());
    ASSERT_TRUE(runToEnd(item) && settled());
    EXPECT_EQ(tip(), (tracedOn() + ".").toStdString());
    EXPECT_FALSE(sign());
}

// The engine setting holds a name without a directory, so the program has to be found through the
// search path.
TEST_F(PathlineItemRunTest, ABareProgramNameRunsTheMatchOnThePath)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    placeFlowModelFiles();
    ASSERT_TRUE(QDir(dir.path()).mkpath("bin"));
    // The copy carries the bare name "mp7". The script it is made from is called mp7.sh and lies
    // outside bin, so it cannot be the match.
    ASSERT_TRUE(QFile::copy(writeFakeModpath(), dir.filePath("bin/mp7")));
    // The owner needs both rights: execute to start the script and read so that the shell can load
    // it.
    QFile::setPermissions(dir.filePath("bin/mp7"), QFile::ReadOwner | QFile::ExeOwner);
    PathInFront path(dir.filePath("bin"));
    appData.engines.modpath = QStringLiteral("mp7");

    ASSERT_TRUE(runToEnd(item)) << interaction.messages.join('|').toStdString();
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(item->pathline()->Pathlines.size(), 1);
}

TEST_F(PathlineItemRunTest, AFailedRunSaysSoWithTheEnginesOwnMessage)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    placeFlowModelFiles();
    struct Case {
        const char* name;
        QByteArray script;
        QString verdict;
        QString engineMessage;  // its error line when it printed one, else its last words
    };
    // The first engine prints to both streams, and the line from the error stream is the one
    // quoted. The second ends with exit code 0 but without the success line, which counts as a
    // failure too, and its last output line is quoted.
    const QList<Case> cases = {
        {"exit status 2", "echo 'Quasi-3d confining beds are not allowed. Stop.'\n"
                          "echo 'Fortran runtime error: End of file' >&2\nexit 2\n",
         "The run failed: the engine ended with exit code 2.",
         "\nThe engine reported: Fortran runtime error: End of file"},
        {"no line of success", "echo 'Particle tracking stopped early'\nexit 0\n",
         "The run failed: the engine ended without \"Normal termination.\".",
         "\nThe engine's last message: Particle tracking stopped early"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appData.engines.modpath = writeScript(dir.filePath("mp7-failing.sh"), c.script);
        interaction.messages.clear();
        // A failed run still starts and ends, so this holds; the failure shows in the texts below.
        ASSERT_TRUE(runToEnd(item));
        const QString expected = c.verdict + c.engineMessage;
        // The console puts a space before the verdict, and the message box shows the same text
        // without it.
        EXPECT_TRUE(consoleText(item).contains(" Run Finished or Terminated.\n " + expected)) << consoleText(item).toStdString();
        EXPECT_EQ(interaction.messages, QStringList{expected});
        EXPECT_TRUE(item->console()->pbClose->isEnabled());
    }
}

TEST_F(PathlineItemRunTest, AModelWithAConfiningBedIsRefusedBeforeTheRun)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    placeFlowModelFiles();
    appData.engines.modpath = writeFakeModpath();
    // Changed in memory after the flow files were placed, so the refusal has to come from the
    // model's own layer data; those files stay as they were.
    modelItem->model()->grid().discretization->layers[0].LAYCBD = 1;

    // Called directly rather than through runToEnd, because a refused start gives no end to wait
    // for.
    item->runModpath();
    EXPECT_FALSE(item->isRunning());
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages[0].startsWith("MODPATH 7 cannot track particles in a model with quasi-3D confining beds."))
        << interaction.messages[0].toStdString();
    EXPECT_TRUE(interaction.messages[0].contains("(LAYCBD): 1.")) << interaction.messages[0].toStdString();
    EXPECT_EQ(item->console(), nullptr);
    EXPECT_FALSE(QFile::exists(modelFolder + "received.txt")) << "the engine never started";
}

TEST_F(PathlineItemRunTest, ASecondStartIsRefusedAndAKillLeavesTheResultsEmpty)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    placeFlowModelFiles();
    appData.engines.modpath = writeFakeModpath();
    // A complete first run fills the results, so finding them empty at the end shows that they
    // were cleared.
    ASSERT_TRUE(runToEnd(item));
    ASSERT_FALSE(item->pathline()->Pathlines.isEmpty());

    // This engine answers nothing until it is killed.
    appData.engines.modpath = writeFakeModpath("echo working\nexec sleep 60\n");
    QSignalSpy ended(item, &XModflowPathlineItem::runEnded);
    item->runModpath();
    ASSERT_TRUE(item->isRunning());
    QDeadlineTimer deadline(10000);
    // Waits for the engine's first output, so the steps below meet a process that is really
    // running. The waits also keep events moving, which the console needs to receive text.
    while (!consoleText(item).contains("working") && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_TRUE(appData.session().modelRunning);
    EXPECT_FALSE(item->console()->pbClose->isEnabled());

    interaction.messages.clear();
    item->runModpath();
    EXPECT_EQ(interaction.messages, QStringList{"Model is running. Please wait until the model run is complete.\n"});
    EXPECT_TRUE(item->isRunning());

    // The answer is queued first because terminateRun asks before it kills.
    interaction.answers = {UserInteraction::No};
    item->terminateRun();
    EXPECT_TRUE(item->isRunning()) << "No leaves the engine running";

    interaction.answers = {UserInteraction::Yes};
    item->terminateRun();
    QDeadlineTimer killDeadline(10000);
    while (ended.isEmpty() && !killDeadline.hasExpired())
        ended.wait(100);
    // Exactly one signal: neither the refused second start nor the declined termination may report
    // an end.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(consoleText(item).endsWith(" Run Finished or Terminated."));
    EXPECT_TRUE(item->pathline()->Pathlines.isEmpty());
    EXPECT_TRUE(item->pathline()->EndPoints.isEmpty());
    EXPECT_TRUE(item->pathline()->TimeMarks.isEmpty());
    EXPECT_FALSE(appData.session().modelRunning);
}

TEST_F(PathlineItemRunTest, ContextMenuFollowsTheRecordsAndThePlaceInTheFolder)
{
    XModflowPathlineItem* first = addInstance();
    XModflowPathlineItem* second = addInstance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Tells three states apart: no value when the entry is not in the menu, false when it is shown
    // but disabled, true when it can be used.
    auto entry = [](XModflowPathlineItem* item, const QString& text) -> std::optional<bool> {
        for (const auto& e : item->contextMenuEntries())
            if (e.text == text)
                return e.enabled;
        return std::nullopt;
    };
    // The first of two instances has no place above it, so the entry is left out rather than
    // disabled; the last one lacks "Move Down" in the same way.
    EXPECT_EQ(entry(first, "Move Up"), std::nullopt);
    EXPECT_EQ(entry(first, "Move Down"), std::optional<bool>(true));
    EXPECT_EQ(entry(second, "Move Up"), std::optional<bool>(true));
    EXPECT_EQ(entry(second, "Move Down"), std::nullopt);

    EXPECT_EQ(entry(first, "Export Starting Points"), std::optional<bool>(false));
    EXPECT_EQ(entry(first, "Export to Shapefile"), std::optional<bool>(false));
    Particle end;
    first->pathline()->EndPoints.insert(end.m_id, end);
    EXPECT_EQ(entry(first, "Export End Points"), std::optional<bool>(true));
    EXPECT_EQ(entry(first, "Export to Shapefile"), std::optional<bool>(false)) << "end points alone do not enable it";
    addParticle(first->pathline());
    EXPECT_EQ(entry(first, "Export Starting Points"), std::optional<bool>(true));
    EXPECT_EQ(entry(first, "Export to Shapefile"), std::optional<bool>(true));

    // Reset so that the flag checked at the end can only have been set by the deletion.
    first->pathline()->m_bChanged = false;
    // Clears the end points along with the starting points, as the checks below show.
    first->deleteAllParticles();
    EXPECT_TRUE(first->pathline()->Particles.isEmpty());
    EXPECT_TRUE(first->pathline()->EndPoints.isEmpty());
    EXPECT_TRUE(first->pathline()->m_bChanged);
}

TEST_F(PathlineItemRunTest, ParticleFilesAndShapefilesFromTheContextMenu)
{
    XModflowPathlineItem* item = addInstance();
    ASSERT_NE(item, nullptr);
    addParticle(item->pathline());
    const QString csv = dir.filePath("starts.csv");
    // The file dialog takes its answer from this list, so it has to be filled before the command
    // runs.
    interaction.fileNames = QStringList{csv};
    item->ExportParticleToCSV();
    EXPECT_TRUE(readWholeFile(csv).contains("#PARTICLE aka #STARTINGLOCATION\r\n"));

    // Emptied so that the single particle found after the import must have come from the file.
    item->deleteAllParticles();
    // Set up before the import because that call blocks in its modal dialog; the timer fires
    // inside the dialog's event loop and fills it in there.
    whenImportDialogOpens([&](ImportParticlesDialog& dialog) {
        interaction.fileNames = QStringList{csv};
        dialog.pbFile->click();
        dialog.pbOK->click();
    });
    item->ImportParticleFromCSV();
    ASSERT_EQ(item->pathline()->Particles.size(), 1);
    // The tag shows that the particle's data made the trip through the file, not just the number
    // of rows.
    EXPECT_EQ(item->pathline()->Particles.first().tag, "well");

    interaction.messages.clear();
    interaction.fileNames = QStringList{dir.filePath("shapes.zip")};
    item->ExportToShapefile();
    EXPECT_EQ(interaction.messages, QStringList{"Shapefile saved successfully."});
    EXPECT_TRUE(QFile::exists(dir.filePath("shapes.zip")));

    // Cancelled dialogs do nothing.
    interaction.messages.clear();
    // No file name is queued any more, so both dialogs come back empty, and neither a success nor
    // an error message may follow.
    item->ExportEndPointToCSV();
    item->ExportToShapefile();
    EXPECT_TRUE(interaction.messages.isEmpty());
}

}  // namespace
