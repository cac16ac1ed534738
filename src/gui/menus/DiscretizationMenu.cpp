/*
 * Builds the menu and its three selector toolbars and runs the commands behind them. Each command
 * looks up the active model anew and does nothing without one, so no model pointer is kept between
 * calls. The cell array commands create an array object and hand it to the model item for editing,
 * while the dialog commands run modally and, once accepted, bring the lists and the shown items up
 * to date. The current period, time step, layer and species live in the model's grid and the lists
 * mirror them, so code that refills a list or moves it itself first disconnects the list's slot.
 */
#include "gui/menus/DiscretizationMenu.h"
#include "core/model/ModelParts.h"

#include "core/project/ProjectSession.h"
#include "gui/canvas/MapView.h"
#include "core/app/Preferences.h"
#include "core/app/XEnum.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/model/PackageLayerData.h"
#include "gui/model/LayerPropertyDialog.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/StressPeriodDataDialog.h"
#include "gui/model/TimeDialog.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "core/app/UnitConversions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ZModflowIBOUND.h"
#include "core/packages/flow/ZModflowICBOUND.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Gives null both when nothing is active and when the active item has no model, so callers need
// one test. It does not ask for a discretization; time_slot checks that itself.
XModflowItem* discretizationItem(const ModelSelection& selection)
{
    XModflowItem* item = selection.activeModel();
    return item && item->model() ? item : nullptr;
}

// For commands that need the model but not the item that holds it; null under the same conditions
// as discretizationItem.
ZModflowData* discretizationModel(const ModelSelection& selection)
{
    XModflowItem* item = discretizationItem(selection);
    return item ? item->model() : nullptr;
}

// Accepts a null model, so the result of discretizationModel can be passed on untested.
ZModflowPackage* discretizationEditedPackage(ZModflowData* model)
{
    return model ? model->packageSet().editedPackage() : nullptr;
}

// The store is asked by type name, so the number is translated first. updateMenu uses this for the
// four cell arrays, whose check marks depend on stored data and not on an object in the grid.
bool stored(const ZModflowData* model, int type)
{
    return ModelDataStore::modelDataExists(model, modelDataTypeName(type), -1, -1, -1);
}

// Accepts a null action and leaves one that is already off alone, so callers need not know the
// state of the tool.
void uncheck(QAction* action)
{
    if (action && action->isChecked())
        action->setChecked(false);
}

// Cell copying goes off in every case, layer copying only with layerToo. A null tool menu is
// accepted, since ToolMenu::of may find none for the view.
void switchCopyToolsOff(ToolMenu* tools, bool layerToo)
{
    if (tools) {
        uncheck(tools->cellCopyAction);
        if (layerToo)
            uncheck(tools->layerCopyAction);
    }
}

// Saves a package's data with its change notice held back.
void saveQuietly(ZModflowPackage* package, int period, int layer, int species)
{
    package->setNotifyCellDataChanged(false);
    // A package can be without layer data, and then nothing is saved; the notice is switched on
    // again either way.
    if (PackageLayerData* data = package->layerData())
        data->SaveData(period, layer, species);
    package->setNotifyCellDataChanged(true);
}

// The text goes out through the selection, so this menu does not need to know what displays it.
void showStatusType(ModelSelection& selection, const QString& text)
{
    selection.announceEditedDataKind(text);
}

// The list starts with one entry of value 0, so it is not empty before a model fills it. Adding
// that entry moves the index from -1 to 0, which emits currentIndexChanged; the slot must
// therefore be connected after this call.
QComboBox* newComboBox(QToolBar* bar, const QString& tip, const QString& first)
{
    auto* combo = new QComboBox(bar);
    combo->setToolTip(tip);
    combo->addItem(first, 0);
    combo->setMaxVisibleItems(40);
    return combo;
}

}  // namespace

