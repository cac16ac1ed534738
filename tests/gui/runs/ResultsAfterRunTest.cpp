// What a model shows after a run: the head map, the cell values of the property table and the
// grid follow the files the run wrote, without a change of period or layer.
#include "gui/model/ChoiceAnswer.h"
#include "gui/canvas/MapView.h"
#include "gui/model/ImportedModelProject.h"
#include "gui/runs/RunSupport.h"
#include "support/EngineRun.h"
#include "gui/widgets/TextFileWindow.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageKind.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowPackage.h"
#include "core/project/ProjectChangeKept.h"
#include "core/results/ZModflowHeadResult.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidgetItem>
#include <QTest>
#include <QTimer>

#include <vtkPropCollection.h>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class ResultsAfterRunTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
        // The cell [2,5,8] of the report: layer 2, row 5, column 8.
        modelItem->SetCurrentCell(7, 4, false);
        appData.preferences().saveProjectFileOption = 1;
    }

    // MODFLOW > Run..., Run in the pre-run dialog, then waits for the end of the run.
    bool runFromMenu() { return runModflowFromMenu(*window, *modelItem); }

    // MODFLOW > Run..., without waiting for the end (the caller's clicker answers the pre-run
    // dialog): true once the run has begun, its first turn in states.
    bool startRunFromMenu(const QSignalSpy& states)
    {
        auto* menu = window->findChild<ModflowMenu*>();
        if (!menu || !menu->runAction->isEnabled())
            return false;
        menu->runAction->trigger();
        return QTest::qWaitFor([&] { return states.count() >= 1; }, 120000);
    }

    // An engine that leaves the prepared head file "next.head" as the model's head file (and
    // "next.list", when there is one, as its listing).
    void useCopyingEngine()
    {
        appData.engines.modflow2005 = writeScript(
            dir.filePath("engine.sh"),
            QString("cp '%1' '%2'\nif [ -f '%3' ]; then cp '%3' '%4'; fi\necho ' Normal termination of simulation'\n")
                .arg(dir.filePath("next.head"), modelFile("modflow.head"), dir.filePath("next.list"),
                     modelFile("modflow.list"))
                .toUtf8());
    }
    // A stand-in engine that waits for the file `copy` (when named), then leaves "next.head" as
    // the model's head file, then waits for the file `end` (when named) and ends normally.
    void useWaitingEngine(const QString& copy, const QString& end)
    {
        auto waitFor = [](const QString& file) {
            return file.isEmpty() ? QString() : QString("while [ ! -f '%1' ]; do sleep 0.02; done\n").arg(file);
        };
        const QString script = waitFor(copy) + QString("cp '%1' '%2'\n").arg(dir.filePath("next.head"), modelFile("modflow.head"))
                               + waitFor(end) + QStringLiteral("echo ' Normal termination of simulation'\n");
        appData.engines.modflow2005 = writeScript(dir.filePath("engine-waits.sh"), script.toUtf8());
    }
    void prepareHeads(float value)
    {
        ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), headFile([value](int, int) { return value; })));
    }

    // Heads of base and more (cell % 7) as the copying engine's next answer.
    bool prepareSteppedHeads(float base)
    {
        return writeWholeFile(dir.filePath("next.head"), headFile([base](int, int cell) { return base + float(cell % 7); }));
    }
    // A run of the copying engine on heads from 100, then a new head map, which follows the model
    // (Auto); every run after it saves the project first. Null when either failed.
    XModflowContourItem* autoHeadMapAfterARun()
    {
        useCopyingEngine();
        if (!prepareSteppedHeads(100.0f) || !runFromMenu())
            return nullptr;
        XModflowContourItem* map = addHeadMap();
        if (!map || map->contour()->Sync != 2)
            return nullptr;
        appData.preferences().saveProjectFileOption = 0;
        return map;
    }

    XModflowContourItem* addHeadMap()
    {
        XItem* folder = modelItem->childFolder("ContourFolder");
        ChoiceAnswer head("Hydraulic Head");
        folder->AddXItem();
        return dynamic_cast<XModflowContourItem*>(folder->child(folder->childCount() - 1));
    }

    // The property table's value of the first map whose name starts with caption.
    QString tableValue(const QString& caption) const
    {
        QTableWidget* table = modelItem->propertyTable();
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0) && table->item(row, 0)->text().startsWith(caption) && table->item(row, 1))
                return table->item(row, 1)->text();
        return QStringLiteral("<missing>");
    }
    static double shownHead(XModflowContourItem* map, int cell)
    {
        const ZModflowContour* c = map ? map->contour() : nullptr;
        return c && cell < c->Result2D.size() ? c->Result2D[cell] : -1.0;
    }

    // After a run of bcf2ss that stopped in its second period: the head map and the property
    // table show the first period's heads (periodOneHead at the current cell) in period 1, and
    // nothing in period 2; the map names the run's one period, the message says where the
    // results end and which files hold them in place of the earlier ones.
    void expectResultsEndAtPeriodOne(XModflowContourItem* map, float periodOneHead)
    {
        ASSERT_NE(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal);
        ASSERT_FALSE(interaction.messages.isEmpty());
        const QString message = interaction.messages.last();
        EXPECT_TRUE(message.startsWith("The run failed")) << message.toStdString();
        EXPECT_TRUE(message.contains("The results of this run end at stress period 1, time step 1 (of 2 periods). "
                                     "Stress period 2 shows no results.\nUp to where it stopped this run wrote "
                                     "modflow.head, which holds its results, not the previous run's."))
            << message.toStdString();
        QComboBox* periods = window->discretizationMenu()->periodComboBox;
        const int cell = model()->grid().GetCellIndex2D(7, 4);
        periods->setCurrentIndex(0);
        EXPECT_FLOAT_EQ(float(shownHead(map, cell)), periodOneHead);
        EXPECT_NEAR(tableValue("Hydraulic Head").toDouble(), periodOneHead, 1e-3) << tableValue("Hydraulic Head").toStdString();
        const QString origin = map->contour()->resultOrigin();
        EXPECT_TRUE(origin.startsWith("Run of ") && origin.endsWith(", stress period 1 of 2")) << origin.toStdString();
        EXPECT_TRUE(map->settingTable()->findItems(origin, Qt::MatchContains).size() == 1)
            << "the setting table names the run and its periods";

        periods->setCurrentIndex(1);
        ASSERT_EQ(model()->grid().currentStressPeriod, 1);
        EXPECT_TRUE(map->contour()->Result2D.isEmpty()) << "no heads in a period the run never reached";
        EXPECT_EQ(tableValue("Hydraulic Head"), "N/A");
        EXPECT_EQ(model()->results().GetHeadResult()->GetCellValue(map->contour()->m_currentDateTime, map->contour()->layer, cell),
                  ZModflowHeadResult::kNoValue);
    }
};


