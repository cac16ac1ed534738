/*
 * Builds the MODFLOW menu from the package and solver tables, keeps its marks and enabled states
 * in step with the active model, and carries out its commands. Each table-driven action stores its
 * data type, which the refresh uses to find the package and its stored settings again. updateMenu
 * settles the model's solver first and then shows it, while commands fetch the active item afresh
 * and do nothing without one. Running, charts and the volume summary go through a replaceable set
 * of service functions, and opening a package for editing ends in applyTools, which adapts the
 * map's tools to it.
 */
#include "gui/menus/ModflowMenu.h"

#include "core/project/ProjectSession.h"
#include "gui/canvas/MapView.h"

#include "core/app/XEnum.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/ToolMenu.h"
#include "core/model/PackageLayerSums.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "gui/menus/PackageActivationPrompt.h"
#include "gui/model/PackageKindSeenTable.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "core/packages/oc/ZModflowOCPackage.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QIcon>

namespace {

const QIcon& storedActiveIcon()
{
    // Created on first call rather than at program start, because an icon needs the GUI
    // application to exist.
    static const QIcon icon(QStringLiteral(":/images/check2.png"));
    return icon;
}

const QIcon& storedInactiveIcon()
{
    static const QIcon icon(QStringLiteral(":/images/check1.png"));
    return icon;
}

// The model item runs MODFLOW and knows whether its engine runs; charts and the volume summary
// come with their own subsystems.
ModflowMenu::Services builtServices()
{
    ModflowMenu::Services services;
    services.runModflow = [](XModflowItem* item) { item->RunModflow(); };
    services.isRunning = [](const XModflowItem* item) { return item->IsRunning(); };
    return services;
}

ModflowMenu::Services& serviceTable()
{
    // Starts with the built-in functions; setServices later overwrites the whole set, not single
    // members.
    static ModflowMenu::Services services = builtServices();
    return services;
}

std::function<void(const ModflowMenu::PackageMenuState&)>& packageMenuHandlerStore()
{
    static std::function<void(const ModflowMenu::PackageMenuState&)> handler;
    return handler;
}

XModflowItem* modflowActiveItem(const ModelSelection& selection)
{
    XModflowItem* item = selection.activeModel();
    // An item whose model is not there counts as no active item, so callers may use item->model()
    // without a further test.
    return item && item->model() ? item : nullptr;
}

// Gives null in three cases: no model, a type the kind table does not know, or a package the model
// has not created yet.
ZModflowPackage* modflowPackageOfType(ZModflowData* model, int dataType)
{
    PackageKind kind;
    if (!model || !PackageKindTable::kindOfType(dataType, kind))
        return nullptr;
    return model->packageSet().typedPackage(kind);
}

// A package counts as built only when it can be both created in the model and given a tree item;
// editPackage needs the two together.
bool modflowPackageBuilt(int dataType)
{
    PackageKind kind;
    return PackageKindTable::kindOfType(dataType, kind) && PackageKindTable::info(kind).create
        && PackageInterfaces::of(kind).treeItem;
}

// Stored settings are recognised by a record named after the data type with a fixed suffix. The
// record can exist while the package object does not, which is why the marks test the two
// separately.
bool modflowSettingsStored(const ZModflowData* model, int dataType)
{
    return ModelDataStore::modelDataExists(model, modelDataTypeName(dataType) + QStringLiteral("_BasicSettingsXML"),
                                            -1, -1, -1);
}

bool modflowFileExists(const ZModflowData* model, const QString& name)
{
    return QFileInfo::exists(model->GetModelFolder(false) + QLatin1Char('/') + name);
}

}  // namespace

// A function left empty in the new set switches its command off. Menus read the table at each
// refresh and command, so an existing menu shows the change at its next updateMenu.
void ModflowMenu::setServices(const Services& services) { serviceTable() = services; }
const ModflowMenu::Services& ModflowMenu::services() { return serviceTable(); }

void ModflowMenu::setPackageMenuHandler(const std::function<void(const PackageMenuState&)>& handler)
{
    packageMenuHandlerStore() = handler;
}

