// Results that say which run they are: a concentration map's legend names its run and the
// transport time it shows, whose output times can be chosen in any mode, and says when the
// transport or flow model changed since; a flow run that replaces the flow takes the
// concentrations computed from it along, even when it fails; a new project leaves nothing of the
// last one's periods on the tool bar.
#include "gui/model/ImportedModelProject.h"
#include "gui/runs/RunSupport.h"
#include "support/TransportSpecies.h"

#include "gui/contours/XMt3dConcItem.h"
#include "gui/contours/XMt3dConcSettingTable.h"
#include "core/contours/ZMt3dConc.h"
#include "gui/menus/DiscretizationMenu.h"
#include "core/model/ZMt3dData.h"
#include "gui/shell/FileMenu.h"
#include "gui/widgets/XComboBox.h"
#include "core/app/XEnum.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/Mt3dmsMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "support/OnModal.h"
#include "gui/transport/Mt3dADVDialog.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class EarlierRunResultsTest : public ImportedModelProject
{
protected:
    // The transport fixture imported with its one species and its concentration file where the
    // model's transport run writes it, and a concentration map of it on the map.
    XMt3dConcItem* concentrationMapOf(const QString& fixture)
    {
        if (!importFixture(fixture))
            return nullptr;
        ZMt3dData& transport = *model()->GetMt3dData();
        setActiveSpecies(transport, {"tracer"});
        if (!QFile::copy(dir.filePath("source/MT3D001.UCN"), modelFile("MT3D001.UCN")))
            return nullptr;
        auto* map = new XMt3dConcItem(modelItem, modelItem->childFolder("ContourFolder"), "Concentration [M/L^3]",
                                      transport.speciesList[0]->id, 0);
        if (!map->m_bCreated)
            return nullptr;
        map->setOn(true);
        map->markForRefresh();
        map->updateObject(false);
        return map;
    }

    static XMt3dConcSettingTable* tableOf(XMt3dConcItem* map)
    {
        return qobject_cast<XMt3dConcSettingTable*>(map->settingTable());
    }
};

// cts1 writes its concentrations at 912.5 and 3650 days. The map follows the tool bar (Auto);
// its output times can be chosen all the same, and the chosen one is drawn and named.
TEST_F(EarlierRunResultsTest, ATransportMapNamesItsRunAndTheChosenOutputTime)
{
    XMt3dConcItem* map = concentrationMapOf("mt3dusgs/cts1");
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    ZMt3dConc* concentration = map->concentration();
    XMt3dConcSettingTable* table = tableOf(map);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(concentration->Sync, 2) << "a new map follows the tool bar";
    XComboBox* times = table->outputTimesBox();
    ASSERT_EQ(times->count(), 2);
    ASSERT_EQ(times->currentIndex(), 0) << "the output of the tool bar's first period";
    EXPECT_TRUE(times->isEnabled()) << "the transport times can be chosen in Auto mode";

    const QDateTime start = model()->grid().discretization->GetStartDateTime();
    const struct {
        int index;
        double days;
    } choices[] = {{1, 3650}, {0, 912.5}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.days);
        times->setCurrentIndex(choice.index);
        EXPECT_EQ(concentration->Sync, 1) << "a chosen time no longer follows the tool bar";
        EXPECT_EQ(concentration->shownDateTime(), start.addMSecs(qint64(choice.days * 86400000.0)));
        const QStringList notes = map->legendNotes();
        ASSERT_EQ(notes.size(), 3) << notes.join('|').toStdString();
        EXPECT_TRUE(notes[0].startsWith("Run of ")) << notes[0].toStdString();
        EXPECT_EQ(notes[2], QString("Shown: transport time %1 d, %2")
                                .arg(choice.days)
                                .arg(concentration->shownDateTime().toString("yyyy-MM-dd hh:mm:ss")));
    }
}

