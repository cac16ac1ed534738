#include "packages/VModflowPackage.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/TwoValuesInputDialog.h"
#include "common/ValueInputDialog.h"
#include "common/XCanvas3D.h"
#include "menus/ToolMenu.h"
#include "model/PackageShapeMenus.h"
#include "model/ZModflowPackage.h"
#include "packages/ZModflowAquiferProperty.h"
#include "shapes/PolygonDialog.h"
#include "shapes/PolylineDialog.h"
#include "shapes/VBaseline2D.h"
#include "shapes/VPolygon2D.h"

#include <QComboBox>
#include <QLabel>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include <vtkInteractorObserver.h>
#include <vtkRenderWindowInteractor.h>

namespace {

QWidget* mainWindow()
{
    return gAppData ? gAppData->mainWidget() : nullptr;
}

// Takes the visual out of the main view and puts it back when it has something to show.
void redrawShapes(VShapeVisual* visual)
{
    if (!gAppData || !gAppData->mainRenderer)
        return;
    visual->Hide(false);
    if (visual->Update(false))
        visual->Show(false);
    if (gAppData->canvas && gAppData->viewReady)
        gAppData->canvas->render();
    gAppData->updateInteractorStyle();
}

void showMenu(std::unique_ptr<QMenu> menu)
{
    if (menu)
        menu->exec(QCursor::pos());
}

}  // namespace

VModflowPackage::VModflowPackage(ZModflowPackage& package)
    : polygonVisual(new VPolygon2D(&package)), polylineVisual(new VBaseline2D(&package)), m_package(package)
{
}

VModflowPackage::~VModflowPackage()
{
    delete polygonVisual;
    delete polylineVisual;
}

VModflowPackage* VModflowPackage::of(const ZModflowPackage& package)
{
    return dynamic_cast<VModflowPackage*>(&package.display());
}

void VModflowPackage::drawPolygons()
{
    if (ToolMenu::isPolygonChecked())
        redrawShapes(polygonVisual);
}

void VModflowPackage::drawPolylines()
{
    if (ToolMenu::isPolylineChecked())
        redrawShapes(polylineVisual);
}

void VModflowPackage::hideShapes()
{
    if (gAppData && gAppData->mainRenderer) {
        polylineVisual->Hide(false);
        polygonVisual->Hide(gAppData->renderWindow != nullptr);
    }
}

void VModflowPackage::showContextMenu()
{
    showMenu(PackageShapeMenus::generalMenu(m_package));
}

void VModflowPackage::showPickContextMenu(const QString& text, int vertex)
{
    if (ToolMenu::isCellByCellChecked()) {
        m_package.showCellContextMenu(text, vertex);
        return;
    }
    showMenu(PackageShapeMenus::pickMenu(m_package));
}

