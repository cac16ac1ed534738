/*
 * Builds the GSFLOW menu of the program and keeps its icons and enabled states in step with the
 * model that is selected. Each slot looks up the active model, opens a dialog, table or grid
 * editor on it, and does nothing if no model is there. After an accepted dialog, the slots refresh
 * the marks that the edit can affect. The marks come from what is stored for the model, and
 * UpdateActions recomputes all of them in one pass. The model menu reaches this class through the
 * callbacks set in registerInModelMenu, so that call must come before a menu can be made that way.
 */
#include "gui/menus/GsflowMenu.h"

#include "core/app/XEnum.h"
#include "gui/canvas/MapView.h"
#include "core/project/ProjectSession.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/gsflow/CascadingFlowLinksDialog.h"
#include "gui/gsflow/GSFLOWOCDialog.h"
#include "gui/gsflow/GSFLOWSettingsDialog.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/gsflow/GsflowSettings.h"
#include "gui/gsflow/HRUDataSimple.h"
#include "gui/gsflow/InterceptionDialog.h"
#include "gui/gsflow/PotentialETDialog.h"
#include "gui/gsflow/PrecipitationDistributionDialog.h"
#include "gui/gsflow/SnowComputationDialog.h"
#include "gui/gsflow/SoilZoneDialog.h"
#include "gui/gsflow/SolarRadiationDialog.h"
#include "gui/gsflow/SurfaceRunoffDialog.h"
#include "gui/gsflow/TemperatureDistributionDialog.h"
#include "gui/gsflow/TranspirationDialog.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/observations/ZObservation.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

#include <QAction>
#include <QIcon>

#include <algorithm>
#include <limits>

namespace {

using Process = GsflowModuleMarks::Process;

// Gives the selected item only if it also holds a model. Callers can therefore use item->model()
// after a single null test on the item.
XModflowItem* activeGsflowItem(const ModelSelection& selection)
{
    return selection.activeModel() && selection.activeModel()->model() ? selection.activeModel() : nullptr;
}

ZModflowData* activeGsflowModel(const ModelSelection& selection)
{
    XModflowItem* item = activeGsflowItem(selection);
    return item ? item->model() : nullptr;
}

// The model as its HRU values are read and stored.
HruModel hruModelOf(ZModflowData* model)
{
    return {modelObjectOf(model), gridOf(model)};
}

// Null passes through both steps: no model or no GSFLOW data gives null settings. Callers test the
// result before using it.
GsflowSettings* gsflowSettings(ZModflowData* model)
{
    GsflowData* gsflow = model ? gsflowOf(model) : nullptr;
    return gsflow ? gsflow->GetSettings() : nullptr;
}

// Empty falls through to a null QIcon, and setting that on an action removes a mark shown earlier.
// Marks can thus go away as well as appear.
QIcon markIcon(GsflowModuleMarks::Level level)
{
    switch (level) {
    case GsflowModuleMarks::Level::Complete:
        return QIcon(QStringLiteral(":/images/check2.png"));
    case GsflowModuleMarks::Level::Partial:
        return QIcon(QStringLiteral(":/images/check2b.png"));
    case GsflowModuleMarks::Level::Empty:
        break;
    }
    return QIcon();
}

QIcon completeIf(bool complete)
{
    return markIcon(complete ? GsflowModuleMarks::Level::Complete : GsflowModuleMarks::Level::Empty);
}

// The stored blocks are found by the name of the data type. An editor and its mark must use the
// same type constant, as HRUType_slot and updateDataMarks do, or the mark would not follow the
// edit.
bool blocksStored(ZModflowData* model, int dataType)
{
    return GsflowData::hasHRUData(hruModelOf(model), modelDataTypeName(dataType));
}

// The keys are the HRU type numbers as text. QMap sorts by key, so with lakes the order is 0, 1,
// 2, 3 although "2" is inserted last. The number 2 must stay the lake type, because
// updateDataMarks searches for it to enable the lake table.
QMap<QString, QString> hruTypeChoices(bool withLakes)
{
    QMap<QString, QString> choices{{QStringLiteral("0"), GsflowMenu::tr("inactive")},
                                   {QStringLiteral("1"), GsflowMenu::tr("land")},
                                   {QStringLiteral("3"), GsflowMenu::tr("swale")}};
    if (withLakes)
        choices.insert(QStringLiteral("2"), GsflowMenu::tr("lake"));
    return choices;
}

}  // namespace