// p7's concentrations came from the flow of an earlier run. A MODFLOW run that stops on its
// flow package (a cut BCF6 file) puts the earlier flow back when it wrote none of its own: the
// concentrations of that flow stay with it. A run that wrote a flow of its own before it stopped
// replaced it: the concentrations are gone with the flow they came from, the map shows none and
// its legend names no run.
TEST_F(EarlierRunResultsTest, AFlowRunKeepsTheConcentrationsOnlyWithTheFlowTheyCameFrom)
{
    XMt3dConcItem* map = concentrationMapOf("mt3dusgs/p7");
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    ASSERT_FALSE(map->concentration()->Result2D.isEmpty());
    ASSERT_FALSE(map->legendNotes().isEmpty());
    const QByteArray earlierHeads = headFile([](int, int) { return 10.0f; });
    ASSERT_TRUE(writeWholeFile(modelFile(model()->results().headFileName), earlierHeads));
    appData.preferences().saveProjectFileOption = 1;

    appData.engines.modflow2005 =
        writeScript(dir.filePath("stops.sh"), "echo ' ERROR READING BCF6 FILE: END OF FILE'\nexit 1\n");
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem));
    EXPECT_EQ(readWholeFile(modelFile(model()->results().headFileName)), earlierHeads) << "the earlier flow is back";
    EXPECT_TRUE(QFile::exists(modelFile("MT3D001.UCN"))) << "and its concentrations stay";
    EXPECT_FALSE(map->legendNotes().isEmpty());

    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), headFile([](int, int) { return 12.0f; })));
    appData.engines.modflow2005 = writeScript(
        dir.filePath("writes-then-stops.sh"),
        QString("cp '%1' '%2'\necho ' ERROR READING BCF6 FILE: END OF FILE'\nexit 1\n")
            .arg(dir.filePath("next.head"), modelFile(model()->results().headFileName))
            .toUtf8());
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem));
    EXPECT_FALSE(QFile::exists(modelFile("MT3D001.UCN")));
    EXPECT_TRUE(map->concentration()->Result2D.isEmpty()) << "no concentrations of a flow that is gone";
    EXPECT_TRUE(map->legendNotes().isEmpty());
}

// The map a flow run emptied stays on, and says why it is empty: the warning sign of a result
// older than the model, and a tip naming the transport run it came from and the flow run that
// replaced that run's flow. The next transport run takes the sign away.
TEST_F(EarlierRunResultsTest, AConcentrationMapEmptiedByAFlowRunCarriesTheSignAndSaysWhy)
{
    XMt3dConcItem* map = concentrationMapOf("mt3dusgs/p7");
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    const QString transportRun = QFileInfo(modelFile("MT3D001.UCN")).lastModified().toString("yyyy-MM-dd hh:mm:ss");
    EXPECT_FALSE(map->runMarked());
    appData.preferences().saveProjectFileOption = 1;
    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), headFile([](int, int) { return 12.0f; })));
    appData.engines.modflow2005 = writeScript(dir.filePath("flow.sh"),
                                          QString("cp '%1' '%2'\necho ' Normal termination of simulation'\n")
                                              .arg(dir.filePath("next.head"), modelFile(model()->results().headFileName))
                                              .toUtf8());
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem)) << interaction.messages.join('|').toStdString();
    ASSERT_FALSE(QFile::exists(modelFile("MT3D001.UCN")));
    const QString flowRun = QFileInfo(modelFile(model()->results().headFileName)).lastModified().toString("yyyy-MM-dd hh:mm:ss");

    EXPECT_EQ(map->checkState(0), Qt::Checked) << "the map stays on";
    EXPECT_TRUE(map->runMarked());
    EXPECT_FALSE(map->data(0, Qt::DecorationRole).value<QIcon>().isNull()) << "the warning sign";
    EXPECT_EQ(map->data(0, Qt::ToolTipRole).toString(),
              QString("No concentrations: they were from the transport run of %1; a flow run of %2 replaced its flow. "
                      "Run the transport model again for concentrations of this flow.")
                  .arg(transportRun, flowRun));

    const QString transportEngine = writeScript(
        dir.filePath("transport.sh"),
        QString("cp '%1' MT3D001.UCN\necho ' Program completed.'\n").arg(dir.filePath("source/MT3D001.UCN")).toUtf8());
    appData.engines.mt3dUsgs = transportEngine;
    appData.engines.mt3dms = transportEngine;
    RunDialogClicker clicker;
    QSignalSpy states(modelItem, &XModflowItem::RunStateChanged);
    modelItem->RunMt3d();
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.count() >= 2 && !modelItem->IsRunning(); }, 60000));
    EXPECT_TRUE(map->resultsGoneNote().isEmpty()) << "the transport run wrote the concentrations again";
    EXPECT_FALSE(map->data(0, Qt::ToolTipRole).toString().startsWith("No concentrations"));
}