const std::function<void(const ModflowMenu::PackageMenuState&)>& ModflowMenu::packageMenuHandler()
{
    return packageMenuHandlerStore();
}

ModflowMenu::ModflowMenu(QWidget* parent, ModelSelection& selection, ProjectSession& session, MapView& mapView,
                         const QString& settingsFile)
    : XMenu(QStringLiteral("MODFLOW"), parent), m_selection(selection), m_session(session), m_mapView(mapView),
      m_settingsFile(settingsFile)
{
    // The build methods create the actions that the end of this constructor and the later
    // refreshes loop over, so they have to run first.
    auto* packages = new XMenu(QStringLiteral("Packages"), this);
    buildPackagesMenu(packages);
    addMenu(packages);
    solversMenu = new XMenu(QStringLiteral("Solvers"), this);
    buildSolversMenu();
    addMenu(solversMenu);
    addSeparator();
    ocAction = addAction(QStringLiteral("Output Control..."), this, &ModflowMenu::oc_slot);
    addSeparator();
    runAction = addAction(QStringLiteral("Run..."), this, &ModflowMenu::run_slot);
    runAction->setToolTip(QStringLiteral("Start flow simulation with MODFLOW."));
    runAction->setStatusTip(runAction->toolTip());
    addSeparator();
    viewMenu = new XMenu(QStringLiteral("View"), this);
    buildViewMenu();
    addMenu(viewMenu);
    // Until a refresh: what is not built is unreachable.
    runAction->setEnabled(bool(services().runModflow));
    // The stored data type is all that is needed here, since no model is known yet.
    for (QAction* action : m_packageActions)
        action->setEnabled(modflowPackageBuilt(action->data().toInt()));
}

void ModflowMenu::buildPackagesMenu(QMenu* menu)
{
    for (PackageKind kind : PackageKindSeenTable::packagesMenu()) {
        const PackageKindSeen& seen = PackageKindSeenTable::of(kind);
        if (seen.menuSeparatorBefore)
            menu->addSeparator();
        const int type = PackageKindTable::info(kind).dataType;
        // The type is captured by value: the lambda outlives this loop, and every action needs its
        // own number.
        QAction* action = menu->addAction(seen.menuText, this, [this, type] { editPackage(type); });
        action->setToolTip(seen.menuTip);
        action->setStatusTip(action->toolTip());
        // packageAction and updatePackageMarks find the package through this value; an action
        // without it would read as type 0.
        action->setData(type);
        m_packageActions << action;
        // Kept apart because its enabled state follows the flow package and is set by
        // updateSolvers, which dereferences this pointer. The packages table therefore has to list
        // the wetting kind.
        if (kind == PackageKind::Wetting)
            m_wettingAction = action;
    }
}

void ModflowMenu::buildSolversMenu()
{
    for (PackageKind kind : PackageKindSeenTable::solversMenu()) {
        const PackageKindSeen& seen = PackageKindSeenTable::of(kind);
        if (seen.menuSeparatorBefore)
            solversMenu->addSeparator();
        const int type = PackageKindTable::info(kind).dataType;
        QAction* action = solversMenu->addAction(seen.menuText, this, [this, type] { editSolver(type); });
        action->setData(type);
        m_solverActions << action;
    }
}

