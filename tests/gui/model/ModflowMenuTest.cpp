#include "gui/canvas/MapView.h"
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
#include "gui/menus/GsflowMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/Pht3dMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/model/PackageEditTools.h"
#include "gui/model/PackageKindSeenTable.h"
#include "core/model/ZModflowPackage.h"
#include "gui/packages/pcg/ModflowPCGDialog.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
bool shows(const QAction* a, const char* resource) { return picture(a->icon()) == picture(QIcon(resource)); }

QString statusType()
{
    return gAppData->statusLabels->m_pDataTypeLabel->text();
}

// The main window over a saved project with one active model of several periods.
class ModflowMenuTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        item = models()->AddNewModel(uniformGrid(6, 5, 2, 5));
        ASSERT_NE(item, nullptr);
        modelMenu = window->modelMenu();
        menu = modelMenu->modflowMenu();
        builtServices = ModflowMenu::services();
    }

    void TearDown() override
    {
        ModflowMenu::setServices(builtServices);
        MainWindowProject::TearDown();
    }

    QAction* package(int type) const { return menu->packageAction(type); }
    void finishEdit() { toolMenu()->finishEditAction->trigger(); }

    XModflowItem* item = nullptr;
    ModelMenu* modelMenu = nullptr;
    ModflowMenu* menu = nullptr;
    ModflowMenu::Services builtServices;
    testsupport::RecordingInteraction answers;  // questions answered with their default
};

TEST_F(ModflowMenuTest, ModelsMenuHoldsTheEngineMenusAndNeverShowsTheReactiveTransportMenu)
{
    QStringList layout;
    for (QAction* a : modelMenu->actions())
        layout << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(layout.join("|"), "MODFLOW|ZoneBudget|-|MT3D/SEAWAT|-|GSFLOW|-|PEST");
    Pht3dMenu* pht3d = modelMenu->pht3dMenu();
    ASSERT_NE(pht3d, nullptr);
    EXPECT_EQ(pht3d->parent(), modelMenu);

    // Every action of the hidden menu, sub-menus included, changes nothing of the model.
    ZModflowData* model = item->model();
    const int solver = model->runSettings().SelectedModflowSolver;
    const int packages = model->packageSet().packages.size();
    const bool modified = gAppData->session().isChanged();
    QList<QAction*> actions = pht3d->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (QMenu* sub = actions[i]->menu())
            actions << sub->actions();
    int triggered = 0;
    for (QAction* action : actions)
        if (!action->isSeparator() && !action->menu()) {
            action->trigger();
            ++triggered;
        }
    EXPECT_EQ(triggered, 20);
    EXPECT_EQ(model->runSettings().SelectedModflowSolver, solver);
    EXPECT_EQ(model->packageSet().packages.size(), packages);
    EXPECT_EQ(gAppData->session().isChanged(), modified);
    EXPECT_EQ(gAppData->mapView().interactionMode, 0);
}

TEST_F(ModflowMenuTest, WithoutAnActiveModelCommandsDoNothing)
{
    ZModflowData* model = item->model();
    selection().clear();
    package(XEnum::MDT_WEL)->trigger();
    menu->solverAction(XEnum::MDT_DE4)->trigger();
    menu->updateMenu(nullptr);
    selection().setActiveModel(item);
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::WEL), nullptr);
    EXPECT_EQ(model->packageSet().editingData, nullptr);
    EXPECT_EQ(gAppData->mapView().interactionMode, 0);
}

TEST_F(ModflowMenuTest, EntriesOfBuiltPackagesAreEnabled)
{
    for (int type : {XEnum::MDT_WEL, XEnum::MDT_RCH, XEnum::MDT_WETDRY, XEnum::MDT_DRN, XEnum::MDT_RIV, XEnum::MDT_SFR2,
                     XEnum::MDT_STR, XEnum::MDT_IBS, XEnum::MDT_SUB, XEnum::MDT_SWI2})
        EXPECT_TRUE(package(type)->isEnabled()) << type;
    EXPECT_EQ(menu->packageActions().size(), 22);
    EXPECT_TRUE(menu->runAction->isEnabled()) << "the model item runs MODFLOW";
    EXPECT_FALSE(menu->volumeSummaryAction->isEnabled()) << "no volume summary yet";
    menu->updateMenu(item);
    for (const QMenu* charts : {menu->lineChartMenu, menu->scatterChartMenu})
        for (const QAction* entry : charts->actions())
            EXPECT_TRUE(entry->isEnabled()) << "every chart kind is built: " << entry->text().toStdString();
}

