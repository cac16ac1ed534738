// The "Time", "Layer" and "Species" toolbars of the Discretization menu: the lists of periods,
// time steps, layers and species of the active model, the changes they make, and the enabled
// states in the main window's working modes.
#include "gui/canvas/MapView.h"
#include "gui/menus/DiscretizationMenu.h"

#include "core/project/ProjectChangeKept.h"
#include "core/app/XEnum.h"
#include "core/project/ProjectSession.h"
#include "core/app/Preferences.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/menus/ToolMenu.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackageLayerData.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QToolBar>

#include <vtkRenderer.h>

namespace {

// Stricter than a test for a model: the discretization must exist too. The methods below read
// NPER, NLAY and the time steps from it without another test, so each of them has to start from
// this function.
XModflowItem* selectorItem(const ModelSelection& selection)
{
    XModflowItem* item = selection.activeModel();
    return item && item->model() && item->model()->grid().discretization ? item : nullptr;
}

// Null means that no package is being edited, and the change slots then have nothing to save or
// redraw.
ZModflowPackage* packageInEdit(ZModflowData* model)
{
    return model ? model->packageSet().editedPackage() : nullptr;
}

// Takes null and already unchecked actions without effect.
void switchOff(QAction* action)
{
    if (action && action->isChecked())
        action->setChecked(false);
}

// LayerChanged_slot passes false for layerToo, since layer copying works by changing the layer and
// must stay on during it. A change of period or species ends both tools.
void switchCopyDataToolsOff(ToolMenu* tools, bool layerToo)
{
    if (tools) {
        switchOff(tools->cellCopyAction);
        if (layerToo)
            switchOff(tools->layerCopyAction);
    }
}

// Period, layer and species say where the values in memory belong, so they must be the ones from
// before a switch, not the newly chosen ones.
void saveWithoutNotice(ZModflowPackage* package, int period, int layer, int species)
{
    package->setNotifyCellDataChanged(false);
    // Packages without layer data have nothing to store here.
    if (PackageLayerData* data = package->layerData())
        data->SaveData(period, layer, species);
    package->setNotifyCellDataChanged(true);
}

// Showing another layer, period, time step or species redraws the model's items, and a redraw
// marks the project modified. No data change by it, so the mark is kept (ProjectChangeKept):
// closing the program then asks to save only where data changed.

void redrawPackageShapes(ZModflowPackage* package, ProjectSession& session)
{
    // Lives to the end of the function, so it covers both drawing calls.
    const ProjectChangeKept kept(&session);
    package->DrawPolylines();
    package->DrawPolygons();
}

// Picks out the package types for which setCurrentPeriod copies the effective period's data into
// the newly shown period.
bool isTransientSandbox(int type)
{
    return type == XEnum::MDT_TransientSandBox1 || type == XEnum::MDT_TransientSandBox2
        || type == XEnum::MDT_TransientSandBox3;
}

// Shows the wait cursor for the life of the object, so every early return restores it. The result
// of setWaitCursor is kept and handed back on restoring, which lets instances nest, as when
// PeriodChanged_slot calls setCurrentPeriod.
struct WaitCursor {
    bool set = setWaitCursor();
    ~WaitCursor() { restoreWaitCursor(set); }
};

// Selects the entry next to `current` (delta +1 or -1) when there is one among `count`.
void stepSelector(QComboBox* box, int current, int count, int delta)
{
    // Steps only inside the list: with 5 entries, 4 + 1 gives 5 and is ignored, as is 0 - 1.
    // setCurrentIndex emits the list's signal, so the real work is done by the same slot as for a
    // choice by the user.
    const int next = current + delta;
    if (next >= 0 && next < count)
        box->setCurrentIndex(next);
}

// The time steps of the model's current stress period.
int timeStepCount(const ZModflowData& model)
{
    // The number differs from period to period, so it must be asked again after the current period
    // changes.
    return model.grid().discretization->GetNumberOfTimeSteps(model.grid().currentStressPeriod);
}

}  // namespace