TEST_F(ResultsAfterRunTest, TheSecondRunsHeadsReplaceTheFirstOnTheMapAndInTheTable)
{
    useCopyingEngine();
    prepareHeads(114.92878f);
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    const int cell = model()->grid().GetCellIndex2D(7, 4);
    EXPECT_FLOAT_EQ(float(shownHead(map, cell)), 114.92878f);
    EXPECT_TRUE(tableValue("Hydraulic Head").startsWith("114.92878")) << tableValue("Hydraulic Head").toStdString();

    prepareHeads(77.638f);
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    EXPECT_FLOAT_EQ(float(shownHead(map, cell)), 77.638f) << "the map reads the new head file";
    EXPECT_TRUE(tableValue("Hydraulic Head").startsWith("77.638")) << tableValue("Hydraulic Head").toStdString();
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
}

// With the project saved before each run, a run leaves something to save only when it changed
// what the project stores: the new levels of an "Auto" head map, not the drawings made again.
TEST_F(ResultsAfterRunTest, ARunSavedBeforehandLeavesAChangeOnlyWhereTheMapsLevelsMoved)
{
    XModflowContourItem* map = autoHeadMapAfterARun();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    const struct {
        const char* what;
        float base;
        bool changed;
    } runs[] = {
        {"the same heads again", 100.0f, false},
        {"heads the map's levels follow", 300.0f, true},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        ASSERT_TRUE(prepareSteppedHeads(run.base));
        ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
        ASSERT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal);
        EXPECT_FLOAT_EQ(float(shownHead(map, 0)), run.base);
        EXPECT_EQ(appData.session().isChanged(), run.changed);
    }
    prompts->questions.clear();
    window->close();
    EXPECT_EQ(prompts->questions, QStringList{"Save the changes to the current session?"});
}