// Connects or disconnects one list's change slot. The update methods switch it off around clear(),
// addItem() and setCurrentIndex(), because each of these can emit currentIndexChanged and would
// run the slot as if the user had chosen an entry. Every call with false needs a matching call
// with true, or the list stops reacting to the user.
template <typename Slot>
void DiscretizationMenu::reconnect(QComboBox* combo, Slot slot, bool on)
{
    // UniqueConnection makes a repeated "on" harmless: a second connection of the same slot is
    // refused, so one change of the list never runs the slot twice.
    if (on)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot, Qt::UniqueConnection);
    else
        disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot);
}

// The references and the captions pointer are stored, not copied, so those objects must outlive
// the menu. The toolbars are built here too, which means the list pointers are valid from the end
// of the constructor on.
DiscretizationMenu::DiscretizationMenu(const QString& title, QWidget* parent, ModelSelection& selection,
                                       ProjectSession& session, MapView& mapView, const Preferences& preferences,
                                       const QString& settingsFile,
                                       XCaptionFolder* captions)
    : XDiscretizationMenu(title, parent), m_selection(selection), m_session(session), m_mapView(mapView),
      m_preferences(preferences), m_settingsFile(settingsFile), m_captions(captions)
{
    // Any widget may be the parent, but only a QMainWindow gets the menu in its menu bar.
    QWidget* window = parent;
    if (auto* main = qobject_cast<QMainWindow*>(parent))
        main->menuBar()->addMenu(this);
    buildToolBars(window);
    timeAction = addMenuAction(QStringLiteral("Time..."), QStringLiteral("Define Temporal Discretization"),
                               &DiscretizationMenu::time_slot);
    addSeparator();
    gridAction = addMenuAction(QStringLiteral("Grid"), QStringLiteral("Define Spatial Discretization"),
                               &DiscretizationMenu::grid_slot);
    layerPropertyAction = addMenuAction(QStringLiteral("Layer Property..."), QStringLiteral("Layer types and properties"),
                                        &DiscretizationMenu::layerproperty_slot);
    topElevationAction = addMenuAction(QStringLiteral("Layer Top Elevation"), QStringLiteral("Elevation of top of layers"),
                                       &DiscretizationMenu::layertopelevation_slot);
    bottomElevationAction =
        addMenuAction(QStringLiteral("Layer Bottom Elevation"), QStringLiteral("Elevation of bottom of layers"),
                      &DiscretizationMenu::layerbottomelevation_slot);
    addSeparator();
    iboundAction = addMenuAction(QStringLiteral("IBOUND (Flow)"), QStringLiteral("Cell types for flow simulation."),
                                 &DiscretizationMenu::ibound_slot);
    icbundAction = addMenuAction(QStringLiteral("ICBUND (Transport)"),
                                 QStringLiteral("Cell types for transport simulation."), &DiscretizationMenu::icbund_slot);
    // The property table gets the same QAction objects as the menu, so an array edit begun from
    // there runs the same slot as the menu entry.
    XModflowPropertyTable::setArrayEditAction(XEnum::MDT_CellTop, topElevationAction);
    XModflowPropertyTable::setArrayEditAction(XEnum::MDT_CellBottom, bottomElevationAction);
    XModflowPropertyTable::setArrayEditAction(XEnum::MDT_IBOUND, iboundAction);
    XModflowPropertyTable::setArrayEditAction(XEnum::MDT_ICBOUND, icbundAction);
    // Without an active model (a new or closed project) the lists show nothing of the last one.
    connect(&m_selection, &ModelSelection::activeModelChanged, this, [this](XModflowItem* item) {
        // A model that becomes active is not handled here; this connection only empties the lists
        // when the item is null, by way of clearSelectors.
        if (!item)
            refillSelectors();
    });
}

// The slot runs without a shortcut. The tip is set twice because Qt shows the tool tip at the
// pointer and the status tip in the status bar.
QAction* DiscretizationMenu::addMenuAction(const QString& text, const QString& tip, void (DiscretizationMenu::*slot)())
{
    QAction* action = addAction(text, this, slot, QKeySequence());
    action->setToolTip(tip);
    action->setStatusTip(tip);
    return action;
}

