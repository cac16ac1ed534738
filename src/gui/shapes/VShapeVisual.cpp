/*
 * Runs the drawing and editing cycle shared by the shape visuals, while subclasses supply the
 * shapes. Update refreshes the colour table and calls Create, which hides and clears the old props
 * and lets createShapes add new ones. An edit hides the props, changes the package through
 * moveEntry or insertEntries, and ends in finishEdit, which rebuilds and shows everything. Colours
 * rest on one rule: a shape's index in the package is both its line scalar and its entry in the
 * lookup table. The images at the end are the marker and selection textures.
 */
#include "gui/shapes/VShapeVisual.h"


#include "core/tree/ZObjectData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/shapes/ZShapeCollection.h"

#include <QImage>
#include <QPainter>

#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkNew.h>
#include <vtkTexture.h>

#include <cmath>

#include <algorithm>

VShapeVisual::VShapeVisual(ZObjectData* dataObject, MapView* view) : VObject(nullptr, dataObject, view)
{
    if (dataObject)
        dataObject->m_bPickable = true;
    m_vertexTexture = createTexture(markerStripImage());
}

VShapeVisual::~VShapeVisual()
{
    // The props leave the view and the collections before the texture and table references are
    // given up.
    VObject::Hide(false);
    ClearCollections();
    if (m_vertexTexture)
        m_vertexTexture->Delete();
    if (m_lookupTable)
        m_lookupTable->Delete();
}

void VShapeVisual::renderMap() const
{
    if (m_mapView)
        renderView(*m_mapView);
}

bool VShapeVisual::Update(bool render)
{
    // Must precede Create, because addShapeLines hands the current table to the new actor, and
    // Create itself only builds a table when there is none.
    UpdateLookupTable();
    const bool created = Create();
    if (created && render)
        renderMap();
    return created;
}

bool VShapeVisual::Create()
{
    // A virtual call, so a subclass can also remove props it keeps elsewhere.
    Hide(false);
    ClearCollections();
    ZShapeCollection* package = shapes();
    if (!package) {
        renderMap();
        return false;
    }
    const double z = drawingPlane();
    const double s = markerScale(z);
    // Once a pixel covers 10000 map units or more, nothing is drawn. This and an empty package
    // still count as success; only a missing package returns false.
    if (shapeCount(*package) == 0 || s >= 10000) {
        renderMap();
        return true;
    }
    if (!m_lookupTable)
        UpdateLookupTable();
    createShapes(*package, z, s);
    return true;
}

void VShapeVisual::addShapeLines(const QList<QList<ZPoint2D>>& runs, bool closed, double z, double opacity,
                                 double width)
{
    vtkNew<vtkPolyData> data;
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkFloatArray> scalars;
    vtkNew<vtkCellArray> lines;
    for (int i = 0; i < runs.size(); ++i) {
        const QList<ZPoint2D>& run = runs.at(i);
        if (run.isEmpty())
            continue;
        // Point ids continue across runs, so each run's cell starts from the number of points
        // already stored.
        const vtkIdType first = points->GetNumberOfPoints();
        for (const ZPoint2D& p : run) {
            const ZPoint2D v = toView(p);
            points->InsertNextPoint(v.x, v.y, z);
            // All points of a run carry the same scalar, so the line has one colour from end to
            // end instead of blending between table entries.
            scalars->InsertNextValue(float(i));
        }
        // The announced size must match the ids that follow. A closed run of three points is a
        // cell of four, such as 0, 1, 2, 0, reusing the first point rather than storing it twice.
        lines->InsertNextCell(run.size() + (closed ? 1 : 0));
        for (int k = 0; k < run.size(); ++k)
            lines->InsertCellPoint(first + k);
        if (closed)
            lines->InsertCellPoint(first);
    }
    data->SetPoints(points);
    data->SetLines(lines);
    data->GetPointData()->SetScalars(scalars);
    CreateScalarActor(data, canvasPickMap(), m_props1, m_lookupTable, opacity, width, 0xffff, 0, 0, 1, 1, 1, nullptr,
                      false, false);
}

