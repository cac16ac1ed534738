// The single-value apply of the shape dialogs: one value of a polygon or a polyline vertex pushed
// onto the grid cells while the dialog stays open, for a package with shapes.
#include "gui/widgets/XDialog.h"

#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZPolygon2D.h"

namespace {

// The discretization the shapes of the model's package are laid on; null without a model, a
// package of it or a grid.
ZModflowDiscretization* shapeGrid(const ZModflowData* model, const ZModflowPackage* package)
{
    // The tests run left to right, so the package is asked only once both pointers are known to be
    // set; a package whose grid has no discretization also gives null, and the callers then return
    // without a change.
    return model && package && package->modelServices().belongsToModel() ? package->grid().discretization : nullptr;
}

// Writes one entry of a value list, lengthening the list first where it is too short. The index
// must not be negative: the loop would not run and the write would fall outside the list. The
// callers check this.
void setValue(QList<double>& values, int index, double value)
{
    // The gap is filled with noValue, so entries nobody has set stay recognisable: for a list of 2
    // and index 4, entries 2, 3 and 4 are appended and entry 4 is then overwritten.
    while (values.size() <= index)
        values.append(ShapeValues::noValue);
    values[index] = value;
}

}  // namespace

void XDialog::ApplyPolygonValue(ZModflowData* model, ZModflowPackage* package, const ZPolygon2D* polygon, int index,
                                double value)
{
    ZModflowDiscretization* dis = shapeGrid(model, package);
    if (!dis || !package->shapes() || !polygon || index < 0)
        return;
    // Work on a copy: the caller's polygon is const and keeps its own values.
    ZPolygon2D shape = *polygon;
    setValue(shape.values, index, value);
    // The value reaches the package only through these cells, so it has to be in the shape before
    // they are computed.
    const QList<cell> cells = ZModflowShapeCells(*dis).GetCellsInPolygon(shape);
    package->shapes()->ApplyPolygonIntersections(ShapeValueApplication::Replace, cells, index);
    package->setModifiedFlags();
}

void XDialog::ApplyPolylineValue(ZModflowData* model, ZModflowPackage* package, const ZBaseline2D* polyline,
                                 int vertexIndex, int index, double value)
{
    ZModflowDiscretization* dis = shapeGrid(model, package);
    // The value index has no upper limit because setValue lengthens the list, but the vertex must
    // exist: with 3 vertices, 0 to 2 are accepted.
    if (!dis || !package->shapes() || !polyline || index < 0 || vertexIndex < 0 ||
        vertexIndex >= polyline->vertices.size())
        return;
    ZBaseline2D shape = *polyline;
    // Only this vertex changes; the others enter the cell computation with the values they already
    // have.
    setValue(shape.vertices[vertexIndex].values, index, value);
    const QList<cell> cells = ZModflowShapeCells(*dis).GetCellsAlongPolyline(shape);
    package->shapes()->ApplyPolylineIntersections(true, cells, index);
    package->setModifiedFlags();
}

// Needs no checks of its own, as each call returns by itself when its shape is null. With both
// shapes set the polygon is applied first.
void XDialog::ApplyShapeValue(ZModflowData* model, ZModflowPackage* package, int index, double value) const
{
    ApplyPolygonValue(model, package, m_pPolygon, index, value);
    ApplyPolylineValue(model, package, m_pPolyline, m_nVertex, index, value);
}

void XDialog::ApplyPolygonValues(ZModflowData* model, ZModflowPackage* package, const ZPolygon2D* polygon,
                                 const QList<double>& values, int index)
{
    ZModflowDiscretization* dis = shapeGrid(model, package);
    if (!dis || !package->shapes() || !polygon || index < 0)
        return;
    ZPolygon2D shape = *polygon;
    // The whole list replaces the copy's; index does not select an entry of it but tells the
    // package which of its values to apply.
    shape.conc = values;
    const QList<cell> cells = ZModflowShapeCells(*dis).GetCellsInPolygon(shape);
    package->shapes()->ApplyPolygonIntersections(ShapeValueApplication::Replace, cells, index);
    package->setModifiedFlags();
}

void XDialog::ApplyPolylineValues(ZModflowData* model, ZModflowPackage* package, const ZBaseline2D* polyline,
                                  int vertexIndex, const QList<double>& values, int index)
{
    ZModflowDiscretization* dis = shapeGrid(model, package);
    if (!dis || !package->shapes() || !polyline || index < 0 || vertexIndex < 0 ||
        vertexIndex >= polyline->vertices.size())
        return;
    ZBaseline2D shape = *polyline;
    shape.vertices[vertexIndex].conc = values;
    const QList<cell> cells = ZModflowShapeCells(*dis).GetCellsAlongPolyline(shape);
    package->shapes()->ApplyPolylineIntersections(true, cells, index);
    package->setModifiedFlags();
}