// A redraw of the view puts the change mark back as it found it and lets pending events run while
// it draws (a legend's rows, say): a run that ends meanwhile still leaves its new levels to save,
// and is over for the menus only once its end is taken in.
TEST_F(ResultsAfterRunTest, ARunEndingWhileTheViewIsRedrawnStillLeavesItsNewLevelsToSave)
{
    XModflowContourItem* map = autoHeadMapAfterARun();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();

    // The stand-in engine writes its heads and ends only once the redraw has begun.
    const QString go = dir.filePath("go");
    useWaitingEngine(go, QString());
    ASSERT_TRUE(prepareSteppedHeads(300.0f));
    RunDialogClicker clicker;
    QSignalSpy states(modelItem, &XModflowItem::RunStateChanged);
    ASSERT_TRUE(startRunFromMenu(states));
    ASSERT_FALSE(appData.session().isChanged()) << "the project was saved before the run";
    {
        const ProjectChangeKept redraw(&appData.session());
        ASSERT_TRUE(writeWholeFile(go, QByteArray()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return modelItem->lastRunOutcome() != EngineProcess::Outcome::None; }, 120000));
        EXPECT_TRUE(modelItem->IsRunning()) << "the run's end waits for the redraw";
        EXPECT_EQ(states.count(), 1);
    }
    {
        const ProjectChangeKept nextRedraw(&appData.session());  // before the waiting end is taken in
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.count() >= 2 && !modelItem->IsRunning(); }, 120000));
    QCoreApplication::processEvents();
    EXPECT_EQ(states.count(), 2) << "the run's end is taken in once";
    ASSERT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal);
    EXPECT_FLOAT_EQ(float(shownHead(map, 0)), 300.0f);
    EXPECT_TRUE(appData.session().isChanged()) << "the map's new levels are to be saved";
}

// The view redrawn during a run, once the engine has written its heads, fits an "Auto" map's
// levels to them while the redraw keeps the change mark: the levels are still the run's change.
TEST_F(ResultsAfterRunTest, LevelsFittedToTheRunsHeadsInARedrawDuringTheRunStayToBeSaved)
{
    XModflowContourItem* map = autoHeadMapAfterARun();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();

    const QString copy = dir.filePath("copy");
    const QString go = dir.filePath("go");
    useWaitingEngine(copy, go);
    ASSERT_TRUE(prepareSteppedHeads(300.0f));
    const QByteArray heads = readWholeFile(dir.filePath("next.head"));
    RunDialogClicker clicker;
    QSignalSpy states(modelItem, &XModflowItem::RunStateChanged);
    ASSERT_TRUE(startRunFromMenu(states));
    ASSERT_FALSE(appData.session().isChanged()) << "the project was saved before the run";
    const auto levels = map->contour()->m_Classification.ValueColorMap;
    ASSERT_TRUE(writeWholeFile(copy, QByteArray()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readWholeFile(modelFile("modflow.head")) == heads; }, 120000));
    {
        const ProjectChangeKept redraw(&appData.session());
        modelItem->refreshShownChildren();
    }
    ASSERT_TRUE(writeWholeFile(go, QByteArray()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.count() >= 2 && !modelItem->IsRunning(); }, 120000));
    ASSERT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal);
    EXPECT_FLOAT_EQ(float(shownHead(map, 0)), 300.0f);
    EXPECT_NE(map->contour()->m_Classification.ValueColorMap, levels);
    EXPECT_TRUE(appData.session().isChanged()) << "the map's new levels are to be saved";
}

// Making a legend's rows handles no pending event, so a legend asked for again by one of them
// is made after the rows under construction, and every row stays whole.
TEST_F(ResultsAfterRunTest, ALegendAskedForAgainWhileItsRowsAreMadeKeepsWholeRows)
{
    useCopyingEngine();
    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), headFile([](int, int cell) { return 100.0f + float(cell % 9); })));
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr);
    const int rows = map->childCount();
    ASSERT_GT(rows, 1);
    int nested = 0;
    for (int i = 0; i < 3; ++i)
        QTimer::singleShot(0, map, [map, &nested] {
            ++nested;
            map->UpdateLegend();
        });
    map->UpdateLegend();
    EXPECT_EQ(nested, 0) << "no queued call ran inside the making of the rows";
    ASSERT_TRUE(QTest::qWaitFor([&] { return nested == 3; }, 10000));
    ASSERT_EQ(map->childCount(), rows);
    for (int i = 0; i < rows; ++i)
        EXPECT_FALSE(map->child(i)->text(0).isEmpty()) << i;
}