QString VShapeVisual::GetPickedId(vtkProp*, int markerIndex)
{
    ZShapeCollection* package = shapes();
    return package ? pickedShapeId(*package, markerIndex) : QString();
}

bool VShapeVisual::MoveVertex(int globalIndex, double position[2], bool whole, int)
{
    ZShapeCollection* package = shapes();
    if (!package)
        return true;
    // Measured at the height where the markers are drawn, 200 above the lines; the edit gets ten
    // pixels as its snap distance.
    const double s = markerScale(drawingPlane() + 200);
    Hide(false);
    ClearCollections();
    ZPoint2D to(position[0], position[1]);
    const bool moved = moveEntry(*package, globalIndex, to, whole, 10 * s);
    // Hands the final position back, since moveEntry may have changed `to`.
    position[0] = to.x;
    position[1] = to.y;
    finishEdit(moved);
    return true;
}

bool VShapeVisual::InsertVertices(int globalIndex, int, bool noInsert)
{
    ZShapeCollection* package = shapes();
    if (!package)
        return false;
    Hide(false);
    ClearCollections();
    const bool inserted = insertEntries(*package, globalIndex, noInsert);
    finishEdit(inserted);
    return inserted;
}

bool VShapeVisual::PickPoint(int index, double* xyz, bool whole, int reserved)
{
    return MoveVertex(index, xyz, whole, reserved);
}

bool VShapeVisual::ShowSelection(int index, int reserved, bool noInsert)
{
    return InsertVertices(index, reserved, noInsert);
}

// The redraw also runs when nothing changed, because both callers have already hidden and cleared
// the props. Only a real change marks the project and the data as modified.
void VShapeVisual::finishEdit(bool changed)
{
    if (changed) {
        setProjectModified();
        m_pData->m_bChanged = true;
    }
    Create();
    Show(true);
}

// Null when there is no data object or it is of another type, so callers test the result before
// use.
ZShapeCollection* VShapeVisual::shapes() const
{
    return dynamic_cast<ZShapeCollection*>(m_pData);
}

// Higher display orders lie deeper: order 2 gives 0 and order 5 gives -60. Without data, order
// 1000 puts the plane at -19960. The 200 added for markers is worth ten orders.
double VShapeVisual::drawingPlane() const
{
    const double order = m_pData ? m_pData->getDisplayOrder() : 1000.0;
    return -20.0 * (order - 2.0);
}

double VShapeVisual::markerScale(double z) const
{
    // One pixel of the screen in map units, however small the model: a floor in map units made
    // the markers of a laboratory-scale model cover its whole grid.
    const double pixel = m_mapView && m_mapView->canvas() ? m_mapView->canvas()->GetPixelSize(z) : 1.0;
    // A zero, negative or non-finite pixel size would collapse or break the markers, so one map
    // unit stands in for it.
    return std::isfinite(pixel) && pixel > 0.0 ? pixel : 1.0;
}

ZPoint2D VShapeVisual::toView(const ZPoint2D& mapPoint) const
{
    return m_mapView ? m_mapView->mapToView(mapPoint) : mapPoint;
}

void VShapeVisual::setProjectModified() const
{
    markProjectChanged();
}

void VShapeVisual::rebuildLookupTable(const QList<bool>& on, int current, const QColor& colour)
{
    if (m_lookupTable)
        m_lookupTable->Delete();
    m_lookupTable = nullptr;
    if (on.isEmpty())
        return;
    m_lookupTable = vtkLookupTable::New();
    m_lookupTable->SetNumberOfTableValues(on.size());
    // With three shapes the range is 0 to 2, so scalars 0, 1 and 2 fall on entries 0, 1 and 2.
    m_lookupTable->SetTableRange(0, on.size() - 1);
    m_lookupTable->Build();
    for (int i = 0; i < on.size(); ++i) {
        // Hidden shapes keep the colour from Build, which does not show because their runs are
        // empty. A current index of -1 matches no entry, so nothing turns yellow.
        if (!on.at(i))
            continue;
        const QColor c = i == current ? QColor(Qt::yellow) : colour;
        m_lookupTable->SetTableValue(i, c.redF(), c.greenF(), c.blueF(), 1.0);
    }
}