// Call this after the model's date and layer are set, since the captions and the shown items read
// them from the model.
void DiscretizationMenu::refreshActiveModelViews(bool showData)
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    // Held until the method returns, so that refreshing, the captions and ShowData all leave the
    // modified mark as it was.
    const ProjectChangeKept kept(&m_session);
    item->refreshShownChildren();
    if (XCaptionFolder* captions = m_captions)
        captions->SetDateTime(item->model()->m_currentDateTime);
    if (showData)
        item->ShowData(-1);
}

// ---------------------------------------------------------------------------------------------
// Lists

// A period ending at midnight is listed with the day before: its last day.
QString DiscretizationMenu::periodItemText(int period, const QDateTime& end)
{
    const QTime time = end.time();
    // A period ending on 02/01/2020 at 00:00:00 is moved back by 1 ms and listed as 01/31/2020;
    // one ending at noon keeps its date. Only the text changes, not the model's time. For period
    // index 0 the first case reads "1 - 01/31/2020".
    const QDateTime shown = time.hour() == 0 && time.minute() == 0 && time.second() == 0 ? end.addMSecs(-1) : end;
    return QStringLiteral("%1 - %2").arg(period + 1).arg(shown.date().toString(QStringLiteral("MM/dd/yyyy")));
}

// Rebuilds the list from the discretization and puts the model's current period into range. It
// loads no package data, because the slot is off throughout.
void DiscretizationMenu::updatePeriodComboBox()
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    ZModflowData* model = item->model();
    const ZModflowDiscretization* dis = model->grid().discretization;
    reconnect(periodComboBox, &DiscretizationMenu::PeriodChanged_slot, false);
    periodComboBox->clear();
    for (int i = 0; i < dis->NPER; ++i)
        periodComboBox->addItem(periodItemText(i, dis->GetPeriodEndDateTime(i)), i);
    periodComboBox->setEnabled(dis->NPER > 1);
    // The discretization may have lost periods since the list was last filled. With 5 periods
    // left, index 11 becomes 4; with none, the index is 0 and not -1. This comes before the list
    // and the buttons are set from the current period.
    if (model->grid().currentStressPeriod >= dis->NPER)
        m_selection.setPeriod(std::max(0, dis->NPER - 1));
    periodComboBox->setCurrentIndex(model->grid().currentStressPeriod);
    const int p = model->grid().currentStressPeriod;
    // At the first of several periods only "next" is enabled, at the last only "previous", and
    // with a single period neither.
    previousPeriodAction->setEnabled(p >= 1 && dis->NPER >= 2);
    nextPeriodAction->setEnabled(p < dis->NPER - 1 && dis->NPER > 1);
    reconnect(periodComboBox, &DiscretizationMenu::PeriodChanged_slot, true);
}

// For 10 steps, step 0 leaves only "next" enabled and step 9 only "previous"; a period with one
// step disables both.
void DiscretizationMenu::setStepButtons(int step, int count)
{
    previousStepAction->setEnabled(step > 0 && count >= 2);
    nextStepAction->setEnabled(step < count - 1 && count > 1);
}

// Depends on the current period, so it has to run after every change of period and after
// updatePeriodComboBox.
void DiscretizationMenu::updateTimeStepComboBox()
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    ZModflowData* model = item->model();
    reconnect(timeStepComboBox, &DiscretizationMenu::TimeStepChanged_slot, false);
    timeStepComboBox->clear();
    const int count = model->grid().discretization->GetNumberOfTimeSteps(model->grid().currentStressPeriod);
    for (int i = 0; i < count; ++i)
        timeStepComboBox->addItem(QString::number(i + 1), i);
    // A step that the current period does not have falls back to the first one, not to the last:
    // coming from step index 7 into a period of 3 steps selects index 0. Callers that show a date
    // must compute it after this call.
    if (model->grid().currentTimeStep >= count)
        m_selection.setTimeStep(0);
    timeStepComboBox->setCurrentIndex(model->grid().currentTimeStep);
    timeStepComboBox->setEnabled(count > 1);
    setStepButtons(model->grid().currentTimeStep, count);
    reconnect(timeStepComboBox, &DiscretizationMenu::TimeStepChanged_slot, true);
}