TEST_F(ResultsAfterRunTest, ARealRunReplacesStaleHeadsOnTheMap)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString engine = testsupport::enginePath("mf2005");
    useCopyingEngine();
    prepareHeads(500.0f);
    ASSERT_TRUE(runFromMenu());
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr);
    const int cell = model()->grid().GetCellIndex2D(7, 4);
    ASSERT_FLOAT_EQ(float(shownHead(map, cell)), 500.0f);

    appData.engines.modflow2005 = engine;
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal) << interaction.messages.join('|').toStdString();
    ZModflowHeadResult* heads = model()->results().GetHeadResult();
    ASSERT_TRUE(heads->ScanFile());
    const double engineHead = heads->GetCellValue(map->contour()->m_currentDateTime, 0, cell);
    EXPECT_LT(engineHead, 400.0) << "the engine wrote heads of its own";
    EXPECT_NEAR(shownHead(map, cell), engineHead, 1e-4);
}

// Two runs of MODFLOW-2005 itself, the recharge of period 1 doubled between them: the map, left
// at the same period, step and layer, shows the second run's heads, which the doubled recharge
// raised.
TEST_F(ResultsAfterRunTest, ASecondRealRunWithChangedInputShowsItsOwnHeads)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    appData.engines.modflow2005 = testsupport::enginePath("mf2005");
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal) << interaction.messages.join('|').toStdString();
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr);
    const int cell = model()->grid().GetCellIndex2D(7, 4);
    const double firstHead = shownHead(map, cell);
    const auto shownStep = [map] {
        const ZModflowContour* c = map->contour();
        return QVector<int>{c->layer, c->stressPeriod, c->timeStep};
    };
    const QVector<int> stepBefore = shownStep();

    ZModflowPackage* recharge = model()->packageSet().typedPackage(PackageKind::RCH);
    ASSERT_NE(recharge, nullptr);
    QList<double> rates;
    ASSERT_TRUE(ModelDataStore::readDoubleList(model()->m_id, "ModelData", "MDT_RCH_RECH", -1, 0, -1, rates));
    ASSERT_FALSE(rates.isEmpty());
    for (double& rate : rates)
        rate *= 2.0;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model()->m_id, "ModelData", "MDT_RCH_RECH", -1, 0, -1, rates));
    recharge->setStatus(ZModflowPackage::DataChanged);

    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(modelItem->lastRunOutcome(), EngineProcess::Outcome::Normal) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(shownStep(), stepBefore);
    const std::unique_ptr<float[]> engineHeads = model()->results().GetHeadResult()->GetRecord(stepBefore[0], stepBefore[1], stepBefore[2]);
    ASSERT_NE(engineHeads, nullptr);
    EXPECT_GT(engineHeads[cell], firstHead + 1e-3) << "the doubled recharge raised the heads";
    EXPECT_NEAR(shownHead(map, cell), engineHeads[cell], 1e-4);
}

// A cell whose head is the model's HDRY (777.77 in bcf2ss) or HNOFLO (999.99) is named so in the
// property table and left out of the map's values.
TEST_F(ResultsAfterRunTest, DryAndInactiveCellsAreNamedAndLeftOffTheMap)
{
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    const int dryCell = model()->grid().GetCellIndex2D(7, 4), inactiveCell = model()->grid().GetCellIndex2D(8, 4);
    ASSERT_FLOAT_EQ(float(model()->runSettings().HDRY), 777.77f);
    ASSERT_FLOAT_EQ(float(model()->runSettings().HNOFLOW), 999.99f);
    useCopyingEngine();
    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), headFile([&](int layer, int cell) {
        if (layer == 0 && cell == dryCell)
            return float(model()->runSettings().HDRY);
        if (layer == 0 && cell == inactiveCell)
            return float(model()->runSettings().HNOFLOW);
        return 100.0f + cell % dis.NCOL;
    })));
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();

    modelItem->SetCurrentCell(7, 4, false);
    modelItem->ShowData(-1);
    EXPECT_EQ(tableValue("Hydraulic Head"), "dry");
    modelItem->SetCurrentCell(8, 4, false);
    modelItem->ShowData(-1);
    EXPECT_EQ(tableValue("Hydraulic Head"), "inactive");
    modelItem->SetCurrentCell(9, 4, false);
    modelItem->ShowData(-1);
    EXPECT_EQ(tableValue("Hydraulic Head"), "109");

    const ClassificationParameters& classes = map->contour()->m_Classification;
    EXPECT_LE(classes.default_maxValue, 100.0 + dis.NCOL) << "the marked heads are no levels";
}