// Makes the bars first, then the actions, then the lists, since each list needs its bar as parent.
// The slots are connected last, after every list has its start entry, so building the bars changes
// no model.
void DiscretizationMenu::buildToolBars(QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    // QMainWindow::saveState and restoreState recognise a toolbar by its object name, so renaming
    // one loses its saved position. Without a main window the bars are created with no parent.
    const auto newBar = [main](const QString& title, const QString& name) {
        auto* bar = main ? main->addToolBar(title) : new QToolBar(title);
        bar->setObjectName(name);
        return bar;
    };
    timeToolBar = newBar(QStringLiteral("Time"), QStringLiteral("GV_TimeToolBar"));
    layerToolBar = newBar(QStringLiteral("Layer"), QStringLiteral("GV_LayerToolBar"));
    speciesToolBar = newBar(QStringLiteral("Species"), QStringLiteral("GV_SpeciesToolbar"));
    // The window owns the actions when there is one; otherwise the menu does. The slots are
    // connected to the menu in both cases.
    QObject* owner = window ? static_cast<QObject*>(window) : this;
    const auto newAction = [owner, this](const QString& icon, const QString& text, void (DiscretizationMenu::*slot)()) {
        auto* action = new QAction(QIcon(icon), text, owner);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    defineTimeAction = newAction(QStringLiteral(":/images/gv/stressperiod.png"),
                                 QStringLiteral("Define Temporal Discretization"), &DiscretizationMenu::time_slot);
    managePeriodDataAction = newAction(QStringLiteral(":/images/gv/changeperiod.png"),
                                       QStringLiteral("Manage Stress Period Data"),
                                       &DiscretizationMenu::ManagePeriodData_slot);
    previousPeriodAction = newAction(QStringLiteral(":/images/gv/previousperiod.png"),
                                     QStringLiteral("Previous Stress Period"), &DiscretizationMenu::PeriodPrevious_slot);
    nextPeriodAction = newAction(QStringLiteral(":/images/gv/nextperiod.png"), QStringLiteral("Next Stress Period"),
                                 &DiscretizationMenu::PeriodNext_slot);
    previousStepAction = newAction(QStringLiteral(":/images/gv/previousstep.png"), QStringLiteral("Previous Time Step"),
                                   &DiscretizationMenu::TimeStepPrevious_slot);
    nextStepAction = newAction(QStringLiteral(":/images/gv/nextstep.png"), QStringLiteral("Next Time Step"),
                               &DiscretizationMenu::TimeStepNext_slot);
    defineLayerAction = newAction(QStringLiteral(":/images/gv/layers.png"), QStringLiteral("Define Layer Property..."),
                                  &DiscretizationMenu::layerproperty_slot);
    layerUpAction = newAction(QStringLiteral(":/images/gv/layerup.png"), QStringLiteral("Layer Up"),
                              &DiscretizationMenu::LayerUp_slot);
    layerDownAction = newAction(QStringLiteral(":/images/gv/layerdown.png"), QStringLiteral("Layer Down"),
                                &DiscretizationMenu::LayerDown_slot);
    mt3dSettingsAction = newAction(QStringLiteral(":/images/gv/species.png"), QStringLiteral("MT3D Settings"),
                                   &DiscretizationMenu::mt3d_settings_slot);
    mt3dSettingsAction->setToolTip(QStringLiteral("Configure Settings for the MT3D Model."));

    periodComboBox = newComboBox(timeToolBar,
                                 QStringLiteral("This dropdown list contains entries of\n[Stress Period - End Date]"),
                                 QStringLiteral("1"));
    periodComboBox->setMinimumWidth(120);
    // The entries are refilled with dates of different models, so the width follows the contents,
    // down to the minimum of 120 pixels.
    periodComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    timeStepComboBox = newComboBox(timeToolBar, QStringLiteral("Current Time Step"), QStringLiteral("1"));
    timeStepComboBox->setMinimumWidth(60);
    layerComboBox = newComboBox(layerToolBar, QStringLiteral("Current Layer"), QStringLiteral("1"));
    layerComboBox->setMinimumWidth(60);
    speciesComboBox = newComboBox(speciesToolBar, QStringLiteral("Current Species"), QStringLiteral("Species #1"));
    speciesComboBox->setMinimumWidth(180);
    speciesComboBox->setMaximumWidth(300);

    timeToolBar->addActions({defineTimeAction, managePeriodDataAction});
    timeToolBar->addSeparator();
    timeToolBar->addActions({previousPeriodAction, nextPeriodAction});
    timeToolBar->addWidget(periodComboBox);
    timeToolBar->addWidget(new QLabel(timeToolBar));
    timeToolBar->addSeparator();
    timeToolBar->addActions({previousStepAction, nextStepAction});
    timeToolBar->addWidget(timeStepComboBox);
    layerToolBar->addActions({defineLayerAction, layerUpAction, layerDownAction});
    layerToolBar->addWidget(layerComboBox);
    speciesToolBar->addAction(mt3dSettingsAction);
    speciesToolBar->addWidget(speciesComboBox);
    // The height follows the toolbar less 4 pixels, but never goes below what the list needs. With
    // a toolbar of 30 and a hint of 22 it becomes 26; with a toolbar of 24 and the same hint it
    // stays 22. The species list uses the time toolbar's height, while the layer list below uses
    // its own bar's.
    for (QComboBox* combo : {periodComboBox, timeStepComboBox, speciesComboBox})
        combo->setFixedHeight(std::max(timeToolBar->height() - 4, combo->sizeHint().height()));
    layerComboBox->setFixedHeight(std::max(layerToolBar->height() - 4, layerComboBox->sizeHint().height()));

    reconnect(periodComboBox, &DiscretizationMenu::PeriodChanged_slot, true);
    reconnect(timeStepComboBox, &DiscretizationMenu::TimeStepChanged_slot, true);
    reconnect(layerComboBox, &DiscretizationMenu::LayerChanged_slot, true);
    reconnect(speciesComboBox, &DiscretizationMenu::SpeciesChanged_slot, true);
}

// ---------------------------------------------------------------------------------------------
// Check marks

void DiscretizationMenu::updateMenu(XModflowItem* item)
{
    // A null model is a normal input: every mark is then cleared, so the menu shows nothing of a
    // model that is gone.
    const ZModflowData* model = item ? item->model() : nullptr;
    const QIcon mark(QStringLiteral(":/images/check2.png"));
    // The mark is the action's icon, not its checked state. The lambda tests the model again, but
    // the calls still need their own test because their arguments are evaluated first.
    const auto set = [&](QAction* action, bool on) { action->setIcon(model && on ? mark : QIcon()); };
    const bool hasDis = model && model->grid().discretization;
    set(timeAction, hasDis);
    set(gridAction, model && model->gridData());
    set(layerPropertyAction, hasDis);
    set(topElevationAction, model && stored(model, XEnum::MDT_CellTop));
    set(bottomElevationAction, model && stored(model, XEnum::MDT_CellBottom));
    set(iboundAction, model && stored(model, XEnum::MDT_IBOUND));
    set(icbundAction, model && stored(model, XEnum::MDT_ICBOUND));
}

// ---------------------------------------------------------------------------------------------
// Array and grid editing

void DiscretizationMenu::editArray(ZModflowAquiferProperty* array)
{
    // Needs an active model; the slots that call this have tested for one before creating the
    // array.
    XModflowItem* item = discretizationItem(m_selection);
    // Copied before the edit starts, so the callback holds a plain value and does not have to
    // reach into the array.
    const bool calculate = array->calculateEnabled;
    // The callback sets the Data and package menus for an array edit: the data commands are
    // enabled, while the package menu is disabled because no package is being edited. The tool
    // menu is looked up now and captured as a pointer, which may be null.
    const bool started = item->StartPackageEditing(array, true, [calculate, tools = ToolMenu::of(m_mapView)] {
        if (DataMenu* data = tools ? tools->getDataMenu() : nullptr) {
            data->setActionsEnabled(true, true, true);
            // setActionsEnabled leaves the "Calculate" sub-menu as it is, so it is set separately,
            // from what this array allows.
            data->calculateMenu()->setEnabled(calculate);
        }
        ModflowMenu::PackageMenuState packageMenu;
        packageMenu.enabled = false;
        // The handler is optional; calling an empty std::function would throw, hence the test.
        if (ModflowMenu::packageMenuHandler())
            ModflowMenu::packageMenuHandler()(packageMenu);
    });
    // When the edit does not start, the array is still owned here and must be deleted. After a
    // successful start this method no longer touches its ownership.
    if (!started) {
        delete array;
        return;
    }
    showStatusType(m_selection, tr("[3D, Time-independent]"));
}

// Cell types are limited to -1000 to 1000. The array object is made new for each edit, and only
// when there is a model.
void DiscretizationMenu::ibound_slot()
{
    if (ZModflowData* model = discretizationModel(m_selection))
        editArray(new ZModflowIBOUND(packagePartsOf(model), nullptr, QStringLiteral("IBOUND (Flow Model)"), QStringLiteral("IBOUND [-]"),
                                     -1000, 1000));
}

void DiscretizationMenu::icbund_slot()
{
    if (ZModflowData* model = discretizationModel(m_selection))
        editArray(new ZModflowICBOUND(packagePartsOf(model), nullptr, QStringLiteral("ICBUND (Transport Model)"),
                                      QStringLiteral("ICBUND [-]"), -1000, 1000));
}

// Elevations may be negative, so the range runs from -1e20 to 1e20. Top and bottom use the general
// aquifer property class and differ in data type and texts.
void DiscretizationMenu::layertopelevation_slot()
{
    if (ZModflowData* model = discretizationModel(m_selection))
        editArray(new ZModflowAquiferProperty(XEnum::MDT_CellTop, packagePartsOf(model), nullptr, QStringLiteral("Top Elevation of Layers"),
                                              QStringLiteral("Layer Top Elevation [L]"), 0.0, 1, -1e20, 1e20, QString(),
                                              true));
}

void DiscretizationMenu::layerbottomelevation_slot()
{
    if (ZModflowData* model = discretizationModel(m_selection))
        editArray(new ZModflowAquiferProperty(XEnum::MDT_CellBottom, packagePartsOf(model), nullptr,
                                              QStringLiteral("Bottom Elevation of Layers"),
                                              QStringLiteral("Layer Bottom Elevation [L]"), 0.0, 1, -1e20, 1e20,
                                              QString(), true));
}

// Grid editing belongs to the model item; no array object is needed, so editArray is not used.
void DiscretizationMenu::grid_slot()
{
    if (XModflowItem* item = discretizationItem(m_selection))
        item->StartGridEditing();
}

// ---------------------------------------------------------------------------------------------
// Dialogs

void DiscretizationMenu::time_slot()
{
    XModflowItem* item = discretizationItem(m_selection);
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model || !model->grid().discretization)
        return;
    // Read before the dialog runs, because the dialog works on the model itself.
    // followSimulationLength needs the old and the new length to decide whether the transport
    // output times should change.
    const double simulatedBefore = model->grid().discretization->GetSimulationLength();
    TimeDialog dialog(this, m_settingsFile, *model, model->grid(), model->sessionLink());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_selection.announceModelMenusChanged(item);
    model->MarkPackagesModified(XEnum::MDT_TIME);
    const double simulated = model->grid().discretization->GetSimulationLength();
    // The message appears only if the transport data report that they followed the change. The
    // length is written with up to 15 significant digits, so 365.25 appears as 365.25.
    if (ZMt3dData* transport = model->GetMt3dData(); transport && transport->followSimulationLength(simulatedBefore, simulated))
        UserInteraction::information(
            QStringLiteral("The transport model's output times follow the new length of the simulation, %1 %2: "
                           "every tenth of it up to its end (Output Control of the transport model sets others).")
                .arg(QString::number(simulated, 'G', 15), timeUnitName(model->timeUnit)));
    // The order matters: the period list first brings the current period into range, then the step
    // list is built for that period, and only then is the date computed. If 12 periods are cut to
    // 5 while the last one (index 11) is current, the index becomes 4, the steps are those of
    // period 4, and the text below says 5.
    updatePeriodComboBox();
    updateTimeStepComboBox();
    model->m_currentDateTime =
        model->grid().discretization->GetTimeStepEndDateTime(model->grid().currentStressPeriod, model->grid().currentTimeStep);
    showStatusType(m_selection, QStringLiteral("Stress Period: %1").arg(model->grid().currentStressPeriod + 1));
    item->ShowData(-1);
    item->refreshShownChildren();
}