// Fills and selects only. Whether the list and the layer buttons are enabled is decided by the
// working mode methods and, for the buttons, by LayerChanged_slot.
void DiscretizationMenu::updateLayerComboBox()
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    ZModflowData* model = item->model();
    reconnect(layerComboBox, &DiscretizationMenu::LayerChanged_slot, false);
    layerComboBox->clear();
    for (int i = 0; i < model->grid().discretization->NLAY; ++i)
        layerComboBox->addItem(QString::number(i + 1), i);
    layerComboBox->setCurrentIndex(model->grid().currentLayer);
    reconnect(layerComboBox, &DiscretizationMenu::LayerChanged_slot, true);
}

// The list holds active species only, so a row is not a species index; the index is kept as the
// entry's data.
void DiscretizationMenu::updateSpeciesComboBox()
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    ZModflowData* model = item->model();
    reconnect(speciesComboBox, &DiscretizationMenu::SpeciesChanged_slot, false);
    speciesComboBox->clear();
    for (const species& active : model->GetMt3dData()->getActiveSpecies())
        speciesComboBox->addItem(active.displayName, active.index);
    // With active species 1 and 3, a current index of 3 selects row 1. A current index of 2 is not
    // found, so row 0 is selected and the model moves to species 1.
    const int found = speciesComboBox->findData(model->grid().currentSpeciesIndex);
    speciesComboBox->setCurrentIndex(found >= 0 ? found : 0);
    // Written back because the selection may have fallen back to the first entry. An empty list
    // has no current data, and the index is then set to 0.
    m_selection.setSpecies(speciesComboBox->count() > 0 ? speciesComboBox->currentData().toInt() : 0);
    reconnect(speciesComboBox, &DiscretizationMenu::SpeciesChanged_slot, true);
}

void DiscretizationMenu::clearSelectors()
{
    for (QComboBox* combo : {periodComboBox, timeStepComboBox, layerComboBox, speciesComboBox}) {
        // clear() would report index -1 as a change. Signals are blocked only for the life of the
        // blocker, so the slot connections stay as they are.
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->setEnabled(false);
    }
    for (QAction* step : {previousPeriodAction, nextPeriodAction, previousStepAction, nextStepAction})
        step->setEnabled(false);
}

void DiscretizationMenu::refillSelectors()
{
    // A model without a discretization is treated like no model at all.
    if (!selectorItem(m_selection)) {
        clearSelectors();
        return;
    }
    updateLayerComboBox();
    // The period list may correct the current period, and the step list is counted for that
    // period, so these two must stay in this order.
    updatePeriodComboBox();
    updateTimeStepComboBox();
    updateSpeciesComboBox();
}

// ---------------------------------------------------------------------------------------------
// Changes

void DiscretizationMenu::PeriodChanged_slot(int period)
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    // Stays up through the save and the whole of setCurrentPeriod.
    WaitCursor wait;
    switchCopyDataToolsOff(ToolMenu::of(m_mapView), true);
    ZModflowData* model = item->model();
    ZModflowPackage* package = packageInEdit(model);
    // The model still holds the old period here, so the edited values are stored under it. This
    // has to happen before setCurrentPeriod, which loads the new period over them. An unmodified
    // package is not saved.
    if (package && package->isModified())
        saveWithoutNotice(package, model->grid().currentStressPeriod, model->grid().currentLayer, model->grid().currentSpeciesIndex);
    setCurrentPeriod(period);
}