void ModflowMenu::buildViewMenu()
{
    runListingAction = viewMenu->addAction(QStringLiteral("Run Listing File..."), this, &ModflowMenu::RunListing_slot);
    checkLogAction =
        viewMenu->addAction(QStringLiteral("Model Inspection File..."), this, &ModflowMenu::CheckModelLog_slot);
    viewMenu->addSeparator();
    scatterChartMenu = new XMenu(QStringLiteral("Scatter Chart"), viewMenu);
    lineChartMenu = new XMenu(QStringLiteral("Line Chart"), viewMenu);
    // The order matters: four scatter entries, then four line entries, each group in the order of
    // the kinds listed below.
    m_chartActions << scatterChartMenu->addAction(QStringLiteral("Head..."), this, &ModflowMenu::HeadScatterChart_slot)
                   << scatterChartMenu->addAction(QStringLiteral("Drawdown..."), this,
                                                  &ModflowMenu::DrawdownScatterChart_slot)
                   << scatterChartMenu->addAction(QStringLiteral("Streamflow..."), this,
                                                  &ModflowMenu::StreamflowScatterChart_slot)
                   << scatterChartMenu->addAction(QStringLiteral("Stage..."), this, &ModflowMenu::StageScatterChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Head..."), this, &ModflowMenu::HeadLineChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Drawdown..."), this, &ModflowMenu::DrawdownLineChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Streamflow..."), this,
                                               &ModflowMenu::StreamflowLineChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Stage..."), this, &ModflowMenu::StageLineChart_slot);
    const QStringList chartKinds{"Head", "Drawdown", "Streamflow", "Stage"};
    // The index wraps round after the four kinds: action 5, the second line chart, gets 5 % 4 = 1
    // and so "Drawdown", the same kind as scatter action 1.
    for (int i = 0; i < m_chartActions.size(); ++i)
        m_chartActions[i]->setData(chartKinds[i % chartKinds.size()]);
    viewMenu->addMenu(scatterChartMenu);
    viewMenu->addMenu(lineChartMenu);
    viewMenu->addSeparator();
    volumeSummaryAction =
        viewMenu->addAction(QStringLiteral("Volume Summary..."), this, &ModflowMenu::CreateStorageReportSlot);
    volumeSummaryAction->setToolTip(QStringLiteral("calculate the amount of water in the model"));
    reachprobeAction = viewMenu->addAction(QStringLiteral("Stream Gage Output..."), this, &ModflowMenu::ReachprobeSlot);
    reachprobeAction->setToolTip(QStringLiteral("View the stream gage output file 'modflow.reachprobeoutput'"));
    poolprobeAction = viewMenu->addAction(QStringLiteral("Lake Gage Output..."), this, &ModflowMenu::PoolprobeSlot);
    poolprobeAction->setToolTip(QStringLiteral("View the lake gage output file 'modflow.poolprobeoutput'"));
    for (QAction* action : {volumeSummaryAction, reachprobeAction, poolprobeAction})
        action->setStatusTip(action->toolTip());
    // Charts depend on the model's observations, so they stay off until updateViewers has seen a
    // model.
    for (QAction* action : m_chartActions)
        action->setEnabled(false);
    volumeSummaryAction->setEnabled(bool(services().createStorageReport));
}

// Searches by the stored data type and returns null for a type that has no entry in the packages
// menu.
QAction* ModflowMenu::packageAction(int dataType) const
{
    for (QAction* action : m_packageActions)
        if (action->data().toInt() == dataType)
            return action;
    return nullptr;
}

