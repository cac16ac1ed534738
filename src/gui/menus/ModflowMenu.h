#pragma once

#include "gui/widgets/XMenu.h"
#include "gui/model/PackageEditTools.h"

#include <QList>
#include <QStringList>

#include <functional>

class ModelSelection;
class ProjectSession;
class MapView;
class QAction;
class XModflowItem;
class ZModflowData;
class ZModflowPackage;

// The "MODFLOW" sub-menu of the Models menu: the boundary and special packages of the active
// model, its solvers, output control, the MODFLOW run and the viewers of the run's outputs.
// Check marks tell which packages have stored settings (active or not) and which solver is
// selected. Each package and solver entry is one row of the interface's package-kind table
// (PackageKindSeenTable). A package entry
// whose package or tree item is not built is disabled; the run, the charts and the volume
// summary are reached through services that their subsystems register, and stay disabled until
// they do.
class ModflowMenu : public XMenu
{
    Q_OBJECT

public:
    // What the run and chart entries call; each left empty keeps its entries disabled.
    struct Services {
        std::function<void(XModflowItem*)> runModflow;
        std::function<bool(const XModflowItem*)> isRunning;
        // Opens a chart of the model's observations: kind is "Head", "Drawdown", "Streamflow"
        // or "Stage", scatter or line chart.
        std::function<void(XModflowItem*, const QString& kind, bool scatter)> showChart;
        // The kinds whose charts are built; the entries of the others stay disabled.
        QStringList chartKinds;
        std::function<void(XModflowItem*)> createStorageReport;
    };
    static void setServices(const Services& services);
    static const Services& services();

    // The Package sub-menu of the Tools menu: enabled, and which of its entries show.
    using PackageMenuState = PackageEditTools::PackageMenu;
    // The handler that applies a package command's Package-menu state (set by the Tools menu's
    // owner of that sub-menu); none leaves the sub-menu as it is.
    static void setPackageMenuHandler(const std::function<void(const PackageMenuState&)>& handler);
    static const std::function<void(const PackageMenuState&)>& packageMenuHandler();

    ModflowMenu(QWidget* parent, ModelSelection& selection, ProjectSession& session, MapView& mapView,
                const QString& settingsFile);

    // Icons and enabled states for the model item; nothing for null or an item without a model.
    void updateMenu(XModflowItem* item);

    // The 22 package actions in menu order and the six solver actions (DE4, SIP, GMG, PCG, PCGN, NWT).
    QList<QAction*> packageActions() const { return m_packageActions; }
    QList<QAction*> solverActions() const { return m_solverActions; }
    QAction* packageAction(int dataType) const;
    QAction* solverAction(int dataType) const;

    QAction* ocAction = nullptr;
    QAction* runAction = nullptr;
    QAction* runListingAction = nullptr;
    QAction* checkLogAction = nullptr;
    QAction* volumeSummaryAction = nullptr;
    QAction* reachprobeAction = nullptr;
    QAction* poolprobeAction = nullptr;
    QMenu* solversMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* scatterChartMenu = nullptr;
    QMenu* lineChartMenu = nullptr;

public slots:
    void oc_slot();
    void run_slot();
    void RunListing_slot();
    void CheckModelLog_slot();
    void HeadScatterChart_slot();
    void DrawdownScatterChart_slot();
    void StreamflowScatterChart_slot();
    void StageScatterChart_slot();
    void HeadLineChart_slot();
    void DrawdownLineChart_slot();
    void StreamflowLineChart_slot();
    void StageLineChart_slot();
    void CreateStorageReportSlot();
    void ReachprobeSlot();
    void PoolprobeSlot();

private:
    void buildPackagesMenu(QMenu* menu);
    void buildSolversMenu();
    void buildViewMenu();
    // A "Packages" entry: creates or asks, enters the edit and sets up the tools of the kind's row.
    void editPackage(int dataType);
    void applyTools(const PackageEditTools& edit, ZModflowPackage* package);
    // A "Solvers" entry: the kind's dialog over its stored settings.
    void editSolver(int dataType);
    static ZModflowPackage* solverPackage(ZModflowData* model, int dataType);
    void updatePackageMarks(XModflowItem* item);
    void updateSolvers(XModflowItem* item);
    void updateViewers(XModflowItem* item);
    void showChart(const QString& kind, bool scatter);

    QList<QAction*> m_packageActions;
    QList<QAction*> m_solverActions;
    QList<QAction*> m_chartActions;
    QAction* m_wettingAction = nullptr;
    ModelSelection& m_selection;
    ProjectSession& m_session;
    MapView& m_mapView;
    const QString m_settingsFile;
};