// Does not save what is in memory: a caller that wants to keep edits must store them first, as
// PeriodChanged_slot does. It does not move the period list either, so the caller keeps list and
// model in step.
void DiscretizationMenu::setCurrentPeriod(int period)
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    WaitCursor wait;
    ZModflowData* model = item->model();
    const ZModflowDiscretization* dis = model->grid().discretization;
    // All packages load the new period, not only the edited one. The period is passed explicitly
    // because the model still holds the old one at this point.
    for (ZModflowPackage* package : qAsConst(model->packageSet().packages))
        if (PackageLayerData* data = package->layerData())
            data->LoadData(period, model->grid().currentLayer, model->grid().currentSpeciesIndex, true, true);
    m_selection.setPeriod(period);
    ZModflowPackage* edited = packageInEdit(model);
    if (edited) {
        if (isTransientSandbox(edited->m_Type)) {
            // The effective period is the one whose data apply to the shown period. If it is 0
            // while period 3 is chosen, the data of 0 are copied to 3, so that the edit works on
            // data of period 3 itself. If both are equal, nothing is copied.
            const int effective = edited->GetEffectivePeriod(period);
            if (effective != period) {
                edited->setNotifyCellDataChanged(false);
                edited->CopyPeriodData(effective, period);
                edited->setNotifyCellDataChanged(true);
            }
            // The load in the loop above ran before the copy, so the package is loaded again to
            // get the copied values into memory.
            if (PackageLayerData* data = edited->layerData())
                data->LoadData(period, model->grid().currentLayer, model->grid().currentSpeciesIndex, true, true);
        }
        // Drawn after the load and after the model has its new period.
        redrawPackageShapes(edited, m_session);
    }
    // Done for all three types at every change of period, whether or not one of them is being
    // edited.
    for (int type : {XEnum::MDT_TransientSandBox1, XEnum::MDT_TransientSandBox2, XEnum::MDT_TransientSandBox3})
        model->DeleteLayerBinaryFiles(modelDataTypeName(type));
    previousPeriodAction->setEnabled(period > 0 && dis->NPER > 1);
    nextPeriodAction->setEnabled(period < dis->NPER - 1 && dis->NPER > 1);
    // May reset the time step to 0 when the new period is shorter, so the date is computed after
    // it.
    updateTimeStepComboBox();
    model->m_currentDateTime = dis->GetTimeStepEndDateTime(model->grid().currentStressPeriod, model->grid().currentTimeStep);
    refreshActiveModelViews(true);
    ZObjectData* object = model->packageSet().editingData;
    // The text is announced only for data that vary by period. For a three-dimensional package at
    // period index 2 it reads "[3D, Stress Period 3]".
    const bool periodData = object && (object->isTimeDependent || (edited && edited->isPeriodDependent()));
    const bool plane = object && (object->is2D || (edited && edited->isTwoDimensional()));
    if (periodData)
        m_selection.announceEditedDataKind(
            QStringLiteral("[%1, %2]")
                .arg(plane ? QStringLiteral("2D") : QStringLiteral("3D"))
                .arg(QStringLiteral("Stress Period %1").arg(period + 1)));
}

// Saves and loads no package data: SaveData and LoadData are addressed by period, layer and
// species, not by time step.
void DiscretizationMenu::TimeStepChanged_slot(int step)
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    WaitCursor wait;
    ZModflowData* model = item->model();
    m_selection.setTimeStep(step);
    model->m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(model->grid().currentStressPeriod, step);
    const ProjectChangeKept kept(&m_session);
    // Only the visualization folder is refreshed, not all shown children as in
    // refreshActiveModelViews, because a step leaves the period and its package data unchanged.
    if (XItem* visualization = item->childFolder(QStringLiteral("VisualizationFolder")))
        visualization->refreshShownChildren();
    setStepButtons(step, model->grid().discretization->GetNumberOfTimeSteps(model->grid().currentStressPeriod));
    if (XCaptionFolder* captions = m_captions)
        captions->SetDateTime(model->m_currentDateTime);
    item->ShowData(-1);
}

