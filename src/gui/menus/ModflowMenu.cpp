#include "menus/ModflowMenu.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/Mainform.h"
#include "app/XEnum.h"
#include "common/XStatusBarLabels.h"
#include "menus/DataMenu.h"
#include "menus/ToolMenu.h"
#include "model/PackageItemFactories.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "model/ZModflowUtility.h"
#include "packages/ZModflowAquiferProperty.h"
#include "packages/ZModflowOCPackage.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>

// One entry of the "Packages" sub-menu and how its command sets up the tools.
struct ModflowMenu::PackageCommand {
    enum Tools { Polygon = 1, Polyline = 2, CopyLayer = 4, Sections = 8 };
    enum Status { PackageStatus, CellLocations, AlwaysPeriod };

    int dataType;
    const char* text;
    const char* tip;
    void (ModflowMenu::*slot)();
    bool separatorBefore;
    PackageMenuState packageMenu;
    bool edit, matrix, copy;  // the Data menu's flags
    int disabledTools;
    Status status;
};

namespace {

using Menu = ModflowMenu::PackageMenuState;
constexpr Menu kImport{true, false, false, true, false, -1};
constexpr Menu kImportLayer{true, false, false, true, true, -1};
constexpr Menu kWells{true, true, false, true, false, -1};
constexpr Menu kLayer{true, false, false, false, true, -1};
constexpr Menu kNothing{true, false, false, false, false, -1};
constexpr Menu kDisabled{false, false, false, false, false, -1};
constexpr Menu kMnw1{true, false, false, false, false, 0};
constexpr Menu kMnw2{true, true, false, true, false, 1};

const QIcon& storedActiveIcon()
{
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
    static ModflowMenu::Services services = builtServices();
    return services;
}

std::function<void(const ModflowMenu::PackageMenuState&)>& packageMenuHandlerStore()
{
    static std::function<void(const ModflowMenu::PackageMenuState&)> handler;
    return handler;
}

XModflowItem* modflowActiveItem()
{
    XModflowItem* item = gAppData ? gAppData->activeModel : nullptr;
    return item && item->model() ? item : nullptr;
}

ZModflowPackage* modflowPackageOfType(ZModflowData* model, int dataType)
{
    ZModflowData::PackageKind kind;
    if (!model || !ZModflowData::packageKindOfType(dataType, kind))
        return nullptr;
    return model->typedPackage(kind);
}

bool modflowPackageBuilt(int dataType)
{
    ZModflowData::PackageKind kind;
    return ZModflowData::packageKindOfType(dataType, kind) && ZModflowData::packageKindInfo(kind).create
        && packageItemFactory(dataType);
}

bool modflowSettingsStored(const ZModflowData* model, int dataType)
{
    return ZModflowUtility::modelDataExists(model, modelDataTypeName(dataType) + QStringLiteral("_BasicSettingsXML"),
                                            -1, -1, -1);
}

bool allowsColumnCalculation(const ZModflowPackage* package)
{
    const auto* array = dynamic_cast<const ZModflowAquiferProperty*>(package);
    return array && array->calculateEnabled;
}

bool modflowFileExists(const ZModflowData* model, const QString& name)
{
    return QFileInfo::exists(model->GetModelFolder(false) + QLatin1Char('/') + name);
}

}  // namespace