// cts1's concentrations from a transport run after a flow run, both built by the program: the
// map says nothing of a change until the advection scheme is changed in its dialog, and again
// after the next transport run until the recharge of the flow model is edited.
TEST_F(EarlierRunResultsTest, AConcentrationMapSaysWhenItsTransportOrFlowModelChangedSinceItsRun)
{
    XMt3dConcItem* map = concentrationMapOf("mt3dusgs/cts1");
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    modelItem->setAsActiveModel();
    const auto settled = [this] {
        QCoreApplication::processEvents();
        return QTest::qWaitFor([this] { return !modelItem->isRunMarkCheckPending(); });
    };
    ASSERT_TRUE(settled());
    EXPECT_FALSE(map->runMarked()) << "no build of the program's led to the copied concentrations";

    appData.engines.modflow2005 = writeScript(dir.filePath("flow.sh"), "echo ' Normal termination of simulation'\n");
    ASSERT_TRUE(runModflowFromMenu(*window, *modelItem)) << interaction.messages.join('|').toStdString();
    const QString transportEngine = writeScript(
        dir.filePath("transport.sh"),
        QString("cp '%1' MT3D001.UCN\necho ' Program completed.'\n").arg(dir.filePath("source/MT3D001.UCN")).toUtf8());
    appData.engines.mt3dUsgs = transportEngine;
    appData.engines.mt3dms = transportEngine;
    const auto runTransport = [&] {
        RunDialogClicker clicker;
        QSignalSpy states(modelItem, &XModflowItem::RunStateChanged);
        modelItem->RunMt3d();
        return QTest::qWaitFor([&] { return states.count() >= 2 && !modelItem->IsRunning(); }, 60000) && settled();
    };
    ASSERT_TRUE(runTransport()) << interaction.messages.join('|').toStdString();
    ASSERT_FALSE(map->concentration()->resultOrigin().isEmpty()) << interaction.messages.join('|').toStdString();
    EXPECT_FALSE(map->runMarked());

    auto* transportMenu = qobject_cast<Mt3dmsMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Mt3dms));
    ASSERT_NE(transportMenu, nullptr);
    transportMenu->updateMenu(modelItem);
    ASSERT_TRUE(transportMenu->advectionAction->isEnabled());
    onModal<Mt3dADVDialog>([](Mt3dADVDialog& dialog) {
        dialog.cbMIXELM->setCurrentIndex(dialog.cbMIXELM->currentIndex() == 0 ? 1 : 0);
        dialog.accept();
    });
    transportMenu->advectionAction->trigger();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(map->runMarked()) << "the advection scheme changed";
    EXPECT_EQ(map->legendNotes().value(1).toStdString(), XItem::modelChangedNote().toStdString());

    ASSERT_TRUE(runTransport()) << interaction.messages.join('|').toStdString();
    EXPECT_FALSE(map->runMarked()) << "the new run's concentrations";

    window->modelMenu()->modflowMenu()->packageAction(XEnum::MDT_RCH)->trigger();
    auto* rch = model()->packageSet().packageAs<ZModflowRCHPackage>(PackageKind::RCH);
    ASSERT_NE(rch, nullptr);
    rch->GetCurrentCellValue();
    rch->currentCellValues[0] += 0.001;
    ASSERT_TRUE(rch->SetCurrentCellValue());
    interaction.answers = {UserInteraction::Yes};
    toolMenu()->finishEditAction->trigger();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(map->runMarked()) << "the flow the concentrations came from is not the model's now";
}