// Levels made at one step that miss every value of the next: a map that follows the toolbar
// (Auto) takes levels over the new values; a Manual map keeps its levels and says on the map
// that they miss.
TEST_F(ResultsAfterRunTest, ContourLevelsFollowTheShownStepOrTheMapSaysTheyMiss)
{
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    ASSERT_EQ(dis.NPER, 2);
    auto heads = [&](float shift) {
        BudgetFileWriter file;
        for (int period = 1; period <= 2; ++period)
            for (int layer = 1; layer <= dis.NLAY; ++layer) {
                QVector<float> values(dis.NCOL * dis.NROW);
                for (int cell = 0; cell < values.size(); ++cell)
                    values[cell] = shift + (period == 1 ? 100.0f : 50.0f) + cell % dis.NCOL;
                file.layerRecord(1, period, float(period), "HEAD", dis.NCOL, dis.NROW, layer, values);
            }
        return file.bytes();
    };
    useCopyingEngine();
    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), heads(0.0f)));
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    ZModflowContour* c = map->contour();
    ASSERT_EQ(c->Sync, 2) << "a new map follows the toolbar";
    const auto& levels = c->m_Classification.ValueColorMap;
    ASSERT_FALSE(levels.isEmpty());
    EXPECT_GE(levels.firstKey(), 99.0);

    QComboBox* periods = window->discretizationMenu()->periodComboBox;
    ASSERT_EQ(periods->count(), 2);
    periods->setCurrentIndex(1);
    EXPECT_EQ(model()->grid().currentStressPeriod, 1);
    EXPECT_LE(levels.firstKey(), 50.0 + dis.NCOL) << "levels over the second period's heads";
    EXPECT_GE(levels.lastKey(), 50.0);
    EXPECT_GT(map->contourVisual()->m_props4->GetNumberOfItems(), 0) << "the contour lines are drawn";
    EXPECT_TRUE(appData.mapView().canvas()->mapNotice().isEmpty()) << appData.mapView().canvas()->mapNotice().toStdString();

    // A new run at the same step whose heads still meet the old levels: the Auto map takes
    // levels over the new heads all the same.
    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), heads(5.0f)));
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    ASSERT_EQ(model()->grid().currentStressPeriod, 1);
    EXPECT_GE(levels.firstKey(), 55.0) << "levels over the new run's heads";
    EXPECT_GE(levels.lastKey(), 55.0 + dis.NCOL - 1);

    c->Sync = 1;
    const double manualTop = levels.lastKey();
    ASSERT_TRUE(writeWholeFile(dir.filePath("next.head"), heads(200.0f)));
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(levels.lastKey(), manualTop) << "a Manual map keeps its levels";
    EXPECT_EQ(appData.mapView().canvas()->mapNotice(),
              "The contour levels of \"" + c->m_qsDisplayName
                  + "\" miss all values of the shown step: Classes > Classify > Default fits them.");
    c->Sync = 2;
    periods->setCurrentIndex(0);
    EXPECT_TRUE(appData.mapView().canvas()->mapNotice().isEmpty()) << "levels over the new values";
}

// Without a text editor that starts, "Run Listing" shows the listing in a window of the
// program's own, as the import log is shown.
TEST_F(ResultsAfterRunTest, TheListingIsShownWhenNoTextEditorStarts)
{
    const QByteArray listing = "                                  MODFLOW-2005\n  HEAD CHANGE CRITERION FOR CLOSURE = 1E-3\n";
    ASSERT_TRUE(writeWholeFile(dir.filePath("next.list"), listing));
    useCopyingEngine();
    prepareHeads(100.0f);
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    appData.engines.textEditor = dir.filePath("no-such-editor");
    auto* menu = window->findChild<ModflowMenu*>();
    ASSERT_TRUE(menu->runListingAction->isEnabled());
    menu->runListingAction->trigger();
    TextFileWindow* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<TextFileWindow*>(widget); candidate && candidate->isVisible())
            shown = candidate;
    ASSERT_NE(shown, nullptr) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(shown->windowTitle(), "modflow.list");
    EXPECT_EQ(shown->text()->toPlainText(), QString::fromLatin1(listing));
    EXPECT_TRUE(shown->text()->isReadOnly());
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
    shown->close();
}

