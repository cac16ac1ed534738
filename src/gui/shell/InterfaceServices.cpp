#include "shell/InterfaceServices.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "charts/ObservationCharts.h"
#include "widgets/MessageBoxInteraction.h"
#include "widgets/ProgressStepsDialog.h"
#include "widgets/ProgressTaskTexts.h"
#include "widgets/StatusBarNestedProgress.h"
#include "canvas/XCanvas3D.h"
#include "contours/ContourMapFactories.h"
#include "contours/XModflowParameterContourSettingTable.h"
#include "contours/ZModflowParameterContour.h"
#include "dialogs/DataToolDialogs.h"
#include "gsflow/GsflowData.h"
#include "gsflow/GsflowStepCaptions.h"
#include "menus/DataMenu.h"
#include "menus/DiscretizationMenu.h"
#include "menus/GsflowMenu.h"
#include "menus/Mt3dmsMenu.h"
#include "menus/PestMenu.h"
#include "menus/ZoneBudgetMenu.h"
#include "model/species.h"
#include "model/XModflowGridItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowGridData.h"
#include "model/ZMt3dData.h"
#include "modpath/XInteractorStyle_Observation.h"
#include "modpath/XModflowPathlineItem.h"
#include "observations/ObservationDialog.h"
#include "observations/XObservationItem.h"
#include "packages/BasicPackageFactories.h"
#include "packages/ListPackagePropertyRows.h"
#include "packages/PackageWords.h"
#include "packages/PackageInterfaces.h"
#include "packages/VModflowListPackage.h"
#include "packages/VModflowPackage.h"
#include "shell/ObjectTreeServices.h"
#include "transport/TransportDialog.h"
#include "transport/ZMT3DMultiSpeciesData.h"
#include "view/XSDialog.h"

#include <QApplication>

#include <memory>

namespace {

// The map view the shell handed for the packages of models without an item; null before.
MapView* s_packageView = nullptr;

void installPackageDisplays(MapView* view)
{
    s_packageView = view;
    ZModflowPackageDisplay::setFactory(
        [view](ZModflowPackage& package) -> std::unique_ptr<ZModflowPackageDisplay> {
            const PackageInterfaces::Row* row = PackageInterfaces::ofType(package.m_Type);
            if (row && row->display)
                return row->display(package, view);
            if (package.isListPackage())
                return std::make_unique<VModflowListPackage>(package, view);
            return std::make_unique<VModflowPackage>(package, view);
        });
}

}  // namespace

namespace InterfaceServices {

void install()
{
    static MessageBoxInteraction interaction;
    interaction.setSettingsFile(GAppData::settingsFile());
    UserInteraction::install(&interaction);
    installPackageDisplays(nullptr);
    GsflowData::setStepCaption(GsflowStepCaptions::caption);
    ZModflowData::setProgressDialogFactory([](ProgressTask task, int steps) -> std::unique_ptr<ProgressSteps> {
        return std::make_unique<ProgressStepsDialog>(QApplication::activeWindow(), ProgressTaskTexts::caption(task),
                                                     steps);
    });
    // The second bar of the status bar for the per-period steps of a package operation.
    static StatusBarNestedProgress nestedProgress([] { return gAppData ? gAppData->progressBar : nullptr; });
    NestedProgress::install(&nestedProgress);
    registerBasicPackageFactories();
    // The property-table rows of the edited list package (rivers, drains, GHB) at the picked cell.
    ListPackagePropertyRows::install();
    // The data tools' variables named as the packages' interface names their fields.
    PackageWords::install();
    XModflowGridItem::registerRestoreFactory();
    XObservationItem::registerFactory();
    // A right click of the Observation Tool opens the observation editor on the picked point.
    XInteractorStyle_Observation::setPointDialog([](QWidget* parent, ZModflowData* model, const QString& pointName,
                                                    const QString& settingsFile) {
        ObservationDialog dialog(parent, model, pointName, settingsFile);
        return dialog.exec() == QDialog::Accepted;
    });
    // Each package kind's editors, tree item and setting table; stored packages come back
    // through the tree items.
    PackageInterfaces::install();
    DataToolDialogs::install(GAppData::settingsFile());
    DataMenu::registerToolDialogs(GAppData::settingsFile());

    // Grid edit: the cell-size dialog of the current cell.

    // Particle-tracking instances under the "MODPATH" folder.
    XModflowPathlineItem::registerFactory();

    // Maps of results, flows and input arrays.
    ContourMapFactories::registerAll();

    // Row and column cross-section windows of the Tools menu.
    XSDialog::installToolMenuOpener();
    // The Models menu's ZoneBudget entry.
    ZoneBudgetMenu::registerInModelMenu();
    Mt3dmsMenu::registerInModelMenu();
    // Parameter maps of transport arrays: the active species and the period status they keep.
    XModflowParameterContourSettingTable::setSpeciesSource([](const ZModflowData& model) {
        QList<QPair<QString, int>> active;
        for (const species& s : model.GetMt3dData()->getActiveSpecies())
            active.append({s.displayName, s.index});
        return active;
    });
    ZModflowParameterContour::setPeriodStatusSource(ZMT3DMultiSpeciesData::storedPeriodStatus);
    ZoneBudgetMenu::registerCellRows();
    // The Models menu's GSFLOW and PEST entries.
    GsflowMenu::registerInModelMenu();
    PestMenu::registerInModelMenu();
    // The Discretization menu's "MT3D Settings": the transport settings of the active model.
    DiscretizationMenu::setMt3dSettingsCommand(TransportDialog::editActiveModel);
    // Head and drawdown charts of the MODFLOW menu and the model item.
    ObservationCharts::install(GAppData::settingsFile());
    // The object tree's top-level folders and the closing of a project's objects.
    ObjectTreeServices::install();
}

void drawPackagesOn(MapView& view) { installPackageDisplays(&view); }

void stopDrawingPackagesOn(const MapView& view)
{
    if (s_packageView == &view)
        installPackageDisplays(nullptr);
}

}  // namespace InterfaceServices
