/*
 * Draws polylines with their vertex markers, data frames, value labels and a cross-hair. The base
 * class's Create calls Hide and then createShapes, which adds lines, markers and labels and
 * finally puts back the cross-hair from the remembered id. The cross-hair lives in a collection
 * owned by the canvas rather than by this object, so it needs its own removal in Hide and in the
 * destructor. Picks and edits are passed to ShapeEditing and the package.
 */
#include "gui/shapes/VBaseline2D.h"

#include "core/tree/ZObjectData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/TextLabels.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/shapes/ShapeEditing.h"
#include "gui/shapes/TexturedQuads.h"
#include "core/shapes/ZShapeCollection.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkSmartPointer.h>
#include <vtkTexture.h>

namespace {

// Null without a view or a canvas, so a non-null result also proves that the view pointer can be
// used.
vtkPropCollection* highlightProps(const MapView* view)
{
    return view && view->canvas() ? view->canvas()->m_highlightProps : nullptr;
}

// Without a renderer there is nothing to detach the props from, so the collection is only emptied.
void dropHighlight(MapView* view)
{
    vtkPropCollection* props = highlightProps(view);
    if (props && view->mainRenderer())
        removePropsFromRenderer(*view, props, view->mainRenderer(), false);
    else if (props)
        props->RemoveAllItems();
}

}  // namespace

VBaseline2D::VBaseline2D(ZObjectData* dataObject, MapView* view)
    : VShapeVisual(dataObject, view),
      m_crossTexture(createTexture(selectionCrossImage())),
      m_bracketTexture(createTexture(selectionBracketsImage()))
{
}

VBaseline2D::~VBaseline2D()
{
    // The base destructor calls VObject::Hide directly and never reaches the override here, so the
    // cross-hair has to go now. The textures follow, each giving up the reference held since
    // construction.
    dropHighlight(m_mapView);
    m_crossTexture->Delete();
    m_bracketTexture->Delete();
}

void VBaseline2D::Hide(bool render)
{
    // Removed without rendering; the base call that follows gets the caller's render flag.
    dropHighlight(m_mapView);
    VObject::Hide(render);
}

void VBaseline2D::UpdateLookupTable()
{
    ZShapeCollection* package = shapes();
    QList<bool> on;
    // Hidden polylines get an entry too, because the table is indexed by position in the package.
    if (package)
        for (const ZBaseline2D& p : package->polylines)
            on << p.isOn;
    const QColor colour = preferences().polylineColor;
    rebuildLookupTable(on, package ? package->currentPolyline : -1, colour);
}

int VBaseline2D::pickedElement(int markerIndex)
{
    ZShapeCollection* package = shapes();
    return package ? ShapeEditing::preferCurrentShapeMarker(*package, markerIndex, true, markerHalfSize()) : markerIndex;
}

int VBaseline2D::shapeCount(const ZShapeCollection& package) const
{
    return package.polylines.size();
}

void VBaseline2D::createShapes(ZShapeCollection& package, double z, double s)
{
    QList<QList<ZPoint2D>> runs;
    for (const ZBaseline2D& polyline : package.polylines) {
        QList<ZPoint2D> run;
        // A hidden polyline still adds an empty run. With the second of three switched off, the
        // others keep scalars 0 and 2 and so their own table colours.
        if (polyline.isOn)
            for (const ZVertex2D& v : polyline.vertices)
                run.append(v.point);
        runs.append(run);
    }
    addShapeLines(runs, false, z, preferences().polylineOpacity, preferences().polylineLineWidth);

    vtkSmartPointer<vtkPolyData> markers;
    // newMarkerData hands over a new reference; TakeReference adopts it without adding another,
    // which would leak the data.
    markers.TakeReference(newMarkerData());
    for (int i = 0; i < package.polylines.size(); ++i) {
        const ZBaseline2D& polyline = package.polylines.at(i);
        // Skipped polylines add no quads, so quad numbers count drawn markers only: if the first
        // polyline is skipped, the second one's first entry is quad 0.
        if (!polyline.isOn || !polyline.showVertices)
            continue;
        const bool current = i == package.currentPolyline;
        for (int k = 0; k < polyline.vertices.size(); ++k)
            addMarker(markers, toView(polyline.vertices.at(k).point), z + 200, 10 * s,
                      ShapeEditing::polylineMarkerCell(k, current));
    }
    if (markers->GetNumberOfPolys() > 0)
        CreateActor(markers, canvasPickMap(), m_props1, 99, 0, 0xffff, 1, 1, 1, 1, 1, 1, m_vertexTexture,
                    m_bVerticesPickable, false);

    CreateLabels();
    // Create has already removed the cross-hair through Hide, so it is drawn again here, without a
    // render of its own.
    if (!m_qsHighlightId.isEmpty())
        HighlightVertex(m_qsHighlightId, false);
}

