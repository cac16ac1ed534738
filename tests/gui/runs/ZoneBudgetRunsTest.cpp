// ZONEBUDGET runs of a model item on a stand-in engine (a shell script): the answers on standard
// input, the refusals before a run, a batch over zone-array files, and the ZoneBudget menu.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "core/app/ApplicationInfo.h"
#include "gui/menus/ZoneBudgetMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/model/XModflowPropertyTable.h"
#include <QTableWidgetItem>
#include "gui/widgets/XStatusBarLabels.h"
#include "core/packages/zonebudget/ZModflowZoneBudget.h"
#include "core/app/XEnum.h"
#include <QLabel>
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "gui/runs/ModflowOutputDialog.h"

#include "core/packages/oc/ZModflowOCPackage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Runs ZONEBUDGET from a model item against small shell scripts that take the engine's place. A
// script copies its standard input to received.txt in its working folder, so the tests can compare
// the item's answers byte for byte and see which folder a run used. Zone numbers go into the
// model's data store before a run, and the item turns them into the zone file. A single run goes
// on after RunZoneBudget returns and needs waitForEnd, whereas the batch call returns when the
// batch is over. Messages and prepared answers pass through the recording interaction.
QString writeEngineScript(const QString& path, const QByteArray& body)
{
    writeWholeFile(path, "#!/bin/sh\n" + body);
    // The item starts the script as a program, so the owner needs the execute bit, and the shell
    // needs to read it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The answers are lines ended by CR LF, in the order the item sends them. The budget file is the
// part that varies: "modflow.flow" for a run in the model folder, "../modflow.flow" for a batch
// run one folder below.
QByteArray expectedAnswers(const QByteArray& budgetFile)
{
    // The title is put together from the application's own name and version, so a new version does
    // not break the comparison.
    const QString title = QStringLiteral("ZoneBudget; Built by %1 %2")
                              .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    return "zonebudget ZBLST CSV CSV2\r\n" + budgetFile + "\r\n" + title.toUtf8() + "\r\nzonebudget.zones\r\nA\r\n";
}

class ZoneBudgetRunsTest : public MainWindowProject
{
protected:
    XModflowItem* newModel()
    {
        appData.preferences().saveProjectFileOption = 1;
        // Three columns, two rows and one layer: six cells, which is why the zone lists in these
        // tests have six numbers.
        return models()->AddNewModel(uniformGrid(3, 2, 1, 1));
    }

    // Waits in steps of 50 ms with the event loop running, which lets the item learn that its
    // process has ended. An item that never started a run also gives true at once, so callers
    // check what the run left behind as well.
    bool waitForEnd(XModflowItem* item, int limitMs = 20000)
    {
        QDeadlineTimer deadline(limitMs);
        while (item->IsRunning() && !deadline.hasExpired())
            QTest::qWait(50);
        return !item->IsRunning();
    }

    static QString consoleText(XModflowItem* item)
    {
        // Before a first run there is no console, and the text is then empty.
        return item->console() ? item->console()->textBox->toPlainText() : QString();
    }

    RecordingInteraction interaction;
};

TEST_F(ZoneBudgetRunsTest, ASingleRunAnswersTheEngineAndWritesTheZoneFile)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    // Six zones in row order: 1 1 2 is the first row and 1 2 2 the second, as the zone file has to
    // show them.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1,
                                                 {1, 1, 2, 1, 2, 2}));
    // `cat` ends at the end of its input, so this run finishes only once the item has closed the
    // engine's standard input.
    appData.engines.zoneBudget = writeEngineScript(dir.filePath("zonbud.sh"), "cat > received.txt\n");
    item->RunZoneBudget();
    ASSERT_TRUE(waitForEnd(item));
    const QString folder = model->GetModelFolderPath(false);
    EXPECT_EQ(readWholeFile(folder + "received.txt"), expectedAnswers("modflow.flow"));
    // The first line gives layers, rows and columns. A layer with differing zones is written out
    // row by row under INTERNAL; a uniform one becomes a CONSTANT line, as in the batch test.
    EXPECT_EQ(readWholeFile(folder + "zonebudget.zones"),
              QByteArray("1 2 3\r\nINTERNAL () -1  -- 2. Zone Array of Layer 1\r\n1 1 2 \r\n1 2 2 \r\n"));
    EXPECT_TRUE(readWholeFile(folder + "ZoneBudget_build_log.txt").contains("...completed successfully."));
    EXPECT_TRUE(consoleText(item).startsWith(" Starting ZoneBudget...")) << consoleText(item).toStdString();
    EXPECT_EQ(item->zoneFileFlag(), 0);
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
}