// A transport run that stops after its first output (cts1's file cut after 912.5 days, the engine
// quitting) is a failure, and the map of what it wrote carries the mark and says what the file
// lacks; the next whole run takes the mark away.
TEST_F(EarlierRunResultsTest, AConcentrationMapOfAStoppedRunIsMarked)
{
    XMt3dConcItem* map = concentrationMapOf("mt3dusgs/cts1");
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(map->incompleteResultsNote(), "");
    const QByteArray whole = readWholeFile(dir.filePath("source/MT3D001.UCN"));
    const int recordBytes = 44 + 4 * 31 * 31;  // one layer of 31 x 31 cells
    ASSERT_EQ(whole.size(), 2 * recordBytes);
    ASSERT_TRUE(writeWholeFile(dir.filePath("cut.ucn"), whole.left(recordBytes)));
    const auto runTransport = [&](const QString& body) {
        appData.engines.mt3dUsgs = writeScript(dir.filePath("transport.sh"), body.toUtf8());
        appData.engines.mt3dms = appData.engines.mt3dUsgs;
        RunDialogClicker clicker;
        QSignalSpy states(modelItem, &XModflowItem::RunStateChanged);
        modelItem->RunMt3d();
        return QTest::qWaitFor([&] { return states.count() >= 2 && !modelItem->IsRunning(); }, 60000);
    };
    ASSERT_TRUE(runTransport(QString("cp '%1' MT3D001.UCN\necho ' STOP. GCG SOLVER FAILED TO CONVERGE'\nexit 1\n")
                                 .arg(dir.filePath("cut.ucn"))));
    EXPECT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Failed);
    const QString note = map->incompleteResultsNote();
    EXPECT_TRUE(note.startsWith("Incomplete: the concentration file holds 1 of the ")) << note.toStdString();
    EXPECT_TRUE(note.contains("the last at t = 912.5 of 3650: the run did not end normally.")) << note.toStdString();
    EXPECT_TRUE(map->runMarked());
    EXPECT_FALSE(map->data(0, Qt::DecorationRole).value<QIcon>().isNull()) << "the warning sign";
    EXPECT_TRUE(map->data(0, Qt::ToolTipRole).toString().endsWith(note));
    EXPECT_TRUE(map->legendNotes().contains(note)) << map->legendNotes().join('|').toStdString();

    ASSERT_TRUE(runTransport(QString("cp '%1' MT3D001.UCN\necho ' Program completed.'\n")
                                 .arg(dir.filePath("source/MT3D001.UCN"))));
    EXPECT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal);
    EXPECT_EQ(map->incompleteResultsNote(), "");
    EXPECT_FALSE(map->legendNotes().join('|').contains("Incomplete"));
}

// A new project after a model with two stress periods: the period and step lists are empty and
// off, as they are at the start.
TEST_F(EarlierRunResultsTest, ANewProjectLeavesNoPeriodsOfTheLastOneOnTheToolBar)
{
    ASSERT_NE(importFixture("mt3dusgs/cts1"), nullptr);
    DiscretizationMenu* selectors = window->discretizationMenu();
    ASSERT_EQ(selectors->periodComboBox->count(), 2);
    window->fileMenu()->fileNew();
    ASSERT_TRUE(models()->GetModelItems().isEmpty());
    for (QComboBox* list : {selectors->periodComboBox, selectors->timeStepComboBox, selectors->layerComboBox}) {
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(list->isEnabled());
    }
}

}  // namespace