// The sub-menus list their entries (and separators, "-") in the order a person knows them, each
// package entry with its own tool tip.
TEST_F(ModflowMenuTest, SubMenusShowTheirEntriesInTheirOrder)
{
    const auto texts = [](const QMenu* subMenu) {
        QStringList shown;
        for (const QAction* action : subMenu->actions())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return shown;
    };
    const QMenu* packages = menu->actions().first()->menu();
    ASSERT_NE(packages, nullptr);
    EXPECT_EQ(texts(packages),
              QStringList({"Drain (DRN)", "Drain with Return Flow (DRT1)", "Evapotranspiration (EVT)",
                           "Evapotranspiration Segment (ETS1)", "Flow and Head Boundary (FHB1)",
                           "General-Head Boundary (GHB)", "Horizontal-Flow Barrier (HFB)", "Multi-Node Well (MNW1)",
                           "Multi-Node Well 2 (MNW2)", "Recharge (RCH)", "River (RIV)",
                           "Time-Variant Specified Head (CHD)", "Well (WEL)", "Wetting Threshold", "-",
                           "Reservoir (RES1)", "Streamflow-Routing (SFR2)", "Stream (STR)",
                           "Unsaturated-Zone Flow (UZF1)", "Lake (LAK3)", "-", "Interbed Storage (IBS)",
                           "Subsidence (SUB)", "Seawater Intrusion (SWI2)"}));
    QSet<QString> tips;
    for (const QAction* action : menu->packageActions()) {
        EXPECT_EQ(action->statusTip(), action->toolTip());
        tips << action->toolTip();
    }
    EXPECT_EQ(tips.size(), 21) << "the two multi-node wells share theirs";
    EXPECT_EQ(package(XEnum::MDT_WEL)->toolTip(), "Simulates specified flux to individual cells.");
    EXPECT_EQ(texts(menu->solversMenu),
              QStringList({"Direct (DE4)...", "Strongly Implicit Procedure (SIP)...", "Geometric MultiGrid (GMG)...",
                           "Preconditioned Conjugate Gradient (PCG)...",
                           "PCG with Improved Nonlinear Control (PCGN)...", "-",
                           "Newton Solver (MODFLOW-NWT Only)..."}));
}

// Each kind's rows decide where it shows: a solver kind in "Solvers" only, a kind with a tree
// item in "Packages" only, with its row's text and tip; no other kind has an entry.
TEST_F(ModflowMenuTest, EveryKindHasTheEntryItsRowGives)
{
    using Info = PackageKindInfo;
    for (PackageKind kind : PackageKindTable::kindsWhere([](const Info&) { return true; })) {
        const Info& info = PackageKindTable::info(kind);
        const PackageKindSeen& seen = PackageKindSeenTable::of(kind);
        const std::string name = modelDataTypeName(info.dataType).toStdString();
        QAction* solver = menu->solverAction(info.dataType);
        QAction* packageEntry = package(info.dataType);
        EXPECT_EQ(solver != nullptr, info.solver) << name;
        EXPECT_EQ(packageEntry != nullptr, !info.solver && seen.menuPlace > 0) << name;
        EXPECT_EQ(packageEntry != nullptr, PackageKindSeenTable::hasTreeItem(kind)) << name;
        if (solver) {
            EXPECT_EQ(solver->text(), seen.menuText) << name;
        }
        if (packageEntry) {
            EXPECT_EQ(packageEntry->text(), seen.menuText) << name;
            EXPECT_EQ(packageEntry->toolTip(), seen.menuTip) << name;
        }
    }
}