// A run that writes no budget of its own (the engine stops before its listing) leaves the files of
// the run before in their places and says so; one that writes them replaces them.
TEST_F(ZoneBudgetRunsTest, AFailedRunKeepsTheBudgetsOfTheRunBeforeUnlessItWroteItsOwn)
{
    XModflowItem* item = newModel();
    ASSERT_NE(item, nullptr);
    ZModflowData* model = item->model();
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1,
                                                 {1, 1, 2, 1, 2, 2}));
    ASSERT_TRUE(QDir().mkpath(model->GetModelFolderPath(false)));
    const QString listing = model->GetModelFolderPath(false) + "zonebudget.zblst";
    // `after` is what the listing must hold when the run has ended, and `told` whether the user is
    // informed that old results were kept. Both scripts read their input to the end first, so they
    // differ in what they write and in their exit code.
    const struct {
        const char* what;
        QByteArray engine;
        QByteArray after;
        bool told;
    } cases[] = {
        {"stopped before its output", "cat > /dev/null\necho 'Error opening file'\nexit 1\n", "the run before's", true},
        {"ended after writing", "cat > /dev/null\nprintf 'new' > zonebudget.zblst\n", "new", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The old listing is put back and the messages are cleared for each case, so the second
        // case cannot pass or fail on what the first left.
        ASSERT_TRUE(writeWholeFile(listing, "the run before's"));
        interaction.messages.clear();
        appData.engines.zoneBudget = writeEngineScript(dir.filePath("zonbud.sh"), c.engine);
        item->RunZoneBudget();
        ASSERT_TRUE(waitForEnd(item));
        EXPECT_EQ(readWholeFile(listing), c.after);
        // No copy under the ".previous" name may remain, whether the old listing was kept or
        // replaced.
        EXPECT_FALSE(QFileInfo::exists(listing + ".previous"));
        const QString note = "This run wrote no results of its own; the results of the previous run stay as they were: "
                             "zonebudget.zblst.";
        // Compared with `told` in both directions: the note has to be absent when the run wrote a
        // listing of its own.
        EXPECT_EQ(interaction.messages.join('|').contains(note), c.told) << interaction.messages.join('|').toStdString();
    }
}

// The refusals follow one another on one model, and the message count grows by one with each of
// the first three. Every step clears away the obstacle it set up, so that the next run gets as far
// as its own.
TEST_F(ZoneBudgetRunsTest, RefusalsLeaveTheModelFolderAsItWas)
{
    XModflowItem* item = newModel();
    ZModflowData* model = item->model();
    const QString folder = model->GetModelFolderPath(true);

    appData.engines.zoneBudget = dir.filePath("absent/zonbud");
    item->RunZoneBudget();
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages.last(),
              "The executable file for ZoneBudget does not exist.\nPlease check File > Preferences");
    EXPECT_FALSE(QFileInfo::exists(folder + "zonebudget.zones"));
    EXPECT_FALSE(QFileInfo::exists(folder + "ZoneBudget_build_log.txt"));

    // A read-only result file (in the engine's spelling) stops the run before anything is written.
    appData.engines.zoneBudget = writeEngineScript(dir.filePath("zonbud.sh"), "cat > received.txt\n");
    const QString csv = folder + "ZoneBudget.csv";
    ASSERT_TRUE(writeWholeFile(csv, "old"));
    // Without write permission the file fails the check that is made before the zone file and the
    // build log are written.
    QFile::setPermissions(csv, QFile::ReadOwner);
    item->RunZoneBudget();
    ASSERT_EQ(interaction.messages.size(), 2);
    EXPECT_TRUE(interaction.messages.last().startsWith("Could not write to one or more of the following result files:\n"));
    EXPECT_TRUE(interaction.messages.last().contains(csv));
    EXPECT_FALSE(item->IsRunning());
    EXPECT_FALSE(QFileInfo::exists(folder + "zonebudget.zones"));
    EXPECT_FALSE(QFileInfo::exists(folder + "ZoneBudget_build_log.txt"));
    // The file is made writable and removed, or the next run would be refused for the same reason.
    QFile::setPermissions(csv, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(csv);

    // A zone file that cannot be written stops the run with the build log.
    ASSERT_TRUE(QDir().mkpath(folder + "zonebudget.zones"));
    item->RunZoneBudget();
    EXPECT_FALSE(item->IsRunning());
    ASSERT_EQ(interaction.messages.size(), 3);
    EXPECT_TRUE(interaction.messages.last().contains("...Could not open the following file for writing."))
        << interaction.messages.last().toStdString();
    EXPECT_EQ(item->console(), nullptr) << "no run was started";
    QDir(folder + "zonebudget.zones").removeRecursively();

    // A program that cannot start is reported in the console.
    appData.engines.zoneBudget = writeEngineScript(dir.filePath("broken.sh"), "");
    // Rewriting the file keeps its execute bit. The program therefore exists and passes the first
    // check, but the system cannot start it because its interpreter is missing.
    writeWholeFile(appData.engines.zoneBudget, "#!/no/such/interpreter\n");
    item->RunZoneBudget();
    ASSERT_TRUE(waitForEnd(item));
    EXPECT_TRUE(consoleText(item).contains(" The process failed to start.")) << consoleText(item).toStdString();

    // An output control that saves no budget leaves ZONEBUDGET nothing of the model's run to read.
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->SaveFlow = false;
    appData.engines.zoneBudget = writeEngineScript(dir.filePath("zonbud.sh"), "cat > received.txt\n");
    // The run that failed to start had already written its zone file. It is removed so that its
    // absence below shows a refusal before writing.
    QFile::remove(folder + "zonebudget.zones");
    // The count is taken afresh here, so the check does not depend on whether the failed start
    // added a message.
    const int told = interaction.messages.size();
    item->RunZoneBudget();
    EXPECT_FALSE(item->IsRunning());
    ASSERT_EQ(interaction.messages.size(), told + 1);
    EXPECT_TRUE(interaction.messages.last().contains("\"Save Flow\" in Output Control")) << interaction.messages.last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "zonebudget.zones"));
    // None of the earlier runs in this test got a working script going, so the file would have to
    // come from this one.
    EXPECT_FALSE(QFileInfo::exists(folder + "received.txt"));
}

