/*
 * Turns presses and drags on map markers into changes of the shape lists. The editing functions
 * resolve a global marker index to a shape and a local entry, then change the entry together with
 * the handles beside it and, for polygons, the bounding box. preferCurrentShapeMarker also goes
 * the other way, building a global index from a shape and an entry, so both directions must count
 * the same shapes in the same order.
 */
#include "core/shapes/ShapeEditing.h"

#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZShapeCollection.h"

#include <ANN/ANN.h>

#include <cmath>
#include <vector>

namespace ShapeEditing {

namespace {

ZPoint2D midpoint(const ZPoint2D& a, const ZPoint2D& b)
{
    return ZPoint2D((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

// The entries of every shown shape but `skip`.
template <typename Shape, typename Points>
QList<ZPoint2D> otherShownPoints(const QList<Shape>& shapes, const Shape* skip, Points points)
{
    QList<ZPoint2D> out;
    // `skip` is matched by address, so it must point into this very list; a copy would not be
    // recognised, and a dragged entry could snap onto its own shape.
    for (const Shape& shape : shapes) {
        if (&shape != skip && shape.isOn && shape.showVertices)
            out += points(shape);
    }
    return out;
}

QList<ZPoint2D> entryPoints(const ZBaseline2D& polyline)
{
    QList<ZPoint2D> out;
    for (const ZVertex2D& v : polyline.vertices)
        out.append(v.point);
    return out;
}

// The global marker index of entry `local` of shapes[index]: the entries of the shown shapes before it.
template <typename Shape, typename Points>
int globalMarkerIndex(const QList<Shape>& shapes, int index, int local, Points points)
{
    // Hidden shapes add nothing. With shown shapes of 3 and 5 entries before this one, local entry
    // 2 gets index 3 + 5 + 2 = 10.
    int start = 0;
    for (int i = 0; i < index; ++i)
        if (shapes.at(i).isOn && shapes.at(i).showVertices)
            start += points(shapes.at(i)).size();
    return start + local;
}

// The entry of `shape` nearest `place` within `reach` in x and y; -1 when none is.
template <typename Shape, typename Points>
int entryWithin(const Shape& shape, const ZPoint2D& place, double reach, Points points)
{
    const QList<ZPoint2D> entries = points(shape);
    int nearest = -1;
    double nearestDistance = 0;
    for (int k = 0; k < entries.size(); ++k) {
        const double dx = std::abs(entries.at(k).x - place.x), dy = std::abs(entries.at(k).y - place.y);
        // The reach is a square, while the nearest entry is chosen by dx + dy. With reach 5,
        // offsets (4, 4) and (5, 1) both qualify and the second wins with 6 against 8; (6, 0) is
        // out. On a tie the earlier entry stays.
        if (dx <= reach && dy <= reach && (nearest < 0 || dx + dy < nearestDistance)) {
            nearest = k;
            nearestDistance = dx + dy;
        }
    }
    return nearest;
}

// Each shown shape with an entry at the picked place overwrites the choice before it, so the last
// one wins unless the loop stops at the current shape. If shapes 0, 1 and 2 meet there, current 1
// gives shape 1, and a current shape elsewhere gives shape 2.
template <typename Shape, typename Points>
int markerToEdit(const QList<Shape>& shapes, int current, const Shape* picked, int pickedLocal, int globalIndex,
                 double reach, Points points)
{
    if (!picked)
        return globalIndex;
    const ZPoint2D place = points(*picked).at(pickedLocal);
    int chosen = -1, chosenEntry = -1;
    for (int i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes.at(i);
        if (!shape.isOn || !shape.showVertices)
            continue;
        // The picked shape keeps the entry that was picked; a search could return another of its
        // entries lying on the same spot.
        const int entry = &shape == picked ? pickedLocal : entryWithin(shape, place, reach, points);
        if (entry < 0)
            continue;
        chosen = i;
        chosenEntry = entry;
        if (i == current)
            break;
    }
    // If no shown shape matched, both numbers are still -1 and so is the result.
    return globalMarkerIndex(shapes, chosen, chosenEntry, points);
}

bool isValue(const QList<double>& list)
{
    // Only the first number decides; later ones are not looked at.
    return !list.isEmpty() && list.first() != ShapeValues::noValue;
}

}  // namespace

int preferCurrentShapeMarker(const ZShapeCollection& shapes, int globalIndex, bool polylines, double reach)
{
    int local = -1;
    if (polylines) {
        const ZBaseline2D* picked = shapes.polylineByVertex(globalIndex, local);
        return markerToEdit(shapes.polylines, shapes.currentPolyline, picked, local, globalIndex, reach, entryPoints);
    }
    const ZPolygon2D* picked = shapes.polygonByVertex(globalIndex, local);
    return markerToEdit(shapes.polygons, shapes.currentPolygon, picked, local, globalIndex, reach,
                        [](const ZPolygon2D& p) { return p.points; });
}

// Leaves position untouched when it returns false, so callers may ignore the result and go on with
// the place they had.
bool snapToNearest(const QList<ZPoint2D>& candidates, ZPoint2D& position, double radius)
{
    if (candidates.isEmpty())
        return false;
    std::vector<ANNcoord> coords;
    std::vector<ANNpoint> rows;
    coords.reserve(size_t(candidates.size()) * 2);
    for (const ZPoint2D& p : candidates) {
        coords.push_back(p.x);
        coords.push_back(p.y);
    }
    // The row pointers are taken once coords is full, since growing it could move the numbers. The
    // tree keeps using these pointers, so both vectors must outlive it.
    for (size_t i = 0; i < size_t(candidates.size()); ++i)
        rows.push_back(&coords[2 * i]);
    ANNkd_tree tree(rows.data(), candidates.size(), 2, 1, ANN_KD_SUGGEST);
    ANNcoord query[2] = {position.x, position.y};
    ANNidx nearest = 0;
    ANNdist squared = 0;
    tree.annkSearch(query, 1, &nearest, &squared, 0.0);
    // ANN gives squared distances, hence radius * radius. The limit itself does not snap: an
    // offset of (3, 4) gives 25, which is not below 25 for radius 5.
    if (nearest < 0 || squared >= radius * radius)
        return false;
    position = candidates.at(nearest);
    return true;
}

bool movePolylineEntry(ZShapeCollection& shapes, int globalIndex, ZPoint2D& position, bool whole,
                       double snapDistance)
{
    int local = -1;
    ZBaseline2D* polyline = shapes.GetPolylineByVertex(globalIndex, local, whole);
    if (!polyline)
        return false;
    QList<ZVertex2D>& entries = polyline->vertices;
    if (whole) {
        // The offset is worked out before the loop, which moves the reference entry too. A whole
        // move does not snap.
        const double dx = position.x - entries.at(local).point.x;
        const double dy = position.y - entries.at(local).point.y;
        for (ZVertex2D& v : entries)
            v.point = ZPoint2D(v.point.x + dx, v.point.y + dy);
        return true;
    }
    snapToNearest(otherShownPoints(shapes.polylines, static_cast<const ZBaseline2D*>(polyline), entryPoints),
                  position, snapDistance);
    entries[local].point = position;
    // Of five entries, moving vertex 2 re-centres handles 1 and 3, while moving vertex 0
    // re-centres only handle 1. A dragged handle moves alone.
    if (local % 2 == 0) {
        if (local - 2 >= 0)
            entries[local - 1].point = midpoint(entries.at(local).point, entries.at(local - 2).point);
        if (local + 2 < entries.size())
            entries[local + 1].point = midpoint(entries.at(local).point, entries.at(local + 2).point);
    }
    return true;
}

bool insertPolylineVertices(ZShapeCollection& shapes, int globalIndex, bool noInsert)
{
    int a = -1;
    ZBaseline2D* polyline = shapes.GetPolylineByVertex(globalIndex, a, false);
    if (!polyline || noInsert || a % 2 == 0 || a + 1 >= polyline->vertices.size())
        return false;
    // Both midpoints are taken before the first insertion shifts the entries.
    const ZPoint2D before = midpoint(polyline->vertices.at(a - 1).point, polyline->vertices.at(a).point);
    const ZPoint2D after = midpoint(polyline->vertices.at(a).point, polyline->vertices.at(a + 1).point);
    polyline->InsertVertex(a, before.x, before.y);
    // The old handle now sits at a + 1, an even position, which makes it a vertex; its second new
    // handle goes right after it. With a = 1 the handles end up at 1 and 3, the new vertex at 2.
    polyline->InsertVertex(a + 2, after.x, after.y);
    return true;
}

bool movePolygonPoint(ZShapeCollection& shapes, int globalIndex, ZPoint2D& position, bool whole, double snapDistance)
{
    int d = -1;
    ZPolygon2D* polygon = shapes.GetPolygonByVertex(globalIndex, d, whole);
    if (!polygon)
        return false;
    QList<ZPoint2D>& points = polygon->points;
    if (whole) {
        const double dx = position.x - points.at(d).x;
        const double dy = position.y - points.at(d).y;
        for (ZPoint2D& p : points)
            p = ZPoint2D(p.x + dx, p.y + dy);
        polygon->UpdateBoundingBox();
        return true;
    }
    snapToNearest(otherShownPoints(shapes.polygons, static_cast<const ZPolygon2D*>(polygon),
                                   [](const ZPolygon2D& p) { return p.points; }),
                  position, snapDistance);
    points[d] = position;
    const int n = points.size();
    // The ring wraps round. With 6 points, moving vertex 0 re-centres handles 5 and 1 using
    // vertices 4 and 2; moving vertex 4 re-centres 3 and 5 using vertices 2 and 0. The size test
    // matters: with a single point, `previous` would be -1.
    if (d % 2 == 0 && n >= 4) {
        const int previous = d == 0 ? n - 2 : d - 2;
        const int next = d == n - 2 ? 0 : d + 2;
        points[previous + 1] = midpoint(points.at(d), points.at(previous));
        points[d + 1] = midpoint(points.at(d), points.at(next));
    }
    polygon->UpdateBoundingBox();
    return true;
}

bool insertPolygonPoints(ZShapeCollection& shapes, int globalIndex, bool noInsert)
{
    int a = -1;
    ZPolygon2D* polygon = shapes.GetPolygonByVertex(globalIndex, a, false);
    if (!polygon)
        return false;
    bool inserted = false;
    if (!noInsert && a % 2 == 1) {
        // This reference sees the insertions below, so the midpoints are copied out first.
        const QList<ZPoint2D>& points = polygon->points;
        // The closing handle has no point after it: in a ring of 6, handle 5 lies between vertices
        // 4 and 0.
        const ZPoint2D successor = a + 1 < points.size() ? points.at(a + 1) : points.at(0);
        const ZPoint2D before = midpoint(points.at(a - 1), points.at(a));
        const ZPoint2D after = midpoint(points.at(a), successor);
        polygon->InsertPoint(a, before.x, before.y);
        polygon->InsertPoint(a + 2, after.x, after.y);
        inserted = true;
    }
    polygon->UpdateBoundingBox();
    return inserted;
}

int polylineMarkerCell(int entry, bool currentPolyline)
{
    // Tested first, so the first vertex keeps its own picture even on the current polyline.
    if (entry == 0)
        return 0;
    if (entry % 2 == 1)
        return 1;
    return currentPolyline ? 3 : 2;
}

int polygonMarkerCell(int point, bool hole)
{
    if (point % 2 == 1)
        return 1;
    return hole ? 3 : 2;
}

bool vertexHasData(const ZVertex2D& vertex)
{
    return isValue(vertex.values) || isValue(vertex.var) || isValue(vertex.conc);
}

bool vertexLabelValue(const ZVertex2D& vertex, int vertexLabel, double& value)
{
    if (vertex.values.isEmpty())
        return false;
    // An index out of range falls back to the first value: with three values, both -1 and 5 show
    // values[0]. `value` is overwritten even when the result is false because that entry is
    // noValue.
    value = vertex.values.at(vertexLabel >= 0 && vertexLabel < vertex.values.size() ? vertexLabel : 0);
    return value != ShapeValues::noValue;
}

}  // namespace ShapeEditing