void DiscretizationMenu::layerproperty_slot()
{
    XModflowItem* item = discretizationItem(m_selection);
    if (!item)
        return;
    // Only the layer list and the shown items depend on this dialog here, so the time lists are
    // left alone after it.
    LayerPropertyDialog dialog(this, m_settingsFile, item->model());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_selection.announceModelMenusChanged(item);
    updateLayerComboBox();
    item->refreshShownChildren();
}

void DiscretizationMenu::ManagePeriodData_slot()
{
    ZModflowData* model = discretizationModel(m_selection);
    // Period data can be managed only while something is being edited; enterNavigationMode
    // disables the button for the same reason.
    if (!model || !model->packageSet().editingData)
        return;
    // The values in memory are written to the store first, so the dialog works with the current
    // state of the period and not with the one last saved.
    if (ZModflowPackage* package = discretizationEditedPackage(model))
        saveQuietly(package, model->grid().currentStressPeriod, model->grid().currentLayer, model->grid().currentSpeciesIndex);
    StressPeriodDataDialog dialog(this, m_settingsFile, model->packageSet().editedPackage());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int period = dialog.selectedPeriod();
    // The dialog may return without a usable period, and then the current one stays. With 3
    // entries in the list, 0 to 2 are accepted.
    if (period < 0 || period >= periodComboBox->count())
        return;
    // The list is moved with its slot off and setCurrentPeriod is called directly.
    // PeriodChanged_slot would first save a modified package's memory, over what the dialog may
    // have just changed. The direct call also reloads the data when the chosen period is the
    // current one, where the list would emit no signal.
    reconnect(periodComboBox, &DiscretizationMenu::PeriodChanged_slot, false);
    periodComboBox->setCurrentIndex(period);
    reconnect(periodComboBox, &DiscretizationMenu::PeriodChanged_slot, true);
    switchCopyToolsOff(ToolMenu::of(m_mapView), true);
    setCurrentPeriod(period);
}

// A local static is created on first use, so a command can be registered before any menu exists.
// It is shared by all instances of the menu.
static DiscretizationMenu::Mt3dSettingsCommand& mt3dSettingsCommand()
{
    static DiscretizationMenu::Mt3dSettingsCommand command;
    return command;
}

// Replaces any earlier command. The button's state does not follow at once; enterNavigationMode
// sets it from hasMt3dSettingsCommand.
void DiscretizationMenu::setMt3dSettingsCommand(const Mt3dSettingsCommand& command) { mt3dSettingsCommand() = command; }

bool DiscretizationMenu::hasMt3dSettingsCommand() { return bool(mt3dSettingsCommand()); }

// The command gets the menu as its XDiscretizationMenu base, through which it can refill the
// species list after a change of settings.
void DiscretizationMenu::mt3d_settings_slot()
{
    XModflowItem* item = discretizationItem(m_selection);
    if (item && mt3dSettingsCommand())
        mt3dSettingsCommand()(*item, *this);
}