TEST_F(ZoneBudgetRunsTest, ABatchRunsEachFileInItsOwnFolderAndStopsAfterATerminatedRun)
{
    XModflowItem* item = newModel();
    ZModflowData* model = item->model();
    // These zones differ from those in the three files, so the comparison at the end shows whether
    // the batch touched the stored ones.
    const QList<double> ownZones{1, 1, 1, 2, 2, 2};
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1, ownZones));
    QDir().mkpath(dir.filePath("one"));
    QDir().mkpath(dir.filePath("two"));
    // Two files share the base name "zones" and would collide in one folder; the second one gets
    // zones_2.
    const QString first = dir.filePath("one/zones.3darray");
    const QString second = dir.filePath("two/zones.3darray");
    const QString third = dir.filePath("last.3darray");
    // These files give columns, rows and layers, the reverse of the order in the zone file the
    // item writes.
    ASSERT_TRUE(writeWholeFile(first, "#3DMODFLOWARRAY\n3 2 1\nINTERNAL 1 (FREE) 0\n5 5 6\n6 7 7\n"));
    ASSERT_TRUE(writeWholeFile(second, "#3DMODFLOWARRAY\n3 2 1\nCONSTANT 3\n"));
    ASSERT_TRUE(writeWholeFile(third, "#3DMODFLOWARRAY\n3 2 1\nCONSTANT 4\n"));
    // The second run (in the folder zones_2) waits until it is terminated.
    appData.engines.zoneBudget = writeEngineScript(
        dir.filePath("zonbud.sh"),
        "cat > received.txt\ncase \"$(basename \"$PWD\")\" in zones_2) sleep 30 ;; esac\n");
    interaction.fileNames = QStringList{first, second, third};
    interaction.answers = {UserInteraction::Yes};
    int terminations = 0;
    auto* menu = qobject_cast<ZoneBudgetMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::ZoneBudget));
    ASSERT_NE(menu, nullptr) << "the Models menu holds the ZoneBudget menu";
    // Samples are joined with "and", so a single sample during a run that finds the batch entry
    // disabled turns this false for good.
    bool batchEnabledDuringRun = true;
    QTimer watcher;
    // The batch call below does not return until the batch is over, so the timer, served by the
    // event loop meanwhile, is what observes and terminates it.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (item->IsRunning())
            batchEnabledDuringRun = batchEnabledDuringRun && menu->batchRunAction->isEnabled();
        const QString folder = model->GetModelFolderPath(false) + "zones_2/received.txt";
        // The shell creates received.txt as it starts `cat`, so its presence shows that the second
        // run is really under way. The counter makes sure that terminateRun is called once.
        if (item->IsRunning() && QFileInfo::exists(folder) && terminations == 0) {
            ++terminations;
            item->terminateRun();
        }
    });
    watcher.start(50);
    item->RunZoneBudgetWithZoneFile();
    watcher.stop();
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(batchEnabledDuringRun) << "no second batch while one runs";
    EXPECT_TRUE(menu->batchRunAction->isEnabled());
    EXPECT_FALSE(item->isZoneBudgetBatchRunning());

    const QString folder = model->GetModelFolderPath(false);
    // The run folder lies inside the model folder, so the budget file is named one level up.
    EXPECT_EQ(readWholeFile(folder + "zones/received.txt"), expectedAnswers("../modflow.flow"));
    EXPECT_EQ(readWholeFile(folder + "zones/zonebudget.zones"),
              QByteArray("1 2 3\r\nINTERNAL () -1  -- 2. Zone Array of Layer 1\r\n5 5 6 \r\n6 7 7 \r\n"));
    EXPECT_EQ(readWholeFile(folder + "zones_2/zonebudget.zones"),
              QByteArray("1 2 3\r\nCONSTANT 3  -- 2. Zone Array of Layer 1\r\n"))
        << "a second file of the same base name runs in a folder of its own";
    // The third file would have run in a folder named after it.
    EXPECT_FALSE(QFileInfo::exists(folder + "last")) << "the batch ended with the terminated run";
    QList<double> stored;
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1, stored));
    EXPECT_EQ(stored, ownZones) << "the model's own zones stay";

    // A single run afterwards answers the model folder's budget file again.
    appData.engines.zoneBudget = writeEngineScript(dir.filePath("plain.sh"), "cat > received.txt\n");
    // Checks that the batch's relative path to the budget file does not linger in the item.
    item->RunZoneBudget();
    ASSERT_TRUE(waitForEnd(item));
    EXPECT_EQ(readWholeFile(folder + "received.txt"), expectedAnswers("modflow.flow"));
}