// The order of the calls is the order of the entries in the menu. No icons are set here and the
// model is not read; marks and model-dependent states wait for the first UpdateActions.
GsflowMenu::GsflowMenu(QWidget* parent, ModelSelection& selection, ProjectSession& session, MapView& mapView,
                       const QString& settingsFile, QWidget* dialogWindow)
    : XMenu(QStringLiteral("GSFLOW"), parent), m_selection(selection), m_session(session), m_mapView(mapView),
      m_settingsFile(settingsFile), m_dialogWindow(dialogWindow)
{
    settingsAction = addAction(tr("Settings..."), this, &GsflowMenu::SimulationSettings_slot);
    addSeparator();
    hruIndexAction = addAction(tr("HRU Index"), this, &GsflowMenu::HRUID_DataEditor_slot);
    hruIndexAction->setToolTip(tr("Edit the indices of Hydrologic Response Units (HRUs) \nwith the Data Editor."));
    hruTypeAction = addAction(tr("HRU Type"), this, &GsflowMenu::HRUType_slot);
    hruTypeAction->setToolTip(tr("Edit the types of Hydrologic Response Units (HRUs) \nwith a table."));
    hruLakeAction = addAction(tr("HRU Lake ID"), this, &GsflowMenu::HRULake_slot);
    hruLakeAction->setToolTip(tr("Edit the lake id associated with each \nHydrologic Response Unit (HRU)"));
    cascadeAction = addAction(tr("Cascading Flow Links"), this, &GsflowMenu::CascadeFlow_slot);
    cascadeAction->setToolTip(tr("Edit the cascading flow links \nwith a table."));
    addSeparator();
    surfaceElevationAction = addAction(tr("Ground Surface Elevation"), this, &GsflowMenu::SurfaceElevation_slot);
    addSeparator();
    addModuleActions();
    addSeparator();
    ocAction = addAction(tr("Output Control..."), this, &GsflowMenu::oc_slot);
    addSeparator();
    runAction = addAction(tr("Run..."), this, &GsflowMenu::Run_slot);
    addSeparator();
    viewMenu = addMenu(tr("View"));
    viewMenu->addAction(tr("MODFLOW Run Listing File..."), this, &GsflowMenu::RunListing_slot);
    viewMenu->addSeparator();
    viewMenu->addAction(tr("GSFLOW Water Budget File..."), this, &GsflowMenu::GsflowLogFile_slot);
    viewMenu->addAction(tr("PRMS Water Budget File..."), this, &GsflowMenu::PRMS_WaterBudget_slot);
}

void GsflowMenu::addModuleActions()
{
    modulesMenu = addMenu(tr("Modules"));
    // A null slot adds an entry without a connection. The action is kept under its process, which
    // is how markModule finds the icon to change.
    const auto add = [this](Process process, const QString& text, void (GsflowMenu::*slot)()) {
        QAction* action = slot ? modulesMenu->addAction(text, this, slot) : modulesMenu->addAction(text);
        // A module whose dialog is not part of the program yet stays disabled.
        action->setEnabled(slot != nullptr);
        moduleActions.insert(process, action);
    };
    add(Process::Interception, tr("Interception..."), &GsflowMenu::Interception_slot);
    add(Process::PotentialET, tr("Potential Evapotranspiration..."), &GsflowMenu::PotentialET_slot);
    add(Process::Precipitation, tr("Precipitation Distribution..."), &GsflowMenu::Precip_slot);
    add(Process::Snow, tr("Snow Computation..."), &GsflowMenu::Snow_slot);
    add(Process::SoilZone, tr("Soil Zone..."), &GsflowMenu::SoilZone_slot);
    add(Process::SolarRadiation, tr("Solar Radiation..."), &GsflowMenu::SolarRadiation_slot);
    add(Process::SurfaceRunoff, tr("Surface Runoff..."), &GsflowMenu::SurfaceRunoff_slot);
    add(Process::Temperature, tr("Temperature Distribution..."), &GsflowMenu::Temp_slot);
    add(Process::Transpiration, tr("Transpiration Period..."), &GsflowMenu::Transpiration_slot);
}