bool VModflowPackage::managePolygons()
{
    PolygonDialog dialog(mainWindow(), &m_package);
    dialog.setWindowTitle(QObject::tr("Polygons"));
    QObject::connect(&dialog, &PolygonDialog::currentChangedSignal, &m_package, &ZModflowPackage::PolygonSelected);
    QObject::connect(&dialog, &PolygonDialog::zoomToPolygonSignal, &m_package, &ZModflowPackage::ZoomToPolygon);
    if (!m_package.polygons.isEmpty()) {
        m_package.currentPolygon = 0;
        m_package.EmitPolygonChanged();
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_package.currentPolygon = -1;
    m_package.EmitPolygonChanged();
    return accepted;
}

bool VModflowPackage::managePolylines()
{
    PolylineDialog dialog(mainWindow(), &m_package);
    dialog.setWindowTitle(QObject::tr("Polylines"));
    QObject::connect(&dialog, &PolylineDialog::currentChangedSignal, &m_package, &ZModflowPackage::PolylineSelected);
    QObject::connect(&dialog, &PolylineDialog::zoomToPolylineSignal, &m_package, &ZModflowPackage::ZoomToPolyline);
    clearPickedElement();
    m_package.EmitPolylineChanged();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_package.EmitPolylineChanged();
    return accepted;
}

// Zooms the main view onto the map rectangle, turned into the view, with a tenth to spare.
void VModflowPackage::zoomToBox(double xmin, double xmax, double ymin, double ymax)
{
    if (!gAppData || !gAppData->canvas || xmin > xmax || ymin > ymax)
        return;
    const ZPoint2D corners[] = {gAppData->mapToView(ZPoint2D(xmin, ymin)), gAppData->mapToView(ZPoint2D(xmax, ymin)),
                                gAppData->mapToView(ZPoint2D(xmax, ymax)), gAppData->mapToView(ZPoint2D(xmin, ymax))};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const ZPoint2D& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double hx = (x1 - x0) / 2 / 0.9, hy = (y1 - y0) / 2 / 0.9;
    gAppData->canvas->ZoomToExtent(cx - hx, cy - hy, cx + hx, cy + hy, 50);
}

bool VModflowPackage::viewExtent(double& xmin, double& ymin, double& xmax, double& ymax)
{
    return gAppData && gAppData->getViewExtent(xmin, ymin, xmax, ymax, true, false, 0.0);
}

bool VModflowPackage::lastEventWorldPoint(ZPoint2D& point)
{
    if (!gAppData || !gAppData->interactor || !gAppData->mainRenderer)
        return false;
    const int* position = gAppData->interactor->GetEventPosition();
    double world[4];
    vtkInteractorObserver::ComputeDisplayToWorld(gAppData->mainRenderer, position[0], position[1], 1.0, world);
    point = ZPoint2D(world[0], world[1]);
    return true;
}

int VModflowPackage::pickedPolylineVertex() const
{
    VObject* picked = gAppData ? gAppData->lastPickedVisual : nullptr;
    if (!picked || picked->className() != QLatin1String("VBaseline2D"))
        return -1;
    return gAppData->lastPickedId.toInt();
}

void VModflowPackage::clearPickedElement()
{
    if (gAppData)
        gAppData->lastPickedId.clear();
}

bool VModflowPackage::askValue(const ValueRequest& request, double& value, int* scope)
{
    ValueInputDialog dialog(mainWindow(), dynamic_cast<ZModflowAquiferProperty*>(&m_package));
    dialog.setWindowFlags(Qt::WindowFlags(0x13003));
    dialog.setWindowTitle(request.title);
    dialog.label0->setText(request.label);
    dialog.label0->setToolTip(request.toolTip);
    dialog.le0->setToolTip(request.toolTip);
    dialog.le0->setText(QString::number(request.oldValue, 'G', 12));
    dialog.le0->selectAll();
    dialog.SetRange(request.minimum, request.maximum, request.realValued ? 1000 : 0);
    dialog.labelNotes->clear();
    if (request.apply) {
        dialog.ShowApplyButton(true);
        QObject::connect(&dialog, &ValueInputDialog::applyToCells, &dialog,
                         [&request](int, double v) { request.apply(v); });
    }
    if (request.withScope) {
        dialog.comboBox->setCurrentIndex(0);
        dialog.comboBox->show();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.le0->text().toDouble();
    if (scope)
        *scope = dialog.comboBox->currentIndex();
    return true;
}

bool VModflowPackage::askTwoValues(const TwoValueRequest& request, double* values, int* scope)
{
    TwoValuesInputDialog dialog(mainWindow(), {});
    // The layer choice goes with the context-help button (the reset form).
    dialog.setWindowFlags(Qt::WindowFlags(request.withScope ? 77827 : 12291));
    dialog.setWindowTitle(request.title);
    QLabel* labels[2] = {dialog.label0, dialog.label1};
    QLineEdit* edits[2] = {dialog.le0, dialog.le1};
    for (int i = 0; i < 2; ++i) {
        labels[i]->setText(request.labels[i]);
        labels[i]->setToolTip(request.toolTips[i]);
        edits[i]->setToolTip(request.toolTips[i]);
        edits[i]->setText(QString::number(values[i], 'G', 12));
        dialog.SetRange(i, request.minimum[i], request.maximum[i], request.realValued[i] ? 1000 : 0);
    }
    dialog.le0->selectAll();
    dialog.ShowApplyButtons(bool(request.apply));
    if (request.apply)
        QObject::connect(&dialog, &TwoValuesInputDialog::applyToCells, &dialog,
                         [&request](int which, double v) { request.apply(which, v); });
    dialog.comboBox->setVisible(request.withScope);
    if (request.withScope)
        dialog.comboBox->setCurrentIndex(0);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values[0] = dialog.le0->text().toDouble();
    values[1] = dialog.le1->text().toDouble();
    if (scope)
        *scope = dialog.comboBox->currentIndex();
    return true;
}
