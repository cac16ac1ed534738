#include "gui/shell/InterfaceServices.h"

#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/charts/ObservationCharts.h"
#include "gui/widgets/MessageBoxInteraction.h"
#include "gui/widgets/ProgressStepsDialog.h"
#include "gui/widgets/ProgressTaskTexts.h"
#include "gui/widgets/StatusBarNestedProgress.h"
#include "gui/canvas/AppDataMapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/contours/ContourMapFactories.h"
#include "gui/contours/XModflowParameterContourSettingTable.h"
#include "core/contours/ZModflowParameterContour.h"
#include "gui/dialogs/DataToolDialogs.h"
#include "core/gsflow/GsflowData.h"
#include "gui/gsflow/GsflowStepCaptions.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/GsflowMenu.h"
#include "gui/menus/Mt3dmsMenu.h"
#include "gui/menus/PestMenu.h"
#include "gui/menus/ZoneBudgetMenu.h"
#include "core/model/species.h"
#include "gui/model/XModflowGridItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ZMt3dData.h"
#include "gui/modpath/XInteractorStyle_Observation.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "gui/observations/ObservationDialog.h"
#include "gui/observations/XObservationItem.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/packages/base/PackageWords.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "gui/packages/list/VModflowListPackage.h"
#include "gui/packages/base/VModflowPackage.h"
#include "gui/shell/ObjectTreeServices.h"
#include "gui/transport/TransportDialog.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"
#include "gui/view/XSDialog.h"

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
    ApplicationMapView::maker() = [](ProjectSession& session, const Preferences& preferences) {
        return std::unique_ptr<ApplicationMapView>(std::make_unique<AppDataMapView>(session, preferences));
    };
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