TEST_F(ZoneBudgetRunsTest, ZonesEntryIsMarkedOnceZonesExist)
{
    XModflowItem* item = newModel();
    ZoneBudgetMenu menu(nullptr, shell.parts().selection, shell.parts().session, shell.parts().mapView);
    // Without zones the entry has no icon, yet a run can already be started.
    menu.updateActions(item);
    EXPECT_TRUE(menu.zonesAction->icon().isNull());
    EXPECT_TRUE(menu.runAction->isEnabled());
    ASSERT_TRUE(ModelDataStore::writeDoubleList(item->model()->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1,
                                                 {1, 1, 1, 1, 1, 1}));
    // The icon follows the stored zones when the actions are updated, so the menu is asked again
    // after the write.
    menu.updateActions(item);
    EXPECT_FALSE(menu.zonesAction->icon().isNull());
    EXPECT_EQ(menu.title(), "ZoneBudget");
    EXPECT_EQ(menu.batchRunAction->toolTip(), "Start water budget calculation with ZoneBudget for selected\n"
                                              "3D Modflow Array files that contains Zone Numbers.");
}

TEST_F(ZoneBudgetRunsTest, ZonesStartsAnEditOfTheZoneNumbers)
{
    XModflowItem* item = newModel();
    ZModflowData* model = item->model();
    ZoneBudgetMenu menu(nullptr, shell.parts().selection, shell.parts().session, shell.parts().mapView);
    // The menu is not given the item here; it has to find the model through the parts it was built
    // with.
    menu.zonesAction->trigger();
    auto* zones = dynamic_cast<ZModflowZoneBudget*>(model->packageSet().editingData);
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->key(), "MDT_NumericZone");
    EXPECT_EQ(zones->getType(), XEnum::MDT_ZoneBudget);
    EXPECT_EQ(zones->m_qsDisplayName, "Zone Numbers");
    EXPECT_EQ(zones->GetMinimumValue(), 0.0);
    ASSERT_NE(appData.statusLabels, nullptr);
    EXPECT_EQ(appData.statusLabels->m_pDataNameLabel->text(), "Zone Numbers");
    EXPECT_EQ(appData.statusLabels->m_pDataTypeLabel->text(), "[3D, Time-independent]");
    // A zone cell's rows in the cell table: its position and its zone number.
    zones->setCurrentValues({1, 4, 1, 1, 1, 1});
    model->grid().currentColumn = 1;
    model->grid().currentRow = 0;
    model->grid().currentLayer = 0;
    XModflowPropertyTable table(nullptr, item, item->settingsFilePath());
    // Column index 1 in row 0 and layer 0 is the cell with zone 4. The table labels it [1, 1, 2]:
    // layer, row and column, counted from one.
    table.UpdateCellValues(0, model->grid().GetCellIndex3D(1, 0, 0));
    QStringList texts;
    // Each row is joined as name=value, with an empty value where the second cell is missing, as
    // the text "Cell [1, 1, 2]=" expects.
    for (int r = 0; r < table.rowCount(); ++r)
        if (QTableWidgetItem* cell = table.item(r, 0))
            texts << cell->text() + "=" + (table.item(r, 1) ? table.item(r, 1)->text() : QString());
    EXPECT_TRUE(texts.contains("Cell [1, 1, 2]=")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Zone Number=4")) << texts.join('|').toStdString();

    // Ending the edit has to succeed and leave the model with no package in editing.
    EXPECT_TRUE(item->EndPackageEditing(zones, false));
    EXPECT_EQ(model->packageSet().editingData, nullptr);
}

}  // namespace
