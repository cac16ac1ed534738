/*
 * Supplies the polygon side of the shared shape drawing: table colours, outlines, markers, and the
 * calls that pick and edit points. The base class decides when each override runs and redraws
 * after an edit, so the overrides only read or change the package and fill the prop collections.
 */
#include "gui/shapes/VPolygon2D.h"

#include "core/tree/ZObjectData.h"
#include "core/shapes/ShapeEditing.h"
#include "core/shapes/ZShapeCollection.h"

#include <vtkLookupTable.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

VPolygon2D::VPolygon2D(ZObjectData* dataObject, MapView* view) : VShapeVisual(dataObject, view) {}

void VPolygon2D::UpdateLookupTable()
{
    ZShapeCollection* package = shapes();
    QList<bool> on;
    // One flag per polygon, hidden ones included, so that table entry i belongs to polygon i.
    if (package)
        for (const ZPolygon2D& p : package->polygons)
            on << p.isOn;
    const QColor colour = preferences().polygonColor;
    rebuildLookupTable(on, package ? package->currentPolygon : -1, colour);
}

// Without a package the marker number comes back unchanged.
int VPolygon2D::pickedElement(int markerIndex)
{
    ZShapeCollection* package = shapes();
    return package ? ShapeEditing::preferCurrentShapeMarker(*package, markerIndex, false, markerHalfSize()) : markerIndex;
}

int VPolygon2D::shapeCount(const ZShapeCollection& package) const
{
    return package.polygons.size();
}

void VPolygon2D::createShapes(ZShapeCollection& package, double z, double s)
{
    const double opacity = preferences().polygonOpacity;
    QList<QList<ZPoint2D>> rings;
    // A hidden polygon leaves an empty ring as a placeholder. Dropping it would shift the later
    // rings onto their neighbours' colours.
    for (const ZPolygon2D& polygon : package.polygons)
        rings.append(polygon.isOn ? polygon.points : QList<ZPoint2D>());
    addShapeLines(rings, true, z, opacity, preferences().polygonLineWidth);

    vtkSmartPointer<vtkPolyData> markers;
    markers.TakeReference(newMarkerData());
    for (const ZPolygon2D& polygon : package.polygons) {
        // Polygons skipped here use up no quad numbers, so a marker's quad number is not its
        // point's position among all polygons.
        if (!polygon.isOn || !polygon.showVertices)
            continue;
        for (int k = 0; k < polygon.points.size(); ++k)
            addMarker(markers, toView(polygon.points.at(k)), z + 200, 10 * s,
                      ShapeEditing::polygonMarkerCell(k, polygon.isHole));
    }
    // Without any quads no marker actor is made. Otherwise the markers share the outlines'
    // opacity.
    if (markers->GetNumberOfPolys() > 0)
        CreateActor(markers, canvasPickMap(), m_props1, opacity, 0, 0xffff, 1, 1, 1, 1, 1, 1, m_vertexTexture,
                    m_bVerticesPickable, false);
}

// An empty string means that no polygon owns the marker.
QString VPolygon2D::pickedShapeId(ZShapeCollection& package, int markerIndex) const
{
    int local = -1;
    ZPolygon2D* shape = package.GetPolygonByVertex(markerIndex, local, false);
    return shape ? shape->m_id : QString();
}

bool VPolygon2D::moveEntry(ZShapeCollection& package, int markerIndex, ZPoint2D& to, bool whole, double snap)
{
    const bool moved = ShapeEditing::movePolygonPoint(package, markerIndex, to, whole, snap);
    return moved;
}

bool VPolygon2D::insertEntries(ZShapeCollection& package, int markerIndex, bool noInsert)
{
    const bool inserted = ShapeEditing::insertPolygonPoints(package, markerIndex, noInsert);
    return inserted;
}