// A run that stops in period 2 of 2 leaves only the first period's heads: they are shown in
// period 1 and nowhere else, and the person is told. A stand-in engine writes the heads of period
// 1 and stops as MODFLOW does on a well file cut short.
TEST_F(ResultsAfterRunTest, ARunCutShortShowsNoHeadsInThePeriodItNeverReachedAndSaysSo)
{
    useCopyingEngine();
    prepareHeads(500.0f);
    ASSERT_TRUE(runFromMenu());
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr);

    const ZModflowDiscretization& dis = *model()->grid().discretization;
    ASSERT_EQ(dis.NPER, 2);
    BudgetFileWriter periodOne;
    for (int layer = 1; layer <= dis.NLAY; ++layer)
        periodOne.layerRecord(1, 1, 1.0f, "HEAD", dis.NCOL, dis.NROW, layer,
                              QVector<float>(dis.NCOL * dis.NROW, 132.97176f));
    ASSERT_TRUE(writeWholeFile(dir.filePath("period1.head"), periodOne.bytes()));
    appData.engines.modflow2005 = writeScript(
        dir.filePath("stopping.sh"),
        QString("cp '%1' '%2'\necho ' FILE UNIT 126 : ERROR READING WELL LIST'\nexit 1\n")
            .arg(dir.filePath("period1.head"), modelFile("modflow.head"))
            .toUtf8());
    interaction.messages.clear();
    ASSERT_TRUE(runFromMenu());
    expectResultsEndAtPeriodOne(map, 132.97176f);
}

// The head map's on-map legend names the run of its values and the step it shows, and follows
// the tool bar's period: the run's time and periods, then the shown period, step and date.
TEST_F(ResultsAfterRunTest, TheLegendNamesTheRunAndTheShownStep)
{
    XModflowContourItem* map = autoHeadMapAfterARun();
    ASSERT_NE(map, nullptr) << interaction.messages.join('|').toStdString();
    map->contour()->m_LogoData.isOn = true;
    map->ToggleOnMapLegend();
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    ASSERT_EQ(dis.NPER, 2);
    const QString runTime = QFileInfo(modelFile("modflow.head")).lastModified().toString("yyyy-MM-dd hh:mm:ss");
    const auto shown = [&](int period) {
        return QString("Shown: period %1, step 1, %2")
            .arg(period + 1)
            .arg(map->contour()->shownDateTime().toString("yyyy-MM-dd hh:mm:ss"));
    };
    EXPECT_EQ(map->legendNotes(), (QStringList{"Run of " + runTime, "stress periods 1 to 2 of 2", shown(0)}));
    const QImage before = map->contour()->m_LogoData.image;
    window->discretizationMenu()->periodComboBox->setCurrentIndex(1);
    EXPECT_EQ(map->contour()->stressPeriod, 1);
    EXPECT_EQ(map->legendNotes().value(2), shown(1));
    EXPECT_NE(map->contour()->m_LogoData.image, before) << "the legend is drawn again with the new step";
}

// The same with MODFLOW-2005 itself on bcf2ss, its well file (two wells in period 2) cut before
// the wells of period 2.
TEST_F(ResultsAfterRunTest, ARealRunStoppedByAWellFileCutInPeriodTwo)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    useCopyingEngine();
    prepareHeads(500.0f);
    ASSERT_TRUE(runFromMenu());
    XModflowContourItem* map = addHeadMap();
    ASSERT_NE(map, nullptr);
    appData.engines.modflow2005 = writeScript(
        dir.filePath("cutting.sh"),
        QString("head -n -2 modflow.wel > modflow.wel.cut && mv modflow.wel.cut modflow.wel\nexec '%1'\n")
            .arg(testsupport::enginePath("mf2005"))
            .toUtf8());
    interaction.messages.clear();
    ASSERT_TRUE(runFromMenu()) << interaction.messages.join('|').toStdString();
    ZModflowHeadResult* heads = model()->results().GetHeadResult();
    ASSERT_TRUE(heads->ScanFile());
    const std::unique_ptr<float[]> engineHeads = heads->GetRecord(map->contour()->layer, 0, 0);
    ASSERT_NE(engineHeads, nullptr) << "the engine wrote the heads of period 1";
    const int cell = model()->grid().GetCellIndex2D(7, 4);
    ASSERT_NE(engineHeads[cell], 500.0f);
    expectResultsEndAtPeriodOne(map, engineHeads[cell]);
}

}  // namespace