const QList<ModflowMenu::PackageCommand>& ModflowMenu::packageCommands()
{
    using C = PackageCommand;
    static const QList<PackageCommand> commands = {
        {XEnum::MDT_DRN, "Drain (DRN)",
         "Simulates head-dependent flux boundaries. Water can only leave \nthe groundwater system through drain "
         "cells; it never re-enters the \ngroundwater system through a drain.",
         &ModflowMenu::DRN_slot, false, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_DRT, "Drain with Return Flow (DRT1)",
         "Simulates drains in which some of the water from the drain can \nbe returned to the groundwater system "
         "in a different location.",
         &ModflowMenu::DRT_slot, false, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_EVT, "Evapotranspiration (EVT)",
         "Simulates a head-dependent flux out of the groundwater system \ndistributed over the top of the model",
         &ModflowMenu::EVT_slot, false, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_ETS, "Evapotranspiration Segment (ETS1)",
         "Simulates evapotranspiration with a user-defined relation \nbetween evapotranspiration rate and hydraulic "
         "head.",
         &ModflowMenu::ETS_slot, false, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_FHB, "Flow and Head Boundary (FHB1)",
         "Simulates specified head cells and/or specified flow cells \nwhose properties can vary over time.",
         &ModflowMenu::FHB_slot, false, kNothing, false, false, false, 0, C::PackageStatus},
        {XEnum::MDT_GHB, "General-Head Boundary (GHB)",
         "Simulates head-dependent flux boundaries. The flux between the boundary \nand groundwater system is "
         "proportional to the difference between the \nspecified head and the calculated head at the cell.",
         &ModflowMenu::GHB_slot, false, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_HFB, "Horizontal-Flow Barrier (HFB)",
         "Simulates barriers to flow such as slurry walls by reducing \nthe conductance between individual pairs of "
         "cells.",
         &ModflowMenu::HFB_slot, false, kImport, true, false, true, C::Polygon | C::Polyline, C::PackageStatus},
        {XEnum::MDT_MNW1, "Multi-Node Well (MNW1)", "Simulates wells that extend over several layers.",
         &ModflowMenu::MNW1_slot, false, kMnw1, false, false, false, C::Polygon | C::Polyline, C::PackageStatus},
        {XEnum::MDT_MNW2, "Multi-Node Well 2 (MNW2)", "Simulates wells that extend over several layers.",
         &ModflowMenu::MNW2_slot, false, kMnw2, false, false, false, C::Polygon | C::Polyline | C::CopyLayer,
         C::AlwaysPeriod},
        {XEnum::MDT_RCH, "Recharge (RCH)", "Simulate a specified flux distributed over the top of the model.",
         &ModflowMenu::RCH_slot, false, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_RIV, "River (RIV)",
         "Simulates head-dependent flux boundaries. The specified head \nin rivers is unaffected by the interaction "
         "between the river and \nthe groundwater system.",
         &ModflowMenu::RIV_slot, false, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_CHD, "Time-Variant Specified Head (CHD)",
         "Simulates specified head boundaries with head values \nthat can change over time.",
         &ModflowMenu::CHD_slot, false, kImport, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_WEL, "Well (WEL)", "Simulates specified flux to individual cells.", &ModflowMenu::WEL_slot, false,
         kWells, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_WETDRY, "Wetting Threshold",
         "BCF or LPF package uses this to reactivate \ncells that went dry during a simulation.",
         &ModflowMenu::Wetting_slot, false, kDisabled, true, true, true, 0, C::PackageStatus},
        {XEnum::MDT_RES, "Reservoir (RES1)",
         "Simulates head-dependent flux boundaries. The area of a reservoir is a \nfunction of the speficied "
         "reservoir stages. The stages are unaffected \nby the interaction between the reservoir and the "
         "groundwater system.",
         &ModflowMenu::RES_slot, true, kLayer, true, false, true, C::Polyline | C::CopyLayer | C::Sections,
         C::CellLocations},
        {XEnum::MDT_SFR2, "Streamflow-Routing (SFR2)",
         "Simulates head-dependent flux boundaries and vertical \nunsaturated flow from stream to water table. The "
         "\nstream stage may be calculated.",
         &ModflowMenu::SFR2_slot, false, kLayer, true, false, true, C::Polygon, C::PackageStatus},
        {XEnum::MDT_STR, "Stream (STR)",
         "Simulates head-dependent flux boundaries. The flow in a stream is \n routed instantaneously to downstream "
         "streams. The stream stage \nmay be calculated.",
         &ModflowMenu::STR1_slot, false, kLayer, true, false, true, C::Polygon, C::PackageStatus},
        {XEnum::MDT_UZF, "Unsaturated-Zone Flow (UZF1)",
         "Simulates unsaturated-flow between the land surface and the groundwater table.", &ModflowMenu::UZF_slot,
         false, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_LAK, "Lake (LAK3)",
         "The heads in the lakes change in response to addition or removal \nof water from ground water or from "
         "surface-water sources",
         &ModflowMenu::LAK_slot, false, kNothing, true, false, true, C::Polygon | C::Polyline, C::PackageStatus},
        {XEnum::MDT_IBS, "Interbed Storage (IBS)",
         "Simulates aquifer compaction and subsidence. The package does not \naccount for possible time delays "
         "between when the head is reduced \nand the compaction occurs.",
         &ModflowMenu::IBS_slot, true, kNothing, true, true, true, 0, C::PackageStatus},
        {XEnum::MDT_SUB, "Subsidence (SUB)", "Simulates aquifer-compaction and land subsidence.",
         &ModflowMenu::SUB_slot, false, kNothing, true, true, true,
         C::Polygon | C::Polyline | C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_SWI2, "Seawater Intrusion (SWI2)",
         "Simulates three-dimensional vertically integrated \nvariable-density groundwater flow and seawater "
         "\nintrusion in coastal multiaquifer systems.",
         &ModflowMenu::SWI2_slot, false, kNothing, true, true, true, 0, C::PackageStatus},
    };
    return commands;
}