void GsflowMenu::registerInModelMenu()
{
    ModelMenu::EngineMenu menu;
    menu.create = [](QWidget* parent, ModelSelection& selection, const ModelMenu::EngineMenuParts& parts) -> QMenu* {
        return new GsflowMenu(parent, selection, parts.session, parts.mapView, parts.settingsFile, parts.dialogWindow);
    };
    menu.update = [](QMenu* menu, XModflowItem* item) {
        // The callback receives a plain QMenu, so the cast gives null for a menu of another class
        // and the update is skipped.
        if (auto* gsflow = qobject_cast<GsflowMenu*>(menu))
            gsflow->UpdateActions(item);
    };
    ModelMenu::registerEngineMenu(ModelMenu::Engine::Gsflow, menu);
}

// True only if the model has a LAK package and that package is active; a null model gives false.
bool GsflowMenu::lakeAvailable(ZModflowData* model)
{
    const ZModflowPackage* lake = model ? packagesOf(model)->typedPackage(PackageKind::LAK) : nullptr;
    return lake && lake->Active;
}

// Without an item or a model nothing is touched, so the actions keep the state of the last update.
void GsflowMenu::UpdateActions(XModflowItem* item)
{
    if (item && item->model())
        updateActionsFor(item->model(), item->IsRunning());
}

void GsflowMenu::updateActionsFor(ZModflowData* model, bool engineRunning)
{
    updateDataMarks(model);
    // Taken after the data marks, which make the model's GSFLOW data on first use.
    const QSet<QString> storedLists = GsflowData::storedHRULists(hruModelOf(model));
    // The stored lists are read once above and shared by all modules in this loop. Surface runoff
    // takes its own path because it also refreshes a flag in the settings.
    for (Process process : GsflowModuleMarks::processes()) {
        if (process == Process::SurfaceRunoff)
            markSurfaceRunoff(model, storedLists);
        else
            markModule(model, process, storedLists);
    }
    // A running engine blocks a second run and the viewing of its output files; the other entries
    // do not depend on it.
    runAction->setEnabled(!engineRunning);
    viewMenu->setEnabled(!engineRunning);
}

void GsflowMenu::updateDataMarks(ZModflowData* model)
{
    settingsAction->setIcon(completeIf(ModelDataStore::modelDataExists(
        model, modelDataTypeName(XEnum::MDT_GSFLOW_Settings) + QStringLiteral("_BasicSettingsXML"), -1, -1, -1)));
    hruTypeAction->setIcon(completeIf(blocksStored(model, XEnum::MDT_GSFLOW_HRUTYPETABLE)));
    const QMap<int, int> types = GsflowData::getHRUTypes(hruModelOf(model));
    // std::find on a QMap compares the values, not the keys. A map {2: 1} therefore leaves the
    // lake entry disabled, while {5: 2} enables it, provided the LAK package is active.
    hruLakeAction->setEnabled(lakeAvailable(model) && std::find(types.begin(), types.end(), 2) != types.end());
    hruLakeAction->setIcon(completeIf(blocksStored(model, XEnum::MDT_GSFLOW_HRULAKETABLE)));
    hruIndexAction->setIcon(
        completeIf(ModelDataStore::modelDataExists(model, modelDataTypeName(XEnum::MDT_GSFLOW_HRUIDXGRID), -1, -1, -1)));
    surfaceElevationAction->setIcon(completeIf(
        ModelDataStore::modelDataExists(model, modelDataTypeName(XEnum::MDT_GSFLOW_SurfaceElevation), -1, -1, -1)));
    const GsflowSettings* settings = gsflowSettings(model);
    // Without settings, or with cascade_flag at zero, the links cannot be edited. The icon below
    // is set independently, so links already stored still show their mark on a disabled entry.
    cascadeAction->setEnabled(settings && settings->cascade_flag);
    cascadeAction->setIcon(completeIf(blocksStored(model, XEnum::MDT_GSFLOW_CascadeFlowLink)));
}

// Reads the stored lists afresh, since a dialog may just have changed them. For surface runoff use
// UpdateSurfaceRunoffMark instead, as this one leaves dprstDataComplete as it was.
void GsflowMenu::UpdateModuleMark(ZModflowData* model, Process process)
{
    markModule(model, process, GsflowData::storedHRULists(hruModelOf(model)));
}

void GsflowMenu::UpdateSurfaceRunoffMark(ZModflowData* model)
{
    markSurfaceRunoff(model, GsflowData::storedHRULists(hruModelOf(model)));
}

void GsflowMenu::markModule(ZModflowData* model, Process process, const QSet<QString>& storedLists)
{
    // value() gives null for a process that has no action, and such a process is skipped.
    if (QAction* action = moduleActions.value(process))
        action->setIcon(markIcon(GsflowModuleMarks::level(gsflowSettings(model), ZObservation::ofModel(model), process, storedLists)));
}