bool sameMenu(const ModflowMenu::PackageMenuState& a, const ModflowMenu::PackageMenuState& b)
{
    return a.enabled == b.enabled && a.appendWells == b.appendWells && a.removeWells == b.removeWells
           && a.appendPackage == b.appendPackage && a.autoLayer == b.autoLayer && a.replacePackage == b.replacePackage;
}

// Each built entry of "Packages" makes its kind's package and tree item and sets up the tools its
// row names: the Tools menu's Package sub-menu, the Data menu's entries and the drawing tools.
TEST_F(ModflowMenuTest, EveryPackageEntryEditsWithTheToolsOfItsRow)
{
    ZModflowData* model = item->model();
    const auto installedHandler = ModflowMenu::packageMenuHandler();
    QList<ModflowMenu::PackageMenuState> applied;
    ModflowMenu::setPackageMenuHandler([&applied, installedHandler](const ModflowMenu::PackageMenuState& state) {
        applied << state;
        if (installedHandler)
            installedHandler(state);
    });
    ToolMenu* tools = toolMenu();
    DataMenu* data = tools->getDataMenu();
    int edited = 0;
    for (PackageKind kind : PackageKindSeenTable::packagesMenu()) {
        const PackageKindInfo& info = PackageKindTable::info(kind);
        QAction* entry = package(info.dataType);
        ASSERT_NE(entry, nullptr) << int(kind);
        if (!entry->isEnabled())
            continue;
        const std::string name = PackageKindSeenTable::of(kind).menuText.toStdString();
        const PackageEditTools& row = PackageKindSeenTable::of(kind).editTools;
        applied.clear();
        entry->trigger();
        ++edited;
        ASSERT_NE(model->packageSet().typedPackage(kind), nullptr) << name;
        EXPECT_EQ(model->packageSet().editingData, model->packageSet().typedPackage(kind)) << name;
        EXPECT_NE(item->GetPackageItem(info.dataType), nullptr) << name;
        ASSERT_EQ(applied.size(), 1) << name;
        EXPECT_TRUE(sameMenu(applied.first(), row.packageMenu)) << name;
        EXPECT_EQ(data->resetAction->isEnabled(), bool(row.dataEntries & PackageEditTools::DataEdit)) << name;
        if (!(row.dataEntries & PackageEditTools::DataMatrix)) {
            EXPECT_FALSE(data->matrixAction->isEnabled()) << name;
        }
        if (!(row.dataEntries & PackageEditTools::DataCopy)) {
            EXPECT_FALSE(data->copyAction->isEnabled()) << name;
        }
        for (auto [tool, action] : {std::pair{PackageEditTools::Polygon, tools->polygonAction},
                                    std::pair{PackageEditTools::Polyline, tools->polylineAction},
                                    std::pair{PackageEditTools::CopyLayer, tools->layerCopyAction},
                                    std::pair{PackageEditTools::Sections, tools->rowSliceAction}}) {
            if (row.toolsOff & tool) {
                EXPECT_FALSE(action->isEnabled()) << name << " tool " << tool;
            }
        }
        if (row.status == PackageEditTools::Status::CellLocations) {
            EXPECT_EQ(statusType(), "[2D, Time-independent cell locations]") << name;
        }
        finishEdit();
        ASSERT_EQ(model->packageSet().editingData, nullptr) << name;
    }
    ModflowMenu::setPackageMenuHandler(installedHandler);
    EXPECT_GE(edited, 10) << "the built packages were edited";
}