void DiscretizationMenu::LayerChanged_slot(int layer)
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    // Layer copying is left on, because its state decides below how the layers are switched.
    switchCopyDataToolsOff(ToolMenu::of(m_mapView), false);
    WaitCursor wait;
    ZModflowData* model = item->model();
    // Taken before setLayer, since the old layer is needed as the place to save to and as the
    // source of a copy.
    const int old = model->grid().currentLayer;
    const int period = model->grid().currentStressPeriod;
    const int species = model->grid().currentSpeciesIndex;
    if (ZModflowPackage* package = packageInEdit(model)) {
        ToolMenu* tools = ToolMenu::of(m_mapView);
        // With layer copying on, the old layer is saved, copied to the new one and the new one
        // loaded, in that order: the copy then includes the latest edits, and the load brings the
        // result into memory. Going from layer index 1 to 2 overwrites index 2 with the data of
        // index 1. Without the tool, ChangeLayer does the switch.
        if (tools && tools->layerCopyAction->isChecked()) {
            PackageLayerData* data = package->layerData();
            if (data)
                data->SaveData(period, old, species);
            if (PackageLayerCopy* copy = package->layerCopy())
                copy->CopyLayerData(period, species, old, layer);
            if (data)
                data->LoadData(period, layer, species, true, true);
        } else {
            package->ChangeLayer(period, species, old, layer);
        }
        // Set before the redraw, so that the shapes are drawn with the new layer current.
        m_selection.setLayer(layer);
        redrawPackageShapes(package, m_session);
    }
    // Also covers the case without an edited package, where the branch above did not run.
    m_selection.setLayer(layer);
    layerDownAction->setEnabled(layer < model->grid().discretization->NLAY - 1);
    layerUpAction->setEnabled(layer > 0);
    // Both loads take the layer from the model, so they must come after setLayer. The views are
    // refreshed after them and so find the new layer's cell types.
    model->LoadCurrentLayerIBOUND();
    model->LoadCurrentLayerICBOUND();
    refreshActiveModelViews(true);
    MapView* view = item->mapView();
    if (view && view->mainRenderer()) {
        const ProjectChangeKept kept(&m_session);
        // VTK computes the near and far planes from the visible objects. They are recomputed
        // because the shown items have changed and could otherwise be cut off.
        view->mainRenderer()->ResetCameraClippingRange();
        view->render();
    }
}

// The row number in the signal is ignored, because rows count active species only; the species
// index is read from the entry's data.
void DiscretizationMenu::SpeciesChanged_slot(int)
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    WaitCursor wait;
    ZModflowData* model = item->model();
    const int old = model->grid().currentSpeciesIndex;
    const int species = speciesComboBox->currentData().toInt();
    if (ZModflowPackage* package = packageInEdit(model)) {
        // The copy tools are switched off only while a package is being edited. ChangeSpecies then
        // gets both indexes, as the model still holds the old one.
        switchCopyDataToolsOff(ToolMenu::of(m_mapView), true);
        package->ChangeSpecies(old, species);
        redrawPackageShapes(package, m_session);
    }
    m_selection.setSpecies(species);
    const ProjectChangeKept kept(&m_session);
    // The current cell is passed explicitly here, after setSpecies, so that the values shown
    // belong to the new species.
    item->ShowData(model->grid().GetCurrentCellIndex3D());
    item->refreshShownChildren();
}

// ---------------------------------------------------------------------------------------------
// Stepping

void DiscretizationMenu::PeriodNext_slot()
{
    // The position comes from the model and not from the list, and the limit is the number of
    // periods.
    if (XModflowItem* item = selectorItem(m_selection))
        stepSelector(periodComboBox, item->model()->grid().currentStressPeriod, item->model()->grid().discretization->NPER, 1);
}