// Besides the icon, this writes dprstDataComplete into the settings. It has to run before the
// settings are written, so that the flag matches the lists at that moment.
void GsflowMenu::markSurfaceRunoff(ZModflowData* model, const QSet<QString>& storedLists)
{
    markModule(model, Process::SurfaceRunoff, storedLists);
    if (GsflowSettings* settings = gsflowSettings(model))
        settings->dprstDataComplete = GsflowModuleMarks::depressionDataComplete(settings, storedLists);
}

void GsflowMenu::markModified()
{
    m_session.markChanged();
}

void GsflowMenu::SimulationSettings_slot()
{
    XModflowItem* item = activeGsflowItem(m_selection);
    if (!item)
        return;
    GSFLOWSettingsDialog dialog(m_dialogWindow, item->model(), m_settingsFile);
    if (dialog.exec() == QDialog::Accepted)
        settingsAccepted(item);
}

// Shared by the settings and the cascade dialogs. The update comes before writeXML because it
// recomputes dprstDataComplete, and it also enables or disables the cascade entry after a change
// of cascade_flag.
void GsflowMenu::settingsAccepted(XModflowItem* item)
{
    UpdateActions(item);
    if (GsflowSettings* settings = gsflowSettings(item->model()))
        settings->writeXML();
    markModified();
}

// Opens a two-dimensional array of the model in the data editor. The minimum and maximum go to the
// array as its limits, and realValued picks type 1 for real numbers or 0 for integers.
void GsflowMenu::editGrid(int dataType, const QString& displayName, const QString& description, bool realValued,
                          double minimum, double maximum)
{
    XModflowItem* item = activeGsflowItem(m_selection);
    if (!item)
        return;
    auto* grid = new ZModflowAquiferProperty(dataType, packagePartsOf(item->model()), nullptr, displayName,
                                             ModelUnitText::of(modelObjectOf(item->model())).inBrackets(description), 0.0,
                                             realValued ? 1 : 0, minimum, maximum, QString(), true);
    grid->setTwoDimensional(true);
    ToolMenu* tools = ToolMenu::of(m_mapView);
    // If editing does not start, the grid is still owned here and is deleted. Once it has started,
    // this method must not touch the grid again. The callback captures the tools pointer by value,
    // so it does not rely on this method's local variables, and it tolerates a missing tool menu.
    if (!item->StartPackageEditing(grid, true, [tools] {
            if (tools)
                tools->setUpArrayEditing(true);
        }))
        delete grid;
}

void GsflowMenu::HRUID_DataEditor_slot()
{
    editGrid(XEnum::MDT_GSFLOW_HRUIDXGRID, tr("HRU Index"), tr("HRU Index [-]"), false, 0,
             std::numeric_limits<int>::max());
}

// The limits of plus and minus 1.0e20 leave room for negative elevations, unlike the HRU index,
// which starts at 0.
void GsflowMenu::SurfaceElevation_slot()
{
    editGrid(XEnum::MDT_GSFLOW_SurfaceElevation, tr("Ground Surface Elevation"), tr("Ground Surface Elevation [L]"),
             true, -1.0e20, 1.0e20);
}

void GsflowMenu::HRUType_slot()
{
    ZModflowData* model = activeGsflowModel(m_selection);
    if (!model)
        return;
    const bool lakes = lakeAvailable(model);
    HRUDataSimple editor(hruModelOf(model), m_settingsFile);
    if (!editor.EditStationData(m_dialogWindow, modelDataTypeName(XEnum::MDT_GSFLOW_HRUTYPETABLE), 1,
                                hruTypeChoices(lakes),
                                {tr("HRU Index"), tr("HRU Type")}, tr("HRU Types")))
        return;
    // All data marks are refreshed, not just the one for types, because the types also decide on
    // the lake entry. Giving a first HRU type 2 in a model with an active LAK package enables it
    // at once.
    updateDataMarks(model);
    markModified();
}

