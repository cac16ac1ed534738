/*
 * Checks that the discretization menu, its combo boxes, the model's grid and the shell's selection
 * agree on the current period, time step and layer. Tests create a model through addModel, move
 * with the menu's actions and read the result back from the grid or the selection. An edit begins
 * with iboundAction, which fills packageSet().editingData, and ends with finishEditAction, which
 * empties it. Tests that open a modal dialog set up a ModalDriver beforehand, because the trigger
 * returns only once the dialog has closed.
 */
#include "gui/app/InterfaceGlobals.h"
#include "gui/model/ModelSelection.h"
#include "support/RecordingInteraction.h"
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ZMt3dData.h"
#include "gui/transport/TransportDialog.h"
#include "gui/model/TimeDialog.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// QIcon has no equality operator, so the mark is recognised by rendering both icons at the same
// size and comparing the pixels.
bool marked(const QAction* a)
{
    return a->icon().pixmap(16, 16).toImage() == QIcon(":/images/check2.png").pixmap(16, 16).toImage();
}

class DiscretizationMenuTest : public MainWindowProject
{
protected:
    // Builds a uniform grid with the given numbers of layers and periods and points menu and model
    // at it. When no item comes back, model is null as well, so callers assert on the result
    // before touching either. A second call moves both pointers to the newer model.
    XModflowItem* addModel(int nlay, int nper)
    {
        XModflowItem* item = models()->AddNewModel(uniformGrid(6, 5, nlay, nper));
        menu = window->discretizationMenu();
        model = item ? item->model() : nullptr;
        return item;
    }

    DiscretizationMenu* menu = nullptr;
    ZModflowData* model = nullptr;
    testsupport::RecordingInteraction answers;  // "save the changes?" answered with the default
};

TEST(DiscretizationMenuPeriodText, PeriodsEndingAtMidnightShowTheirLastDay)
{
    // The period index counts from zero and is shown plus one. An end at exactly 00:00 belongs to
    // the day before, so 02/01/2000 00:00 reads 01/31/2000, while one second past midnight already
    // counts as the new day. The March case crosses a leap day and gives 02/29/2000.
    const struct {
        int period;
        QDateTime end;
        const char* text;
    } cases[] = {
        {0, QDateTime(QDate(2000, 2, 1), QTime(0, 0)), "1 - 01/31/2000"},
        {0, QDateTime(QDate(2000, 2, 1), QTime(12, 0)), "1 - 02/01/2000"},
        {11, QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1)), "12 - 01/01/2001"},
        {2, QDateTime(QDate(2000, 3, 1), QTime(0, 0)), "3 - 02/29/2000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiscretizationMenu::periodItemText(c.period, c.end), c.text);
}

TEST_F(DiscretizationMenuTest, OnePeriodAndOneLayerLeaveNothingToStep)
{
    ASSERT_NE(addModel(1, 1), nullptr);
    EXPECT_EQ(menu->periodComboBox->count(), 1);
    EXPECT_FALSE(menu->periodComboBox->isEnabled());
    EXPECT_FALSE(menu->nextPeriodAction->isEnabled());
    EXPECT_FALSE(menu->previousPeriodAction->isEnabled());
    EXPECT_FALSE(menu->timeStepComboBox->isEnabled());
    EXPECT_FALSE(menu->layerComboBox->isEnabled());
    EXPECT_FALSE(menu->layerUpAction->isEnabled());
    // The slot is called directly because triggering a disabled action does nothing. This way the
    // slot's own limit is tested: period 0 is also the last one and has to stay current.
    menu->PeriodNext_slot();
    EXPECT_EQ(model->grid().currentStressPeriod, 0);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(marked(menu->timeAction));
    EXPECT_TRUE(marked(menu->layerPropertyAction));
    // Without a model the marks have to disappear altogether, so the icons are expected to be null
    // and not merely different.
    menu->updateMenu(nullptr);
    for (QAction* a : {menu->timeAction, menu->gridAction, menu->layerPropertyAction, menu->iboundAction})
        EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
}

