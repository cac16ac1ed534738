#include "app/InterfaceServices.h"

#include "common/MessageBoxInteraction.h"
#include "common/ProgressStepsDialog.h"
#include "contours/XModflowDrawdownItem.h"
#include "contours/XModflowFlowContourItem.h"
#include "contours/XModflowFlowVectorItem.h"
#include "contours/XModflowHeadItem.h"
#include "contours/XModflowIBSContourItem.h"
#include "contours/XModflowParameterContourItem.h"
#include "model/GeoreferenceDialog.h"
#include "model/GridSizeDialog.h"
#include "model/ZModflowGridData.h"
#include "model/XModflowGridItem.h"
#include "model/PackageItemFactories.h"
#include "model/ZModflowData.h"
#include "modpath/XModflowPathlineItem.h"
#include "packages/BasicPackageFactories.h"
#include "packages/ListCellEditors.h"
#include "packages/ListPackagePropertyRows.h"
#include "dialogs/GenericTwoValuesDialog.h"
#include "packages/ModflowCHDShapeDialog.h"
#include "packages/ModflowWellShapeDialog.h"
#include "packages/ModflowGHBShapeDialog.h"
#include "packages/ModflowDRNShapeDialog.h"
#include "packages/ModflowRIVShapeDialog.h"
#include "packages/ModflowOCDialog.h"
#include "packages/ModflowRCHDialog.h"
#include "packages/ModflowWettingDialog.h"
#include "packages/ZModflowOCPackage.h"
#include "packages/ZModflowWetting.h"
#include "packages/VModflowListPackage.h"
#include "packages/VModflowPackage.h"
#include "packages/ZModflowListPackageBase.h"
#include "view/XSDialog.h"
#include "menus/ZoneBudgetMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>

#include <memory>

namespace {

// A tool window with title bar, system menu, minimise and maximise buttons and no close button.
bool editGeoreference(ZModflowData& model)
{
    GeoreferenceDialog dialog(QApplication::activeWindow(), &model);
    dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    return dialog.exec() == QDialog::Accepted;
}

// The wetting dialog over the main window; it offers the layer choice or the Apply button as
// the edit asks.
bool editWetting(ZModflowWetting& wetting, ZModflowWetting::EditRequest& request)
{
    ModflowWettingDialog dialog(wetting.model, request.values, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Wetting Capability"));
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    if (dialog.comboBox) {
        dialog.comboBox->setVisible(request.withScope);
        if (request.withApply)
            dialog.bindApply(request.apply);
        if (!request.thresholdFocus)
            dialog.sbIWETIT->setFocus();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.values = dialog.GetValues();
    request.scope = dialog.comboBox ? dialog.comboBox->currentIndex() : 0;
    return true;
}

void editOutputControl(ZModflowOCPackage& oc)
{
    ModflowOCDialog dialog(QApplication::activeWindow(), oc.model);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowContextHelpButtonHint);
    dialog.setModal(true);
    dialog.exec();
}

}  // namespace

namespace InterfaceServices {

void install()
{
    static MessageBoxInteraction interaction;
    UserInteraction::install(&interaction);
    ZModflowPackageDisplay::setFactory(
        [](ZModflowPackage& package) -> std::unique_ptr<ZModflowPackageDisplay> {
            if (dynamic_cast<ZModflowListPackageBase*>(&package))
                return std::make_unique<VModflowListPackage>(package);
            return std::make_unique<VModflowPackage>(package);
        });
    ZModflowData::setGeoreferenceEditor(editGeoreference);
    ZModflowData::setProgressDialogFactory([](const QString& label, int steps) -> std::unique_ptr<ProgressSteps> {
        return std::make_unique<ProgressStepsDialog>(QApplication::activeWindow(), label, steps);
    });
    registerBasicPackageFactories();
    registerListCellEditors();
    // The property-table rows of the edited list package (rivers, drains, GHB) at the picked cell.
    ListPackagePropertyRows::install();
    XModflowGridItem::registerRestoreFactory();
    ZModflowWetting::setEditor(editWetting);
    ZModflowOCPackage::setEditor(editOutputControl);
    ZModflowRCHPackage::setEditor(ModflowRCHDialog::edit);
    ZModflowGHBPackage::shapeEditor() = ModflowGHBShapeDialog::edit;
    // Well and CHD shape editors.
    ZModflowWELPackage::shapeEditor() = ModflowWellShapeDialog::edit;
    ZModflowCHDPackage::shapeEditor() = ModflowCHDShapeDialog::edit;
    ZModflowWELPackage::rateRangeAsker() = GenericTwoValuesDialog::askWellRateRange;
    // River and drain shapes: their polygon and polyline-vertex dialogs.
    ZModflowRIVPackage::shapeEditor() = ModflowRIVShapeDialog::edit;
    ZModflowDRNPackage::shapeEditor() = ModflowDRNShapeDialog::edit;
    // Package tree items by data type: the MODFLOW menu's entries and the restore of stored packages.
    registerBuiltPackageItems();

    // Grid edit: the cell-size dialog of the current cell.
    ZModflowGridData::setCellSizeEditor(GridSizeDialog::editCurrentCell);

    // Particle-tracking instances under the "MODPATH" folder.
    XModflowPathlineItem::registerFactory();

    // Contour maps of results and input arrays.
    XModflowHeadItem::registerFactory();
    XModflowIBSContourItem::registerFactory();
    XModflowParameterContourItem::registerFactories();

    // Drawdown maps.
    XModflowDrawdownItem::registerFactory();

    // Row and column cross-section windows of the Tools menu.
    XSDialog::installToolMenuOpener();
    // The Models menu's ZoneBudget entry.
    ZoneBudgetMenu::registerInModelMenu();
    ZoneBudgetMenu::registerCellRows();
    // Flow vectors and flow contour maps.
    XModflowFlowVectorItem::registerFactory();
    XModflowFlowContourItem::registerFactory();
}

}  // namespace InterfaceServices