const ModflowMenu::PackageCommand* ModflowMenu::packageCommand(int dataType)
{
    for (const PackageCommand& command : packageCommands())
        if (command.dataType == dataType)
            return &command;
    return nullptr;
}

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

ModflowMenu::ModflowMenu(QWidget* parent) : XMenu(QStringLiteral("MODFLOW"), parent)
{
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
    for (QAction* action : m_packageActions)
        action->setEnabled(modflowPackageBuilt(action->data().toInt()));
}

void ModflowMenu::buildPackagesMenu(QMenu* menu)
{
    for (const PackageCommand& command : packageCommands()) {
        if (command.separatorBefore)
            menu->addSeparator();
        QAction* action = menu->addAction(QString::fromLatin1(command.text), this, command.slot);
        action->setToolTip(QString::fromLatin1(command.tip));
        action->setStatusTip(action->toolTip());
        action->setData(command.dataType);
        m_packageActions << action;
        if (command.dataType == XEnum::MDT_WETDRY)
            m_wettingAction = action;
    }
}

void ModflowMenu::buildSolversMenu()
{
    const struct {
        int type;
        const char* text;
        void (ModflowMenu::*slot)();
    } solvers[] = {
        {XEnum::MDT_DE4, "Direct (DE4)...", &ModflowMenu::DE4_slot},
        {XEnum::MDT_SIP, "Strongly Implicit Procedure (SIP)...", &ModflowMenu::SIP_slot},
        {XEnum::MDT_GMG, "Geometric MultiGrid (GMG)...", &ModflowMenu::GMG_slot},
        {XEnum::MDT_PCG, "Preconditioned Conjugate Gradient (PCG)...", &ModflowMenu::PCG_slot},
        {XEnum::MDT_PCGN, "PCG with Improved Nonlinear Control (PCGN)...", &ModflowMenu::PCGN_slot},
        {XEnum::MDT_NWT, "Newton Solver (MODFLOW-NWT Only)...", &ModflowMenu::NWT_slot},
    };
    for (const auto& solver : solvers) {
        if (solver.type == XEnum::MDT_NWT)
            solversMenu->addSeparator();
        QAction* action = solversMenu->addAction(QString::fromLatin1(solver.text), this, solver.slot);
        action->setData(solver.type);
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
    for (QAction* action : m_chartActions)
        action->setEnabled(bool(services().showChart));
    volumeSummaryAction->setEnabled(bool(services().createStorageReport));
}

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
    updatePackageMarks(item);
    updateSolvers(item);
    updateViewers(item);
}

void ModflowMenu::updatePackageMarks(XModflowItem* item)
{
    ZModflowData* model = item->model();
    for (QAction* action : m_packageActions) {
        const int type = action->data().toInt();
        if (type != XEnum::MDT_WETDRY)
            action->setEnabled(modflowPackageBuilt(type));
        if (!modflowSettingsStored(model, type)) {
            action->setIcon(QIcon());
            continue;
        }
        const ZModflowPackage* package = modflowPackageOfType(model, type);
        action->setIcon(package && package->Active ? storedActiveIcon() : storedInactiveIcon());
    }
    ocAction->setIcon(modflowSettingsStored(model, XEnum::MDT_MODFLOW_OC) ? storedActiveIcon() : QIcon());
}

