/*
 * Runs the polygon or polyline dialog modally and ties its signals to the package, so that picking
 * or zooming in the table reaches the package while the dialog is open. The package is flagged as
 * modified only after OK.
 */
#include "gui/shapes/ShapeManagers.h"

#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "gui/shapes/PolygonDialog.h"
#include "gui/shapes/PolylineDialog.h"
#include "gui/tree/PackageSettingsFile.h"

namespace {

bool markedWhenAccepted(ZModflowPackage& package, bool accepted)
{
    if (accepted)
        package.setModifiedFlags();
    return accepted;
}

}  // namespace

bool ShapeManagers::managePolygons(ZModflowPackage& package, QWidget* window)
{
    PolygonDialog dialog(window, &package, packageSettingsFile(&package));
    dialog.setWindowTitle(QObject::tr("Polygons"));
    QObject::connect(&dialog, &PolygonDialog::currentChangedSignal, &package, &ZModflowPackage::PolygonSelected);
    QObject::connect(&dialog, &PolygonDialog::zoomToPolygonSignal, &package, &ZModflowPackage::ZoomToPolygon);
    // The first polygon becomes current only if there is one; with an empty list index 0 would
    // point at nothing.
    if (!package.polygons.isEmpty()) {
        package.currentPolygon = 0;
        package.EmitPolygonChanged();
    }
    // Whatever index the dialog stored on OK is replaced by -1 afterwards, so no polygon stays
    // selected once the manager closes.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    package.currentPolygon = -1;
    package.EmitPolygonChanged();
    return markedWhenAccepted(package, accepted);
}

bool ShapeManagers::managePolylines(ZModflowPackage& package, QWidget* window)
{
    PolylineDialog dialog(window, &package, packageSettingsFile(&package));
    dialog.setWindowTitle(QObject::tr("Polylines"));
    QObject::connect(&dialog, &PolylineDialog::currentChangedSignal, &package, &ZModflowPackage::PolylineSelected);
    QObject::connect(&dialog, &PolylineDialog::zoomToPolylineSignal, &package, &ZModflowPackage::ZoomToPolyline);
    package.display().clearPickedElement();
    package.EmitPolylineChanged();
    // The change is announced again after either result, because Cancel also replaces the list,
    // with the saved copy.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    package.EmitPolylineChanged();
    return markedWhenAccepted(package, accepted);
}