// Barriers are drawn as polylines or edited cell by cell: the barrier edit keeps the Polyline
// Tool, and greys the Polygon Tool with a tip that names both tools that edit barriers. The
// multi-node wells take no shapes at all: both tools grey, their tips naming the Cell-By-Cell
// Tool only. The next edit that draws shapes gives both back with their own tips.
TEST_F(ModflowMenuTest, TheBarrierEditDrawsPolylinesAndTheGreyedToolsSayWhichToolsEdit)
{
    ToolMenu* tools = toolMenu();
    package(XEnum::MDT_HFB)->trigger();
    ASSERT_EQ(item->model()->packageSet().editingData, item->model()->packageSet().typedPackage(PackageKind::HFB));
    EXPECT_TRUE(tools->cellByCellAction->isEnabled());
    EXPECT_TRUE(tools->polylineAction->isEnabled());
    EXPECT_EQ(tools->polylineAction->toolTip(), "Polyline Tool");
    EXPECT_FALSE(tools->polygonAction->isEnabled());
    EXPECT_EQ(tools->polygonAction->toolTip(), "Horizontal Flow Barrier (HFB6) takes no polygons: its cells are edited "
                                               "with the Cell-By-Cell Tool (Ctrl+1) or drawn with the Polyline Tool "
                                               "(Ctrl+2).");
    finishEdit();

    package(XEnum::MDT_MNW1)->trigger();
    ASSERT_EQ(item->model()->packageSet().editingData, item->model()->packageSet().typedPackage(PackageKind::MNW1));
    for (const auto& [action, shapes] : {std::pair{tools->polylineAction, "polylines"}, {tools->polygonAction, "polygons"}}) {
        EXPECT_FALSE(action->isEnabled()) << shapes;
        EXPECT_EQ(action->toolTip(), QString("Multi-Node Well (MNW1) takes no %1: its cells are edited with the "
                                             "Cell-By-Cell Tool (Ctrl+1).").arg(shapes));
    }
    finishEdit();

    package(XEnum::MDT_WEL)->trigger();
    ASSERT_EQ(item->model()->packageSet().editingData, item->model()->packageSet().typedPackage(PackageKind::WEL));
    EXPECT_TRUE(tools->polylineAction->isEnabled());
    EXPECT_EQ(tools->polylineAction->toolTip(), "Polyline Tool");
    EXPECT_EQ(tools->polygonAction->toolTip(), "Polygon Tool");
    finishEdit();
}

TEST_F(ModflowMenuTest, FirstUseOfAPackageCreatesItAndEntersItsEditWithoutAQuestion)
{
    ZModflowData* model = item->model();
    // The edit starts where the model is: periods follow the preference, so keep period 4.
    gAppData->preferences().startInFirstPeriod = false;
    window->discretizationMenu()->periodComboBox->setCurrentIndex(3);
    ASSERT_EQ(model->grid().currentStressPeriod, 3);
    ASSERT_EQ(model->packageSet().typedPackage(PackageKind::WEL), nullptr);

    package(XEnum::MDT_WEL)->trigger();

    EXPECT_TRUE(answers.questions.isEmpty());
    ZModflowPackage* wells = model->packageSet().typedPackage(PackageKind::WEL);
    ASSERT_NE(wells, nullptr);
    EXPECT_TRUE(wells->Active);
    EXPECT_EQ(model->packageSet().editingData, wells);
    EXPECT_NE(item->GetPackageItem(XEnum::MDT_WEL), nullptr);
    EXPECT_EQ(gAppData->mapView().interactionMode, 1);
    EXPECT_EQ(statusType(), "[3D, Stress Period 4]");
    EXPECT_FALSE(modelMenu->isEnabled()) << "the Models menu is locked while editing";
    DataMenu* data = toolMenu()->getDataMenu();
    EXPECT_TRUE(data->isEnabled());
    EXPECT_TRUE(data->resetAction->isEnabled());
    EXPECT_FALSE(data->calculateMenu()->isEnabled()) << "wells take no column sums";
}