void ModflowMenu::updateSolvers(XModflowItem* item)
{
    ZModflowData* model = item->model();
    QAction* nwt = solverAction(XEnum::MDT_NWT);
    if (model->PrimaryFlowPackage == 2) {
        solverPackage(model, XEnum::MDT_NWT);
        model->SelectedModflowSolver = XEnum::MDT_NWT;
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
    if (model->SelectedModflowSolver == XEnum::MDT_NWT) {
        solverPackage(model, XEnum::MDT_PCG);
        model->SelectedModflowSolver = XEnum::MDT_PCG;
    }
    for (QAction* action : m_solverActions) {
        const int type = action->data().toInt();
        action->setIcon(modflowSettingsStored(model, type) ? storedInactiveIcon() : QIcon());
        action->setEnabled(action != nwt);
    }
    m_wettingAction->setEnabled(modflowPackageBuilt(XEnum::MDT_WETDRY));
    const int selected = model->SelectedModflowSolver;
    if (selected < XEnum::MDT_DE4 || selected > XEnum::MDT_SIP)
        return;
    solverPackage(model, selected);
    if (QAction* action = solverAction(selected); action && modflowSettingsStored(model, selected))
        action->setIcon(storedActiveIcon());
}

void ModflowMenu::updateViewers(XModflowItem* item)
{
    const ModflowMenu::Services& hooks = services();
    const bool running = hooks.isRunning && hooks.isRunning(item);
    runAction->setEnabled(hooks.runModflow && !running);
    viewMenu->setEnabled(!running);
    viewMenu->menuAction()->setEnabled(!running);
    const ZModflowData* model = item->model();
    runListingAction->setEnabled(modflowFileExists(model, QStringLiteral("modflow.list")));
    checkLogAction->setEnabled(modflowFileExists(model, QStringLiteral("modflow_inspection_log.txt")));
    reachprobeAction->setEnabled(modflowFileExists(model, model->reachprobeFileName));
    poolprobeAction->setEnabled(modflowFileExists(model, model->poolprobeFileName));
    for (QAction* action : m_chartActions)
        action->setEnabled(bool(hooks.showChart));
    volumeSummaryAction->setEnabled(bool(hooks.createStorageReport));
}

// ---------------------------------------------------------------------------------------------
// Package commands

void ModflowMenu::editPackage(int dataType)
{
    XModflowItem* item = modflowActiveItem();
    const PackageCommand* command = packageCommand(dataType);
    if (!item || !command || !modflowPackageBuilt(dataType))
        return;
    ZModflowData* model = item->model();
    ZModflowPackage* package = modflowPackageOfType(model, dataType);
    if (package) {
        const UserInteraction::Answer answer =
            ZModflowUtility::askToActivatePackage(package, [this, item] { updateMenu(item); });
        if (answer != UserInteraction::Yes && answer != UserInteraction::Save)
            return;
    } else {
        ZModflowData::PackageKind kind;
        ZModflowData::packageKindOfType(dataType, kind);
        package = model->packageCreatedOnUse(kind);
        if (!package)
            return;
        XItem* packageFolder = item->childFolder(QStringLiteral("PackageFolder"));
        if (XItem* packageItem = packageItemFactory(dataType).create(item, packageFolder))
            item->SetPackageItem(dataType, packageItem);
    }
    if (dataType == XEnum::MDT_WETDRY) {
        package->periodDependent = false;
        package->isTimeDependent = false;
    }
    item->StartPackageEditing(package, false, [this, command, package] { applyTools(*command, package); });
    if (!gAppData || !gAppData->statusLabels)
        return;
    if (command->status == PackageCommand::CellLocations)
        gAppData->statusLabels->SetDataType(QStringLiteral("[2D, Time-independent cell locations]"));
    else if (command->status == PackageCommand::AlwaysPeriod)
        gAppData->statusLabels->SetDataType(
            QStringLiteral("[3D, Stress Period %1]").arg(model->currentStressPeriod + 1));
}

void ModflowMenu::applyTools(const PackageCommand& command, ZModflowPackage* package)
{
    if (packageMenuHandler())
        packageMenuHandler()(command.packageMenu);
    ToolMenu* tools = ToolMenu::instance();
    if (!tools)
        return;
    if (DataMenu* data = tools->getDataMenu()) {
        data->setActionsEnabled(command.edit, command.matrix, command.copy);
        data->calculateMenu()->setEnabled(allowsColumnCalculation(package));
    }
    using C = PackageCommand;
    if (command.disabledTools & C::Polygon)
        tools->polygonAction->setEnabled(false);
    if (command.disabledTools & C::Polyline)
        tools->polylineAction->setEnabled(false);
    if (command.disabledTools & C::CopyLayer)
        tools->layerCopyAction->setEnabled(false);
    if (command.disabledTools & C::Sections) {
        tools->rowSliceAction->setEnabled(false);
        tools->columnSliceAction->setEnabled(false);
    }
}

void ModflowMenu::CHD_slot() { editPackage(XEnum::MDT_CHD); }
void ModflowMenu::DRN_slot() { editPackage(XEnum::MDT_DRN); }
void ModflowMenu::DRT_slot() { editPackage(XEnum::MDT_DRT); }
void ModflowMenu::ETS_slot() { editPackage(XEnum::MDT_ETS); }
void ModflowMenu::EVT_slot() { editPackage(XEnum::MDT_EVT); }
void ModflowMenu::FHB_slot() { editPackage(XEnum::MDT_FHB); }
void ModflowMenu::GHB_slot() { editPackage(XEnum::MDT_GHB); }
void ModflowMenu::HFB_slot() { editPackage(XEnum::MDT_HFB); }
void ModflowMenu::IBS_slot() { editPackage(XEnum::MDT_IBS); }
void ModflowMenu::LAK_slot() { editPackage(XEnum::MDT_LAK); }
void ModflowMenu::MNW1_slot() { editPackage(XEnum::MDT_MNW1); }
void ModflowMenu::MNW2_slot() { editPackage(XEnum::MDT_MNW2); }
void ModflowMenu::RCH_slot() { editPackage(XEnum::MDT_RCH); }
void ModflowMenu::RES_slot() { editPackage(XEnum::MDT_RES); }
void ModflowMenu::RIV_slot() { editPackage(XEnum::MDT_RIV); }
void ModflowMenu::SFR2_slot() { editPackage(XEnum::MDT_SFR2); }
void ModflowMenu::STR1_slot() { editPackage(XEnum::MDT_STR); }
void ModflowMenu::SUB_slot() { editPackage(XEnum::MDT_SUB); }
void ModflowMenu::SWI2_slot() { editPackage(XEnum::MDT_SWI2); }
void ModflowMenu::UZF_slot() { editPackage(XEnum::MDT_UZF); }
void ModflowMenu::WEL_slot() { editPackage(XEnum::MDT_WEL); }
void ModflowMenu::Wetting_slot() { editPackage(XEnum::MDT_WETDRY); }

// ---------------------------------------------------------------------------------------------
// Output control, run and viewers

void ModflowMenu::oc_slot()
{
    XModflowItem* item = modflowActiveItem();
    if (!item)
        return;
    if (auto* oc = dynamic_cast<ZModflowOCPackage*>(item->model()->GetOCPackage()))
        oc->EditCurrentCellValue();
}

void ModflowMenu::run_slot()
{
    XModflowItem* item = modflowActiveItem();
    if (item && services().runModflow)
        services().runModflow(item);
}

void ModflowMenu::RunListing_slot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowRunListingFile();
}