void VBaseline2D::CreateLabels()
{
    ZShapeCollection* package = shapes();
    if (!package || package->polylines.isEmpty())
        return;
    const double z = drawingPlane();
    const double s = markerScale(z);
    // Without a canvas these limits stay in place and no vertex is cut off.
    double xmin = -1e300, xmax = 1e300, ymin = -1e300, ymax = 1e300;
    if (m_mapView && m_mapView->canvas())
        GetViewBounds(xmin, xmax, ymin, ymax);
    QList<ZPoint3D> framed;
    QList<ZPoint3D> labelPoints;
    QStringList labels;
    for (const ZBaseline2D& polyline : package->polylines) {
        if (!polyline.isOn || !polyline.showVertices)
            continue;
        for (const ZVertex2D& v : polyline.vertices) {
            const ZPoint2D p = toView(v.point);
            if (p.x < xmin || p.x > xmax || p.y < ymin || p.y > ymax)
                continue;
            if (!ShapeEditing::vertexHasData(v))
                continue;
            framed.append(ZPoint3D(p.x, p.y, z));
            double value = 0.0;
            // An entry with data always gets a frame, but a label only if the kind chosen in
            // VertexLabel yields a value for it.
            if (ShapeEditing::vertexLabelValue(v, package->VertexLabel, value)) {
                // The shift equals half the frame's width, so the text starts at the frame's right
                // edge. Six significant digits are kept: 1234567 reads 1.23457E+06.
                labelPoints.append(ZPoint3D(p.x + 16 * s, p.y, z));
                labels.append(QString::number(value, 'G', 6));
            }
        }
    }
    const double yellow[3] = {1, 1, 0};
    const double opacity = m_pData->m_fOpacity / 100.0;
    addTexturedSquares(m_props2, framed, 16 * s, m_bracketTexture, yellow, opacity);
    if (m_labelFont && !labels.isEmpty()) {
        const double white[3] = {1, 1, 1};
        addBitmapTextLabels(m_props3, labels, labelPoints, 0.85 * s, *m_labelFont, m_labelTexture, white, opacity);
    }
}

void VBaseline2D::setLabelFont(const ZBitmapFont* font, vtkTexture* texture)
{
    m_labelFont = font;
    m_labelTexture = texture;
}

void VBaseline2D::HighlightVertex(const QString& id, bool render)
{
    // Stored before any check, so an id that cannot be shown yet is tried again at the next
    // createShapes.
    m_qsHighlightId = id;
    ZShapeCollection* package = shapes();
    if (!package)
        return;
    const double z = drawingPlane() + 200;
    const double s = markerScale(z);
    bool isNumber = false;
    const int global = id.toInt(&isNumber, 10);
    int local = -1;
    // The lookup also fills in local, the entry's position within its polyline. Even positions are
    // vertices and odd ones handles: 4 gets the cross-hair, 3 does not.
    ZBaseline2D* polyline = isNumber ? package->GetPolylineByVertex(global, local, true) : nullptr;
    vtkPropCollection* props = highlightProps(m_mapView);
    if (!polyline || local % 2 != 0 || !props)
        return;
    // Clearing first keeps a single cross-hair on the canvas.
    dropHighlight(m_mapView);
    const ZPoint2D p = toView(polyline->vertices.at(local).point);
    const double white[3] = {1, 1, 1};
    addTexturedSquare(props, ZPoint3D(p.x, p.y, z), 16 * s, m_crossTexture, white, 0.95);
    addPropsToRenderer(*m_mapView, props, m_mapView->mainRenderer(), render);
}

QString VBaseline2D::pickedShapeId(ZShapeCollection& package, int markerIndex) const
{
    int local = -1;
    ZBaseline2D* shape = package.GetPolylineByVertex(markerIndex, local, false);
    return shape ? shape->m_id : QString();
}

// The bounds are recomputed whether or not the entry moved; `to` is passed by reference, and its
// final value goes back to the caller of MoveVertex.
bool VBaseline2D::moveEntry(ZShapeCollection& package, int markerIndex, ZPoint2D& to, bool whole, double snap)
{
    const bool moved = ShapeEditing::movePolylineEntry(package, markerIndex, to, whole, snap);
    package.UpdatePolylineBounds();
    return moved;
}

bool VBaseline2D::insertEntries(ZShapeCollection& package, int markerIndex, bool noInsert)
{
    const bool inserted = ShapeEditing::insertPolylineVertices(package, markerIndex, noInsert);
    package.UpdatePolylineBounds();
    return inserted;
}
