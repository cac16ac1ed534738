/*
 * Finds the polyline or polygon that owns an entry of a running index over the visible shapes, and
 * computes the extent of the polylines. The four look-ups share one search and differ in the list
 * they scan and in whether they may change the current shape. The index depends on list order and
 * on the isOn and showVertices flags, so it goes stale when these change.
 */
#include "core/shapes/ZShapeCollection.h"

#include <algorithm>
#include <limits>

namespace {

// Index of the shape whose run of `count(shape)` entries holds globalIndex, among the shapes that
// are on and show their vertices; -1 when none does.
template <typename Shape, typename Count>
int shapeHolding(const QList<Shape>& shapes, int globalIndex, int& local, Count count)
{
    local = -1;
    if (globalIndex < 0)
        return -1;
    // Example with 4 entries, a hidden shape and 6 entries: index 5 is past the first run, start
    // becomes 4, the hidden shape adds nothing, and the third shape answers with local 1.
    int start = 0;
    for (int i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes.at(i);
        if (!shape.isOn || !shape.showVertices)
            continue;
        const int entries = count(shape);
        if (globalIndex < start + entries) {
            local = globalIndex - start;
            return i;
        }
        start += entries;
    }
    return -1;
}

}  // namespace

ZBaseline2D* ZShapeCollection::GetPolylineByVertex(int globalIndex, int& local, bool makeCurrent)
{
    const int i = shapeHolding(polylines, globalIndex, local,
                               [](const ZBaseline2D& p) { return int(p.vertices.size()); });
    if (i < 0)
        return nullptr;
    // A miss returns earlier, so the current shape changes only on a hit. The pointer goes into
    // the list itself and should not be kept across changes to it.
    if (makeCurrent)
        currentPolyline = i;
    return &polylines[i];
}

ZPolygon2D* ZShapeCollection::GetPolygonByVertex(int globalIndex, int& local, bool makeCurrent)
{
    const int i = shapeHolding(polygons, globalIndex, local,
                               [](const ZPolygon2D& p) { return int(p.points.size()); });
    if (i < 0)
        return nullptr;
    if (makeCurrent)
        currentPolygon = i;
    return &polygons[i];
}

const ZBaseline2D* ZShapeCollection::polylineByVertex(int globalIndex, int& local) const
{
    const int i = shapeHolding(polylines, globalIndex, local,
                               [](const ZBaseline2D& p) { return int(p.vertices.size()); });
    return i < 0 ? nullptr : &polylines[i];
}

const ZPolygon2D* ZShapeCollection::polygonByVertex(int globalIndex, int& local) const
{
    const int i = shapeHolding(polygons, globalIndex, local, [](const ZPolygon2D& p) { return int(p.points.size()); });
    return i < 0 ? nullptr : &polygons[i];
}

// Polylines that are off or hide their vertices count here too, unlike in the look-ups.
void ZShapeCollection::UpdatePolylineBounds()
{
    m_PolylineXmin = m_PolylineYmin = std::numeric_limits<double>::max();
    m_PolylineXmax = m_PolylineYmax = -std::numeric_limits<double>::max();
    for (const ZBaseline2D& polyline : polylines) {
        for (const ZVertex2D& v : polyline.vertices) {
            m_PolylineXmin = std::min(m_PolylineXmin, v.point.x);
            m_PolylineXmax = std::max(m_PolylineXmax, v.point.x);
            m_PolylineYmin = std::min(m_PolylineYmin, v.point.y);
            m_PolylineYmax = std::max(m_PolylineYmax, v.point.y);
        }
    }
}