void ModflowMenu::CheckModelLog_slot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowCheckLogFile();
}

void ModflowMenu::ReachprobeSlot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowReachprobeFile();
}

void ModflowMenu::PoolprobeSlot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowPoolprobeFile();
}

void ModflowMenu::CreateStorageReportSlot()
{
    XModflowItem* item = modflowActiveItem();
    if (item && services().createStorageReport)
        services().createStorageReport(item);
}

void ModflowMenu::showChart(const QString& kind, bool scatter)
{
    XModflowItem* item = modflowActiveItem();
    if (item && services().showChart)
        services().showChart(item, kind, scatter);
}

void ModflowMenu::HeadScatterChart_slot() { showChart(QStringLiteral("Head"), true); }
void ModflowMenu::DrawdownScatterChart_slot() { showChart(QStringLiteral("Drawdown"), true); }
void ModflowMenu::StreamflowScatterChart_slot() { showChart(QStringLiteral("Streamflow"), true); }
void ModflowMenu::StageScatterChart_slot() { showChart(QStringLiteral("Stage"), true); }
void ModflowMenu::HeadLineChart_slot() { showChart(QStringLiteral("Head"), false); }
void ModflowMenu::DrawdownLineChart_slot() { showChart(QStringLiteral("Drawdown"), false); }
void ModflowMenu::StreamflowLineChart_slot() { showChart(QStringLiteral("Streamflow"), false); }
void ModflowMenu::StageLineChart_slot() { showChart(QStringLiteral("Stage"), false); }