void DiscretizationMenu::PeriodPrevious_slot()
{
    if (XModflowItem* item = selectorItem(m_selection))
        stepSelector(periodComboBox, item->model()->grid().currentStressPeriod, item->model()->grid().discretization->NPER, -1);
}

void DiscretizationMenu::TimeStepNext_slot()
{
    // The limit is the number of steps in the current period, so stepping stops at its end and
    // does not run on into the next period.
    if (XModflowItem* item = selectorItem(m_selection))
        stepSelector(timeStepComboBox, item->model()->grid().currentTimeStep, timeStepCount(*item->model()), 1);
}

void DiscretizationMenu::TimeStepPrevious_slot()
{
    if (XModflowItem* item = selectorItem(m_selection))
        stepSelector(timeStepComboBox, item->model()->grid().currentTimeStep, timeStepCount(*item->model()), -1);
}

void DiscretizationMenu::LayerDown_slot()
{
    // Down means a higher index, since MODFLOW numbers layers from the top: index 0 is the
    // uppermost layer.
    if (XModflowItem* item = selectorItem(m_selection))
        stepSelector(layerComboBox, item->model()->grid().currentLayer, item->model()->grid().discretization->NLAY, 1);
}

void DiscretizationMenu::LayerUp_slot()
{
    if (XModflowItem* item = selectorItem(m_selection))
        stepSelector(layerComboBox, item->model()->grid().currentLayer, item->model()->grid().discretization->NLAY, -1);
}

// For callers that name a layer directly. A layer not in the list is ignored, and the current one
// emits no change; any other goes through LayerChanged_slot like a choice by the user.
void DiscretizationMenu::moveToLayer(int layer)
{
    if (!selectorItem(m_selection))
        return;
    const int index = layerComboBox->findData(layer);
    if (index >= 0)
        layerComboBox->setCurrentIndex(index);
}

void DiscretizationMenu::goToFirstPeriod()
{
    // Nothing to load again when the first period is already selected.
    if (!selectorItem(m_selection) || periodComboBox->currentIndex() == 0)
        return;
    // With the slot off, setCurrentPeriod runs exactly once and the saving step of
    // PeriodChanged_slot is skipped. If the preference is not set, list and model keep their
    // period, and the slot is connected again either way.
    reconnect(periodComboBox, &DiscretizationMenu::PeriodChanged_slot, false);
    if (m_preferences.startInFirstPeriod) {
        periodComboBox->setCurrentIndex(0);
        setCurrentPeriod(0);
    }
    reconnect(periodComboBox, &DiscretizationMenu::PeriodChanged_slot, true);
}

// ---------------------------------------------------------------------------------------------
// Working modes

void DiscretizationMenu::enterNavigationMode()
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item) {
        // A menu and its entry in the menu bar have separate enabled states, so both are set.
        // Disabling a toolbar covers all its buttons and lists, whose own states can stay as they
        // are.
        setEnabled(false);
        menuAction()->setEnabled(false);
        for (QToolBar* bar : {timeToolBar, layerToolBar, speciesToolBar})
            bar->setEnabled(false);
        return;
    }
    const ZModflowData* model = item->model();
    const ZModflowDiscretization* dis = model->grid().discretization;
    setEnabled(true);
    menuAction()->setEnabled(true);
    for (QToolBar* bar : {timeToolBar, layerToolBar, speciesToolBar})
        bar->setEnabled(true);
    defineTimeAction->setEnabled(true);
    // There is no edited data in this mode, and ManagePeriodData_slot needs some.
    managePeriodDataAction->setEnabled(false);
    const int p = model->grid().currentStressPeriod;
    const int steps = dis->GetNumberOfTimeSteps(p);
    nextPeriodAction->setEnabled(p < dis->NPER - 1 && dis->NPER > 1);
    previousPeriodAction->setEnabled(p > 0 && dis->NPER >= 2);
    setStepButtons(model->grid().currentTimeStep, steps);
    periodComboBox->setEnabled(dis->NPER > 1);
    timeStepComboBox->setEnabled(steps > 1);
    defineLayerAction->setEnabled(true);
    layerDownAction->setEnabled(model->grid().currentLayer < dis->NLAY - 1);
    layerUpAction->setEnabled(model->grid().currentLayer > 0);
    layerComboBox->setEnabled(dis->NLAY > 1);
    mt3dSettingsAction->setEnabled(hasMt3dSettingsCommand());
    // Counts the entries of the list, so the list must have been refilled for this model before
    // the mode is entered.
    speciesComboBox->setEnabled(speciesComboBox->count() > 1);
}