TEST_F(ModflowMenuTest, PackageMarksTellStoredActiveFromStoredInactive)
{
    ZModflowData* model = item->model();
    package(XEnum::MDT_RCH)->trigger();
    ZModflowPackage* recharge = model->packageSet().typedPackage(PackageKind::RCH);
    ASSERT_NE(recharge, nullptr);
    // A package made for the edit and left as it was goes with its end; one changed stays.
    recharge->setModifiedFlags();
    ASSERT_TRUE(recharge->SetBasicSettingsXML());
    finishEdit();
    ASSERT_EQ(model->packageSet().typedPackage(PackageKind::RCH), recharge) << "a package changed in its edit stays";
    EXPECT_TRUE(modelMenu->isEnabled());
    EXPECT_TRUE(shows(package(XEnum::MDT_RCH), ":/images/check2.png")) << "finishing the edit refreshed the menu";
    recharge->Active = false;
    modelMenu->updateMenu(item);
    EXPECT_TRUE(shows(package(XEnum::MDT_RCH), ":/images/check1.png"));

    // A second use asks; the default answer of an inactive package activates it and edits.
    const int asked = answers.questions.size();
    package(XEnum::MDT_RCH)->trigger();
    EXPECT_EQ(answers.questions.size(), asked + 1);
    EXPECT_TRUE(recharge->Active);
    EXPECT_EQ(model->packageSet().editingData, recharge);
}

