#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

class ZShapeCollection;
class ZVertex2D;

// Edits of a package's shapes by their markers on the map: a global marker index counts the
// entries of the shapes that are on and show their vertices, in list order. Vertices sit at even
// positions, midpoint handles at odd ones; moving a vertex re-centres the handles beside it.
namespace ShapeEditing {

// Moves the entry (or, when `whole`, the whole polyline by the entry's offset). A single entry
// snaps onto the nearest entry of the other shown polylines closer than snapDistance; position
// then holds the snapped point. False when no polyline holds the index.
bool movePolylineEntry(ZShapeCollection& shapes, int globalIndex, ZPoint2D& position, bool whole,
                       double snapDistance);
// Turns a handle into a vertex with a fresh handle on each side (nothing with noInsert or on a
// vertex). True when entries were inserted.
bool insertPolylineVertices(ZShapeCollection& shapes, int globalIndex, bool noInsert);

// The same for polygon points; the ring's last point is the handle between the last vertex and
// the first. The bounding box follows every change.
bool movePolygonPoint(ZShapeCollection& shapes, int globalIndex, ZPoint2D& position, bool whole,
                      double snapDistance);
bool insertPolygonPoints(ZShapeCollection& shapes, int globalIndex, bool noInsert);

// The marker a press edits where markers of several shapes lie on one another (within `reach` in x
// and y of the picked entry, a marker's half size; a snapped vertex is a copy of the one it snapped
// to): the current shape's entry there, else the entry of the last shape there, whose marker is
// drawn on top. So a press on a shared place edits the shape being edited or the one seen, never
// the one under it.
int preferCurrentShapeMarker(const ZShapeCollection& shapes, int globalIndex, bool polylines, double reach);

// Moves position onto the nearest candidate when that is closer than radius (kd-tree search).
bool snapToNearest(const QList<ZPoint2D>& candidates, ZPoint2D& position, double radius);

// Cell of the marker picture strip: 0 first vertex, 1 handle, 2 vertex, 3 vertex of the current
// polyline; for polygons 1 handle, 3 vertex of a hole, 2 other vertex.
int polylineMarkerCell(int entry, bool currentPolyline);
int polygonMarkerCell(int point, bool hole);

// Whether an entry gets a value marker: a first value, var or concentration that is a value.
bool vertexHasData(const ZVertex2D& vertex);
// The value a vertex label shows (values[vertexLabel], else values[0]); false when there is none.
bool vertexLabelValue(const ZVertex2D& vertex, int vertexLabel, double& value);

}  // namespace ShapeEditing