// The caller owns the returned reference. The arrays stay alive through the polydata, and
// addMarker relies on all three being set.
vtkPolyData* VShapeVisual::newMarkerData()
{
    vtkPolyData* data = vtkPolyData::New();
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkDoubleArray> tcoords;
    tcoords->SetNumberOfComponents(2);
    vtkNew<vtkCellArray> polys;
    data->SetPoints(points);
    data->GetPointData()->SetTCoords(tcoords);
    data->SetPolys(polys);
    return data;
}

void VShapeVisual::addMarker(vtkPolyData* data, const ZPoint2D& c, double z, double h, int cell)
{
    vtkPoints* points = data->GetPoints();
    vtkDataArray* tcoords = data->GetPointData()->GetTCoords();
    // Picks one of four equal cells of the marker strip: cell 2 spans u from 0.5 to 0.75, which is
    // pixels 64 to 96 of its 128.
    const double u0 = cell / 4.0;
    const double u1 = (cell + 1) / 4.0;
    const vtkIdType first = points->InsertNextPoint(c.x - h, c.y + h, z);
    points->InsertNextPoint(c.x + h, c.y + h, z);
    points->InsertNextPoint(c.x + h, c.y - h, z);
    points->InsertNextPoint(c.x - h, c.y - h, z);
    tcoords->InsertNextTuple2(u0, 1);
    tcoords->InsertNextTuple2(u1, 1);
    tcoords->InsertNextTuple2(u1, 0);
    tcoords->InsertNextTuple2(u0, 0);
    const vtkIdType ids[4] = {first, first + 1, first + 2, first + 3};
    data->GetPolys()->InsertNextCell(4, ids);
}

namespace {

void ringedDisc(QPainter& p, const QPointF& centre, double radius, const QColor& fill)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

}  // namespace

// Four cells of 32 pixels, centred at x = 16, 48, 80 and 112: a disc with a dot, a smaller grey
// disc, a plain disc and a crossed disc. addMarker selects them by index, so their order must
// match the cell numbers returned by ShapeEditing.
QImage markerStripImage()
{
    QImage image(128, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    ringedDisc(p, QPointF(16, 16), 13, Qt::white);
    p.setBrush(Qt::black);
    // The black pen, 2 wide, is still set by ringedDisc, so the dot reaches about 4 pixels from
    // its centre.
    p.drawEllipse(QPointF(16, 16), 3, 3);
    ringedDisc(p, QPointF(48, 16), 9, QColor(210, 210, 210));
    ringedDisc(p, QPointF(80, 16), 13, Qt::white);
    ringedDisc(p, QPointF(112, 16), 13, Qt::white);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(104, 8), QPointF(120, 24));
    p.drawLine(QPointF(104, 24), QPointF(120, 8));
    return image;
}

QImage selectionCrossImage()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Each tick is drawn wide in black and then narrow in white, leaving a dark rim that stands
    // out on light and dark maps. The ticks stop 5 pixels short of the centre, so the vertex stays
    // visible.
    for (const QLineF& tick : {QLineF(16, 1, 16, 11), QLineF(16, 21, 16, 31), QLineF(1, 16, 11, 16), QLineF(21, 16, 31, 16)}) {
        p.setPen(QPen(Qt::black, 5));
        p.drawLine(tick);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(tick);
    }
    return image;
}

// Only the four corners are drawn, leaving the middle transparent so that the marker shows
// through.
QImage selectionBracketsImage()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 3));
    p.drawPolyline(QPolygonF({QPointF(2, 10), QPointF(2, 2), QPointF(10, 2)}));
    p.drawPolyline(QPolygonF({QPointF(22, 2), QPointF(30, 2), QPointF(30, 10)}));
    p.drawPolyline(QPolygonF({QPointF(30, 22), QPointF(30, 30), QPointF(22, 30)}));
    p.drawPolyline(QPolygonF({QPointF(10, 30), QPointF(2, 30), QPointF(2, 22)}));
    return image;
}