TEST_F(ModflowMenuTest, SolverChoiceFollowsThePrimaryFlowPackage)
{
    ZModflowData* model = item->model();
    QAction* nwt = menu->solverAction(XEnum::MDT_NWT);
    QAction* wetting = package(XEnum::MDT_WETDRY);

    model->runSettings().PrimaryFlowPackage = 2;  // UPW
    menu->updateMenu(item);
    EXPECT_EQ(model->runSettings().SelectedModflowSolver, XEnum::MDT_NWT);
    EXPECT_NE(model->packageCreatedOnUse(PackageKind::NWT), nullptr);
    for (QAction* action : menu->solverActions()) {
        EXPECT_EQ(action->isEnabled(), action == nwt) << action->text().toStdString();
        if (action != nwt) {
            EXPECT_TRUE(action->icon().isNull());
        }
    }
    EXPECT_TRUE(shows(nwt, ":/images/check2.png"));
    EXPECT_FALSE(wetting->isEnabled());

    model->runSettings().PrimaryFlowPackage = 0;  // LPF
    menu->updateMenu(item);
    EXPECT_EQ(model->runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    EXPECT_NE(model->packageCreatedOnUse(PackageKind::PCG), nullptr);
    EXPECT_FALSE(nwt->isEnabled());
    EXPECT_TRUE(menu->solverAction(XEnum::MDT_PCG)->isEnabled());
    EXPECT_TRUE(wetting->isEnabled());
}

TEST_F(ModflowMenuTest, AcceptingASolverDialogStoresAndSelectsIt)
{
    ZModflowData* model = item->model();
    model->runSettings().SelectedModflowSolver = XEnum::MDT_SIP;
    gAppData->session().setChanged(false);
    QTimer::singleShot(50, [] {
        if (auto* dialog = qobject_cast<ModflowPCGDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    menu->solverAction(XEnum::MDT_PCG)->trigger();

    EXPECT_EQ(model->runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    EXPECT_TRUE(shows(menu->solverAction(XEnum::MDT_PCG), ":/images/check2.png"));
    EXPECT_TRUE(gAppData->session().isChanged());
    EXPECT_EQ(model->packageSet().editingData, nullptr);

    // Cancelling the dialog of another solver keeps the selection.
    QTimer::singleShot(50, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    menu->solverAction(XEnum::MDT_DE4)->trigger();
    EXPECT_EQ(model->runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    EXPECT_TRUE(menu->solverAction(XEnum::MDT_DE4)->icon().isNull());
}

TEST_F(ModflowMenuTest, RunAndViewFollowTheProcessAndViewersTheirFiles)
{
    bool running = false;
    int runs = 0;
    ModflowMenu::Services services;
    services.runModflow = [&runs](XModflowItem*) { ++runs; };
    services.isRunning = [&running](const XModflowItem*) { return running; };
    ModflowMenu::setServices(services);

    menu->updateMenu(item);
    EXPECT_TRUE(menu->runAction->isEnabled());
    EXPECT_TRUE(menu->viewMenu->isEnabled());
    menu->runAction->trigger();
    EXPECT_EQ(runs, 1);
    running = true;
    modelMenu->updateMenu(item);
    EXPECT_FALSE(menu->runAction->isEnabled());
    EXPECT_FALSE(menu->viewMenu->isEnabled());
    EXPECT_FALSE(modelMenu->pht3dMenu()->runAction->isEnabled()) << "the hidden menu follows the process too";
    running = false;

    const QString folder = item->model()->GetModelFolder(true);
    QFile::remove(folder + "/modflow.list");
    menu->updateMenu(item);
    EXPECT_FALSE(menu->runListingAction->isEnabled());
    EXPECT_FALSE(menu->checkLogAction->isEnabled());
    QFile listing(folder + "/modflow.list");
    ASSERT_TRUE(listing.open(QIODevice::WriteOnly));
    listing.close();
    menu->updateMenu(item);
    EXPECT_TRUE(menu->runListingAction->isEnabled());
    EXPECT_FALSE(menu->reachprobeAction->isEnabled());
}

TEST_F(ModflowMenuTest, OutputControlOpensItsDialogAndIsMarkedOnceStored)
{
    ZModflowData* model = item->model();
    QString opened;
    QTimer::singleShot(50, [&opened] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = dialog->metaObject()->className();
            dialog->close();
        }
    });
    menu->ocAction->trigger();
    EXPECT_EQ(opened, "ModflowOCDialog");
    ZModflowPackage* oc = model->packageCreatedOnUse(PackageKind::OC);
    ASSERT_NE(oc, nullptr);
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    menu->updateMenu(item);
    EXPECT_TRUE(shows(menu->ocAction, ":/images/check2.png"));
}

// The GSFLOW menu's two grids are edited on the map as two-dimensional, time-independent arrays.
TEST_F(ModflowMenuTest, TheGsflowGridsOpenAsTwoDimensionalArraysInTheDataEditor)
{
    auto* gsflow = qobject_cast<GsflowMenu*>(modelMenu->engineMenu(ModelMenu::Engine::Gsflow));
    ASSERT_NE(gsflow, nullptr);
    ToolMenu* tools = toolMenu();
    ZModflowData* model = item->model();
    const struct
    {
        QAction* action;
        int dataType;
        const char* name;
        const char* description;  // in the model's units: feet here
        bool realValued;
        double minimum;
        double maximum;
    } grids[] = {{gsflow->hruIndexAction, XEnum::MDT_GSFLOW_HRUIDXGRID, "HRU Index", "HRU Index [-]", false, 0,
                  2147483647.0},
                 {gsflow->surfaceElevationAction, XEnum::MDT_GSFLOW_SurfaceElevation, "Ground Surface Elevation",
                  "Ground Surface Elevation [ft]", true, -1.0e20, 1.0e20}};
    model->lengthUnit = 0;
    for (const auto& grid : grids) {
        ASSERT_TRUE(grid.action->isEnabled()) << grid.name;
        grid.action->trigger();
        auto* edited = dynamic_cast<ZModflowPackage*>(model->packageSet().editingData);
        ASSERT_NE(edited, nullptr) << grid.name;
        EXPECT_EQ(edited->m_Type, grid.dataType) << grid.name;
        EXPECT_EQ(edited->m_qsDisplayName, grid.name);
        EXPECT_EQ(edited->m_qsDescription, grid.description);
        EXPECT_TRUE(edited->isTwoDimensional()) << grid.name;
        EXPECT_EQ(edited->isRealValued(), grid.realValued) << grid.name;
        EXPECT_EQ(edited->minimumValue(), grid.minimum) << grid.name;
        EXPECT_EQ(edited->maximumValue(), grid.maximum) << grid.name;
        EXPECT_EQ(edited->defaultValue(), 0.0) << grid.name;
        EXPECT_EQ(statusType(), "[2D, Time-independent]") << grid.name;
        for (QAction* off : {tools->layerCopyAction, tools->rowSliceAction, tools->columnSliceAction})
            EXPECT_FALSE(off->isEnabled()) << grid.name << " " << off->text().toStdString();
        EXPECT_TRUE(tools->getDataMenu()->matrixAction->isEnabled()) << grid.name;
        finishEdit();
        EXPECT_EQ(model->packageSet().editingData, nullptr) << grid.name;
    }
}

}  // namespace