void DiscretizationMenu::enterDataEditMode()
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    const ZModflowData* model = item->model();
    const ZModflowDiscretization* dis = model->grid().discretization;
    // The whole menu is off, so no second array or grid edit and no time or layer dialog can be
    // started from it during the edit.
    setEnabled(false);
    menuAction()->setEnabled(false);
    timeToolBar->setEnabled(true);
    layerToolBar->setEnabled(true);
    // packageInEdit takes a non-const model but only reads the package set, so the cast changes
    // nothing.
    const ZModflowPackage* package = packageInEdit(const_cast<ZModflowData*>(model));
    const bool speciesBar = package && package->isSpeciesDependent();
    speciesToolBar->setEnabled(speciesBar);
    defineTimeAction->setEnabled(false);
    // A single array can be time-dependent itself, or the edited package can vary by period;
    // either one is enough. The comparison of periods also needs at least two of them.
    const bool periodData = model->packageSet().editingData && (model->packageSet().editingData->isTimeDependent ||
                                                                (package && package->isPeriodDependent()));
    managePeriodDataAction->setEnabled(dis->NPER >= 2 && periodData);
    const int p = model->grid().currentStressPeriod;
    const int steps = dis->GetNumberOfTimeSteps(p);
    // Period and time step can still be changed while data are edited; the change slots save or
    // reload the edited package as needed.
    nextPeriodAction->setEnabled(p < dis->NPER - 1 && dis->NPER > 1);
    previousPeriodAction->setEnabled(p > 0 && dis->NPER >= 2);
    setStepButtons(model->grid().currentTimeStep, steps);
    periodComboBox->setEnabled(dis->NPER > 1);
    timeStepComboBox->setEnabled(steps > 1);
    defineLayerAction->setEnabled(false);
    layerDownAction->setEnabled(model->grid().currentLayer < dis->NLAY - 1);
    layerUpAction->setEnabled(model->grid().currentLayer > 0);
    layerComboBox->setEnabled(dis->NLAY > 1);
    mt3dSettingsAction->setEnabled(false);
    // Follows the toolbar: usable only if the package depends on species and there is more than
    // one to choose from.
    speciesComboBox->setEnabled(speciesBar && speciesComboBox->count() > 1);
}

void DiscretizationMenu::enterGridEditMode()
{
    XModflowItem* item = selectorItem(m_selection);
    if (!item)
        return;
    const ZModflowData* model = item->model();
    setEnabled(false);
    menuAction()->setEnabled(false);
    // Of the selectors, only the layer stays usable while the grid is edited. The buttons and
    // lists of the other two bars are not set one by one; their disabled toolbars cover them, and
    // enterNavigationMode sets them again.
    timeToolBar->setEnabled(false);
    layerToolBar->setEnabled(true);
    speciesToolBar->setEnabled(false);
    defineLayerAction->setEnabled(false);
    layerDownAction->setEnabled(model->grid().currentLayer < model->grid().discretization->NLAY - 1);
    layerUpAction->setEnabled(model->grid().currentLayer > 0);
    layerComboBox->setEnabled(model->grid().discretization->NLAY > 1);
}