TEST_F(DiscretizationMenuTest, StepsMoveThroughPeriodsAndListsFollowAShrunkTime)
{
    ASSERT_NE(addModel(2, 4), nullptr);
    EXPECT_EQ(menu->periodComboBox->count(), 4);
    EXPECT_TRUE(menu->nextPeriodAction->isEnabled());
    // Three steps lead from period 0 to 3, the last of four, where the action must switch itself
    // off.
    menu->nextPeriodAction->trigger();
    menu->nextPeriodAction->trigger();
    menu->nextPeriodAction->trigger();
    EXPECT_EQ(model->grid().currentStressPeriod, 3);
    EXPECT_FALSE(menu->nextPeriodAction->isEnabled());
    EXPECT_EQ(model->m_currentDateTime, model->grid().discretization->GetTimeStepEndDateTime(3, 0));

    // The time shrinks to two periods: the last one becomes current; a step past NSTP the first.
    ZModflowDiscretization* dis = model->grid().discretization;
    // The list and NPER are cut together so that they agree. The grid still says period 3 at this
    // point, and updatePeriodComboBox has to bring it back to 1, the last index left.
    dis->periods = dis->periods.mid(0, 2);
    dis->NPER = 2;
    model->grid().currentTimeStep = 5;
    menu->updatePeriodComboBox();
    menu->updateTimeStepComboBox();
    EXPECT_EQ(model->grid().currentStressPeriod, 1);
    EXPECT_EQ(menu->periodComboBox->currentIndex(), 1);
    EXPECT_EQ(model->grid().currentTimeStep, 0);

    menu->layerDownAction->trigger();
    EXPECT_EQ(model->grid().currentLayer, 1);
    EXPECT_FALSE(menu->layerDownAction->isEnabled());
    EXPECT_TRUE(menu->layerUpAction->isEnabled());
}

TEST_F(DiscretizationMenuTest, TheSelectionHearsTheToolbarsAndForgetsARemovedModel)
{
    XModflowItem* item = addModel(2, 3);
    ASSERT_NE(item, nullptr);
    ModelSelection& selection = shell.selection();
    ASSERT_EQ(selection.activeModel(), item);
    EXPECT_EQ(appData.session().activeModelId, model->m_id);
    // The spies are attached after the model was added, so its activation is not counted. The
    // single activeModelChanged expected later therefore comes from the deletion alone.
    QSignalSpy periods(&selection, &ModelSelection::periodChanged);
    QSignalSpy layers(&selection, &ModelSelection::layerChanged);
    QSignalSpy actives(&selection, &ModelSelection::activeModelChanged);

    menu->nextPeriodAction->trigger();
    menu->layerDownAction->trigger();
    ASSERT_EQ(periods.count(), 1);
    EXPECT_EQ(periods.at(0).at(0).toInt(), 1);
    ASSERT_EQ(layers.count(), 1);
    EXPECT_EQ(layers.at(0).at(0).toInt(), 1);
    EXPECT_EQ(selection.period(), model->grid().currentStressPeriod);
    EXPECT_EQ(selection.layer(), 1);
    selection.setLayer(1);
    EXPECT_EQ(layers.count(), 1) << "the same layer again is no change";

    // The item is deleted directly, with no call to the selection, which has to notice by itself.
    // The item pointer is dangling from here on, so only the selection and the session are read
    // afterwards.
    delete item;
    EXPECT_EQ(selection.activeModel(), nullptr);
    EXPECT_TRUE(appData.session().activeModelId.isEmpty());
    EXPECT_EQ(actives.count(), 1);
    EXPECT_EQ(selection.period(), 0);
    // Period 2 would have been valid in the three-period model, so the missing signal is due to
    // the missing model and not to the range.
    selection.setPeriod(2);
    EXPECT_EQ(periods.count(), 1) << "without an active model there is nothing to set";
}