void GsflowMenu::HRULake_slot()
{
    ZModflowData* model = activeGsflowModel(m_selection);
    if (!model)
        return;
    HRUDataSimple editor(hruModelOf(model), m_settingsFile);
    if (!editor.EditIntegerData(m_dialogWindow, modelDataTypeName(XEnum::MDT_GSFLOW_HRULAKETABLE), 0, {0, 1000},
                                {tr("HRU Index"), tr("Lake ID")},
                                tr("Identification numbers of the lakes associated with HRUs; A lake can be "
                                   "associated with more than one HRU.")))
        return;
    // Lake ids affect no other entry, so this icon is enough.
    hruLakeAction->setIcon(completeIf(blocksStored(model, XEnum::MDT_GSFLOW_HRULAKETABLE)));
    markModified();
}

void GsflowMenu::CascadeFlow_slot()
{
    XModflowItem* item = activeGsflowItem(m_selection);
    if (!item)
        return;
    CascadingFlowLinksDialog dialog(this, hruModelOf(item->model()), m_settingsFile);
    if (dialog.exec() == QDialog::Accepted)
        settingsAccepted(item);
}

// Common path of the module slots. Dialog can be any class that is built from a parent, a model
// and the settings file and has exec(). A cancelled dialog leaves marks and settings file handling
// untouched.
template <typename Dialog>
void GsflowMenu::runModuleDialog(Process process)
{
    ZModflowData* model = activeGsflowModel(m_selection);
    if (!model)
        return;
    Dialog dialog(this, model, m_settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The marks come first, so that dprstDataComplete is current when writeXML runs below.
    process == Process::SurfaceRunoff ? UpdateSurfaceRunoffMark(model) : UpdateModuleMark(model, process);
    if (GsflowSettings* settings = gsflowSettings(model))
        settings->writeXML();
}

// The module slots differ only in the dialog class and the process. The two must belong together,
// since the process decides which entry gets the new mark.
void GsflowMenu::Interception_slot()
{
    runModuleDialog<InterceptionDialog>(Process::Interception);
}

void GsflowMenu::PotentialET_slot()
{
    runModuleDialog<PotentialETDialog>(Process::PotentialET);
}

void GsflowMenu::Snow_slot()
{
    runModuleDialog<SnowComputationDialog>(Process::Snow);
}

void GsflowMenu::SoilZone_slot()
{
    runModuleDialog<SoilZoneDialog>(Process::SoilZone);
}

void GsflowMenu::Precip_slot()
{
    runModuleDialog<PrecipitationDistributionDialog>(Process::Precipitation);
}

void GsflowMenu::Temp_slot()
{
    runModuleDialog<TemperatureDistributionDialog>(Process::Temperature);
}

void GsflowMenu::SolarRadiation_slot()
{
    runModuleDialog<SolarRadiationDialog>(Process::SolarRadiation);
}

void GsflowMenu::SurfaceRunoff_slot()
{
    runModuleDialog<SurfaceRunoffDialog>(Process::SurfaceRunoff);
}

void GsflowMenu::Transpiration_slot()
{
    runModuleDialog<TranspirationDialog>(Process::Transpiration);
}

void GsflowMenu::oc_slot()
{
    ZModflowData* model = activeGsflowModel(m_selection);
    GsflowData* gsflow = model ? gsflowOf(model) : nullptr;
    if (!gsflow)
        return;
    GSFLOWOCDialog dialog(this, m_settingsFile);
    // The settings must be assigned before LoadSettings, which takes no argument and has only the
    // dialog's own members to work from.
    dialog.ocSettings = gsflow->GetOCSettings();
    dialog.LoadSettings();
    // The settings pointer is fetched again and tested, so nothing is written when the model has
    // no output control settings.
    if (dialog.exec() == QDialog::Accepted && gsflow->GetOCSettings())
        gsflow->GetOCSettings()->writeXML();
}

// The engine is started through the item, whose IsRunning state later disables this entry in
// UpdateActions.
void GsflowMenu::Run_slot()
{
    if (XModflowItem* item = activeGsflowItem(m_selection))
        item->RunGsflow();
}

void GsflowMenu::RunListing_slot()
{
    if (XModflowItem* item = activeGsflowItem(m_selection))
        item->ShowRunListingFile();
}

void GsflowMenu::GsflowLogFile_slot()
{
    if (XModflowItem* item = activeGsflowItem(m_selection))
        item->ShowModelFile(QStringLiteral("gsflow.out"));
}

// The PRMS water budget is the control file's model_output_file; "gsflow.out.csv" is GSFLOW's
// budget by day.
void GsflowMenu::PRMS_WaterBudget_slot()
{
    if (XModflowItem* item = activeGsflowItem(m_selection))
        item->ShowModelFile(QStringLiteral("gsflow.prms.out"));
}