QAction* ModflowMenu::solverAction(int dataType) const
{
    for (QAction* action : m_solverActions)
        if (action->data().toInt() == dataType)
            return action;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Refresh

void ModflowMenu::updateMenu(XModflowItem* item)
{
    if (!item || !item->model())
        return;
    // Comes before updateSolvers, which has the last word on the wetting entry.
    updatePackageMarks(item);
    // The refresh is where a change of the flow package reaches the solver choice.
    item->model()->FitSolverToFlowPackage();
    // The selection must fit the flow package before its solver is created, and updateSolvers
    // below then reads the settled selection. In another order a solver that no longer fits could
    // be created or marked.
    item->model()->CreateSelectedSolver();
    updateSolvers(item);
    updateViewers(item);
}

void ModflowMenu::updatePackageMarks(XModflowItem* item)
{
    ZModflowData* model = item->model();
    for (QAction* action : m_packageActions) {
        const int type = action->data().toInt();
        // Wetting is left alone here because its state depends on UPW, not just on whether it is
        // built.
        if (type != XEnum::MDT_WETDRY)
            action->setEnabled(modflowPackageBuilt(type));
        // Without stored settings the mark is cleared, even if a package object already exists.
        if (!modflowSettingsStored(model, type)) {
            action->setIcon(QIcon());
            continue;
        }
        const ZModflowPackage* package = modflowPackageOfType(model, type);
        // Stored settings with no package object count as inactive, as does a package whose Active
        // flag is off.
        action->setIcon(package && package->Active ? storedActiveIcon() : storedInactiveIcon());
    }
    // Output control has just two states, marked or unmarked; its active flag plays no part.
    ocAction->setIcon(modflowSettingsStored(model, XEnum::MDT_MODFLOW_OC) ? storedActiveIcon() : QIcon());
}

void ModflowMenu::updateSolvers(XModflowItem* item)
{
    const ZModflowData* model = item->model();
    // The UPW branch uses this without a null test, so the solvers table has to contain the NWT
    // type.
    QAction* nwt = solverAction(XEnum::MDT_NWT);
    // With UPW, NWT is the one solver on offer. It is marked active whether or not its settings
    // are stored, the marks of the others are cleared, and wetting is switched off.
    if (model->runSettings().UsesUPW()) {
        for (QAction* action : m_solverActions)
            if (action != nwt) {
                action->setIcon(QIcon());
                action->setEnabled(false);
            }
        nwt->setEnabled(true);
        nwt->setIcon(storedActiveIcon());
        m_wettingAction->setEnabled(false);
        return;
    }
    for (QAction* action : m_solverActions) {
        const int type = action->data().toInt();
        // The first pass gives every solver with stored settings the inactive mark, and the
        // selected one is raised afterwards. With settings stored for two solvers, both get check1
        // here and the selected one alone ends with check2.
        action->setIcon(modflowSettingsStored(model, type) ? storedInactiveIcon() : QIcon());
        // Outside UPW the rule turns round: NWT is greyed and the others are available.
        action->setEnabled(action != nwt);
    }
    m_wettingAction->setEnabled(modflowPackageBuilt(XEnum::MDT_WETDRY));
    const int selected = model->runSettings().SelectedModflowSolver;
    // A selected solver without stored settings stays unmarked, so the active mark means both
    // selected and stored.
    if (QAction* action = solverAction(selected); action && modflowSettingsStored(model, selected))
        action->setIcon(storedActiveIcon());
}

void ModflowMenu::updateViewers(XModflowItem* item)
{
    const ModflowMenu::Services& hooks = services();
    // Without an isRunning function the engine is taken to be idle, which leaves running and
    // viewing enabled.
    const bool running = hooks.isRunning && hooks.isRunning(item);
    runAction->setEnabled(hooks.runModflow && !running);
    viewMenu->setEnabled(!running);
    // The menu action is the entry the parent menu shows; setting it too greys the entry along
    // with its contents.
    viewMenu->menuAction()->setEnabled(!running);
    const ZModflowData* model = item->model();
    // The file entries follow what is in the model folder at the moment of the refresh. A file
    // written later enables its entry only after another updateMenu.
    runListingAction->setEnabled(modflowFileExists(model, QStringLiteral("modflow.list")));
    checkLogAction->setEnabled(modflowFileExists(model, QStringLiteral("modflow_inspection_log.txt")));
    reachprobeAction->setEnabled(modflowFileExists(model, model->results().reachprobeFileName));
    poolprobeAction->setEnabled(modflowFileExists(model, model->results().poolprobeFileName));
    // A chart needs the model's observation set and a built chart of its kind.
    for (QAction* action : m_chartActions)
        action->setEnabled(hooks.showChart && model->observationSet()
                           && hooks.chartKinds.contains(action->data().toString()));
    volumeSummaryAction->setEnabled(bool(hooks.createStorageReport));
}

// ---------------------------------------------------------------------------------------------
// Package commands

void ModflowMenu::editPackage(int dataType)
{
    XModflowItem* item = modflowActiveItem(m_selection);
    PackageKind kind;
    // Besides guarding, kindOfType fills in kind, which everything below relies on.
    if (!item || !modflowPackageBuilt(dataType) || !PackageKindTable::kindOfType(dataType, kind))
        return;
    ZModflowData* model = item->model();
    ZModflowPackage* package = model->packageSet().typedPackage(kind);
    if (package) {
        // For a package that already exists the prompt decides whether editing goes on: Yes and
        // Save continue, any other answer leaves without opening the editor. The callback lets the
        // prompt have the marks refreshed.
        const UserInteraction::Answer answer =
            PackageActivationPrompt::askToActivatePackage(package, [this, item] { updateMenu(item); });
        if (answer != UserInteraction::Yes && answer != UserInteraction::Save)
            return;
    } else {
        package = model->packageCreatedOnUse(kind);
        // Creation can yield nothing; leaving here keeps a tree item from being made for a package
        // that does not exist.
        if (!package)
            return;
        XItem* packageFolder = item->childFolder(QStringLiteral("PackageFolder"));
        // A tree item is made just for a package created in this call; one found in the model
        // skips this branch. If none can be made, editing still starts.
        if (XItem* packageItem = PackageInterfaces::of(kind).treeItem.create(item, packageFolder))
            item->SetPackageItem(dataType, packageItem);
    }
    // Wetting data does not vary with stress periods. The flags are set on every opening, also for
    // a package that already existed, and before the editor starts so that it sees them.
    if (kind == PackageKind::Wetting) {
        package->setPeriodDependent(false);
        package->isTimeDependent = false;
    }
    const PackageEditTools& tools = PackageKindSeenTable::of(kind).editTools;
    // The callback refers to the table row and the package without copying them, so both must stay
    // alive for as long as it can be called.
    item->StartPackageEditing(package, false, [this, &tools, package] { applyTools(tools, package); });
    ModelSelection& selection = m_selection;
    if (tools.status == PackageEditTools::Status::CellLocations)
        selection.announceEditedDataKind(QStringLiteral("[2D, Time-independent cell locations]"));
    else if (tools.status == PackageEditTools::Status::AlwaysPeriod)
        selection.announceEditedDataKind(QStringLiteral("[3D, Stress Period %1]").arg(model->grid().currentStressPeriod + 1));
}

void ModflowMenu::applyTools(const PackageEditTools& edit, ZModflowPackage* package)
{
    // The handler gets the package menu's state before the tool menu is looked up, so it is told
    // even when the map has no tools.
    if (packageMenuHandler())
        packageMenuHandler()(edit.packageMenu);
    ToolMenu* tools = ToolMenu::of(m_mapView);
    if (!tools)
        return;
    if (DataMenu* data = tools->getDataMenu()) {
        // Each test picks one bit out of dataEntries, so the three data commands are enabled
        // independently of one another.
        data->setActionsEnabled(edit.dataEntries & PackageEditTools::DataEdit,
                                edit.dataEntries & PackageEditTools::DataMatrix,
                                edit.dataEntries & PackageEditTools::DataCopy);
        PackageLayerSums* sums = package ? package->layerSums() : nullptr;
        // Column calculation needs layer sums that allow it; without a package or without sums the
        // menu is greyed.
        data->calculateMenu()->setEnabled(sums && sums->allowsColumnCalculation());
    }
    using T = PackageEditTools;
    // A greyed drawing tool says in its tip why, and which tools edit the package instead: the
    // Cell-By-Cell Tool, and the other shape tool where it stays on.
    const QString packageName = package ? package->m_qsDisplayName : QString();
    // Disables the tool and replaces its tip in one step. This method only ever switches drawing
    // tools off; it does not restore a tool or tip that an earlier package changed.
    const auto turnOff = [&packageName](QAction* tool, const QString& shapes, const QString& otherTool) {
        tool->setEnabled(false);
        const QString cellTool = tr("the Cell-By-Cell Tool (%1)").arg(QStringLiteral("Ctrl+1"));
        tool->setToolTip(otherTool.isEmpty()
                             ? tr("%1 takes no %2: its cells are edited with %3.").arg(packageName, shapes, cellTool)
                             : tr("%1 takes no %2: its cells are edited with %3 or drawn with the %4.")
                                   .arg(packageName, shapes, cellTool, otherTool));
    };
    // Both flags are worked out first because each tip depends on the other tool. With just
    // Polygon set, the polygon tip recommends the Polyline Tool; with both set, each tip names the
    // Cell-By-Cell Tool alone.
    const bool polygonsOff = edit.toolsOff & T::Polygon, polylinesOff = edit.toolsOff & T::Polyline;
    if (polygonsOff)
        turnOff(tools->polygonAction, tr("polygons"), polylinesOff ? QString() : tr("Polyline Tool (Ctrl+2)"));
    if (polylinesOff)
        turnOff(tools->polylineAction, tr("polylines"), polygonsOff ? QString() : tr("Polygon Tool (Ctrl+3)"));
    if (edit.toolsOff & T::CopyLayer)
        tools->layerCopyAction->setEnabled(false);
    if (edit.toolsOff & T::Sections) {
        tools->rowSliceAction->setEnabled(false);
        tools->columnSliceAction->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Output control, run and viewers

void ModflowMenu::oc_slot()
{
    XModflowItem* item = modflowActiveItem(m_selection);
    if (!item)
        return;
    // Makes sure output control exists before its dialog opens. The result is not used; the
    // package is looked up again below with its concrete type, which also covers a failed
    // creation.
    item->model()->packageCreatedOnUse(PackageKind::OC);
    const PackageInterfaces::Row& row = PackageInterfaces::of(PackageKind::OC);
    // The dialog is modal, so the slot returns after it has been closed. This method does not
    // refresh the mark on the menu entry.
    if (item->model()->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC) && row.settingsDialog)
        row.settingsDialog(QApplication::activeWindow(), item->model(), item->settingsFilePath())->exec();
}

void ModflowMenu::run_slot()
{
    XModflowItem* item = modflowActiveItem(m_selection);
    // The function is tested again here because the services may have been replaced since the
    // action was enabled.
    if (item && services().runModflow)
        services().runModflow(item);
}

void ModflowMenu::RunListing_slot()
{
    if (XModflowItem* item = modflowActiveItem(m_selection))
        item->ShowRunListingFile();
}

void ModflowMenu::CheckModelLog_slot()
{
    if (XModflowItem* item = modflowActiveItem(m_selection))
        item->ShowCheckLogFile();
}

void ModflowMenu::ReachprobeSlot()
{
    if (XModflowItem* item = modflowActiveItem(m_selection))
        item->ShowReachprobeFile();
}

void ModflowMenu::PoolprobeSlot()
{
    if (XModflowItem* item = modflowActiveItem(m_selection))
        item->ShowPoolprobeFile();
}

void ModflowMenu::CreateStorageReportSlot()
{
    XModflowItem* item = modflowActiveItem(m_selection);
    // There is no built-in function for this, so the command does nothing until one is set through
    // setServices.
    if (item && services().createStorageReport)
        services().createStorageReport(item);
}

// All eight chart slots end here; they differ only in the kind and in whether the chart is a
// scatter or a line chart.
void ModflowMenu::showChart(const QString& kind, bool scatter)
{
    XModflowItem* item = modflowActiveItem(m_selection);
    if (item && services().showChart)
        services().showChart(item, kind, scatter);
}

// The kind names must stay identical to those stored on the chart actions: the stored string
// decides whether the entry is enabled, while the one passed here decides which chart is
// requested.
void ModflowMenu::HeadScatterChart_slot() { showChart(QStringLiteral("Head"), true); }
void ModflowMenu::DrawdownScatterChart_slot() { showChart(QStringLiteral("Drawdown"), true); }
void ModflowMenu::StreamflowScatterChart_slot() { showChart(QStringLiteral("Streamflow"), true); }
void ModflowMenu::StageScatterChart_slot() { showChart(QStringLiteral("Stage"), true); }
void ModflowMenu::HeadLineChart_slot() { showChart(QStringLiteral("Head"), false); }
void ModflowMenu::DrawdownLineChart_slot() { showChart(QStringLiteral("Drawdown"), false); }
void ModflowMenu::StreamflowLineChart_slot() { showChart(QStringLiteral("Streamflow"), false); }
void ModflowMenu::StageLineChart_slot() { showChart(QStringLiteral("Stage"), false); }