TEST_F(DiscretizationMenuTest, ShowingAnotherLayerPeriodOrStepLeavesNothingToSave)
{
    ASSERT_NE(addModel(2, 3), nullptr);
    // Saving first gives an unchanged session, so a changed flag seen in the loop can only come
    // from one of the steps.
    ASSERT_TRUE(window->fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
    ASSERT_FALSE(appData.session().isChanged());
    // The order matters: stepping down and forward from layer 0 and period 0 is what enables the
    // steps up and back, and the four together end where they began.
    const struct {
        const char* what;
        QAction* action;
    } steps[] = {{"layer down", menu->layerDownAction},   {"next period", menu->nextPeriodAction},
                 {"layer up", menu->layerUpAction},       {"previous period", menu->previousPeriodAction}};
    for (const auto& step : steps) {
        ASSERT_TRUE(step.action->isEnabled()) << step.what;
        step.action->trigger();
        // Runs the events still queued, so that a change reported late is caught at the step that
        // caused it.
        QCoreApplication::processEvents();
        EXPECT_FALSE(appData.session().isChanged()) << step.what;
    }
    EXPECT_EQ(model->grid().currentLayer, 0);
    // Here -1 means that no question was put, whereas the same call at the end of the test returns
    // the answer to a question.
    EXPECT_EQ(window->fileMenu()->askToSave(), -1) << "closing asks no question";

    // A change of data still counts.
    window->discretizationMenu()->iboundAction->trigger();
    ASSERT_NE(model->packageSet().editingData, nullptr);
    auto* ibound = model->packageSet().editedPackage();
    ASSERT_NE(ibound, nullptr);
    // Marks the package as edited without changing a cell. The layer step after it then has
    // something to store, and that turns a mere change of view into a change of the session.
    ibound->setModified(true);
    menu->layerDownAction->trigger();
    EXPECT_TRUE(appData.session().isChanged()) << "the edited layer was saved on the way";
    EXPECT_EQ(window->fileMenu()->askToSave(), int(QMessageBox::No)) << "closing asks";
}

TEST_F(DiscretizationMenuTest, IboundEditEnablesTheDataToolsAndLocksTheMenu)
{
    XModflowItem* item = addModel(1, 3);
    ASSERT_NE(item, nullptr);
    DataMenu::registerToolDialog(DataMenu::Tool::Matrix, [](QWidget*, ZModflowData*) { return 1; });
    menu->iboundAction->trigger();
    DataMenu::registerToolDialogs(GAppData::settingsFile());  // the program's own dialogs again

    // The cast yields null both when nothing is being edited and when the object has another type,
    // so the assertion below covers both.
    auto* ibound = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(ibound, nullptr);
    EXPECT_EQ(ibound->m_Type, XEnum::MDT_IBOUND);
    EXPECT_EQ(gAppData->statusLabels->m_pDataTypeLabel->text(), "[3D, Time-independent]");
    EXPECT_EQ(gAppData->statusLabels->m_pDataNameLabel->text(), "IBOUND (Flow Model)");
    EXPECT_FALSE(menu->isEnabled());
    // The menu is locked during an edit but the time toolbar is not; only its actions that would
    // alter the time or the period data are off.
    EXPECT_TRUE(menu->timeToolBar->isEnabled());
    EXPECT_FALSE(menu->defineTimeAction->isEnabled());
    EXPECT_FALSE(menu->managePeriodDataAction->isEnabled()) << "IBOUND does not vary by period";
    DataMenu* data = toolMenu()->getDataMenu();
    EXPECT_TRUE(data->isEnabled());
    EXPECT_TRUE(data->matrixAction->isEnabled());
    EXPECT_TRUE(data->resetAction->isEnabled());
    EXPECT_TRUE(data->calculateMenu()->isEnabled());

    // SetCurrentCellValue takes no arguments, so the value and the target column have to be in
    // place before the call.
    ibound->currentCellValue = -1;
    model->grid().currentColumn = 2;
    ibound->SetCurrentCellValue();
    ASSERT_TRUE(ibound->SaveData(model->grid().currentStressPeriod, model->grid().currentLayer, 0));
    toolMenu()->finishEditAction->trigger();
    EXPECT_EQ(model->packageSet().editingData, nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(marked(menu->iboundAction)) << "finishing the edit refreshed the marks";
    EXPECT_FALSE(data->isEnabled());
}

// With "Copy Layer Data" checked, moving to another layer stores the edited layer, copies it
// onto the new one and shows the copy; without it the new layer shows its own values.
TEST_F(DiscretizationMenuTest, TheLayerCopyToolCarriesTheEditedLayerToTheNextOne)
{
    XModflowItem* item = addModel(3, 1);
    ASSERT_NE(item, nullptr);
    DataMenu::registerToolDialog(DataMenu::Tool::Matrix, [](QWidget*, ZModflowData*) { return 1; });
    menu->iboundAction->trigger();
    DataMenu::registerToolDialogs(GAppData::settingsFile());  // the program's own dialogs again
    auto* ibound = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
    ASSERT_NE(ibound, nullptr);
    ASSERT_NE(ibound->layerCopy(), nullptr);
    ASSERT_EQ(model->grid().currentLayer, 0);
    // The value -1 can be told from the 1 that an untouched layer holds at this index, as the last
    // check shows, so it reveals where the copy went.
    ibound->setCurrentValue(7, -1);

    toolMenu()->layerCopyAction->setChecked(true);
    menu->layerDownAction->trigger();
    ASSERT_EQ(model->grid().currentLayer, 1);
    EXPECT_EQ(ibound->loadedLayer(), 1);
    EXPECT_EQ(ibound->currentValues().value(7), -1) << "the copy is shown";
    QList<double> stored;
    // Reads the stored values and not the loaded ones. The layer index counts from zero: 1 is the
    // layer copied to, 0 the one that was edited.
    ASSERT_TRUE(model->readStoredReals(ibound->key(), 1, -1, -1, stored));
    EXPECT_EQ(stored.value(7), -1) << "and stored as layer 2";
    ASSERT_TRUE(model->readStoredReals(ibound->key(), 0, -1, -1, stored));
    EXPECT_EQ(stored.value(7), -1) << "the edited layer was stored first";

    toolMenu()->layerCopyAction->setChecked(false);
    // The layer left here holds -1 at index 7, so finding 1 on the next layer proves that nothing
    // was carried over.
    menu->layerDownAction->trigger();
    ASSERT_EQ(model->grid().currentLayer, 2);
    EXPECT_EQ(ibound->currentValues().value(7), 1) << "layer 3 keeps its own values";
    toolMenu()->finishEditAction->trigger();
}

TEST_F(DiscretizationMenuTest, Mt3dSettingsEditTheTransportModelAndRefreshTheSpeciesList)
{
    ASSERT_NE(addModel(1, 1), nullptr);
    ASSERT_TRUE(menu->mt3dSettingsAction->isEnabled());
    EXPECT_EQ(menu->speciesComboBox->count(), 1);
    // The callback works on the dialog while the trigger below is still waiting for it. Row 1 is
    // the second species: activating it raises the active names from one to two, and its new name
    // has to appear as the second entry of the list.
    ModalDriver<TransportDialog> driver([](TransportDialog* dialog) {
        dialog->SpeciesTable->item(1, TransportDialog::ActiveColumn)->setCheckState(Qt::Checked);
        dialog->SpeciesTable->item(1, TransportDialog::NameColumn)->setText("tracer");
        dialog->pbOK->click();
    });
    menu->mt3dSettingsAction->trigger();
    // Makes sure the dialog really appeared, so that a dialog that never opened is not mistaken
    // for settings that were not applied.
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(model->GetMt3dData()->activeSpeciesNames().size(), 2);
    ASSERT_EQ(menu->speciesComboBox->count(), 2);
    EXPECT_EQ(menu->speciesComboBox->itemText(1), "tracer");
}

}  // namespace

namespace {

// A new model's period made half as long in the time dialog: output times the person never set
// follow it (with a word), output times of their own stay as they are, unasked.
TEST_F(DiscretizationMenuTest, DefaultTransportOutputTimesFollowAChangedPeriodLength)
{
    // Each pass adds a model of its own, so the second does not start from the shortened period of
    // the first.
    for (const bool ownTimes : {false, true}) {
        SCOPED_TRACE(ownTimes ? "times of the person's own" : "default times");
        ASSERT_NE(addModel(1, 1), nullptr);
        ZMt3dData& transport = *model->GetMt3dData();
        const double length = model->grid().discretization->GetSimulationLength();
        ASSERT_GT(length, 0.0);
        ASSERT_TRUE(transport.hasDefaultOutputTimes(length));
        // With a length of 10 the times become 2.5 and 7.5, and the period is then cut to 5. The
        // second time lies beyond the new end and must still be kept, since the person chose it.
        if (ownTimes)
            transport.TIMPRS = {0.25 * length, 0.75 * length};
        const QList<double> before = transport.TIMPRS;
        // The recorder lives through both passes. The notice from the pass with default times
        // would otherwise still be there when the second pass expects none.
        answers.messages.clear();
        ModalDriver<TimeDialog> driver([length](TimeDialog* dialog) {
            // The model has a single period, so halving the length in row 0 halves the whole
            // simulation.
            dialog->table->item(0, TimeDialog::ColLength)->setText(QString::number(length / 2));
            dialog->pbOK->click();
        });
        menu->timeAction->trigger();
        ASSERT_TRUE(driver.handled());
        ASSERT_DOUBLE_EQ(model->grid().discretization->GetSimulationLength(), length / 2);
        if (ownTimes) {
            EXPECT_EQ(transport.TIMPRS, before);
            EXPECT_TRUE(answers.messages.filter("output times").isEmpty()) << answers.messages.join('|').toStdString();
            // The checks below hold for default times only.
            continue;
        }
        ASSERT_EQ(transport.TIMPRS.size(), 10);
        for (double time : transport.TIMPRS)
            EXPECT_TRUE(time > 0.0 && time <= length / 2) << time << " within the new period";
        // The last output time has to fall exactly on the new end, so times that were only cut off
        // at the old spacing need not pass.
        EXPECT_EQ(transport.TIMPRS.last(), length / 2);
        EXPECT_EQ(answers.messages.filter("output times follow the new length").size(), 1)
            << answers.messages.join('|').toStdString();
    }
}

}  // namespace
