/*
 * Edits, tests and stores an outline kept as one flat point list plus the start index of each
 * part. Every part begins at an even index and alternates vertex and mid-point, so the parity of
 * an index in the whole list tells which of the two it is. The editing methods rely on this: they
 * insert or remove points in pairs, shift the later starts along and recentre the mid-points
 * affected. Reading checks the same rule before an outline is accepted.
 */
#include "core/tree/ZViewData.h"

#include "core/app/AppGlobals.h"
#include "core/values/SettingTable.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/tree/TreeObjectDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>


#include <algorithm>

namespace {

ZPoint2D mid(const ZPoint2D& p, const ZPoint2D& q)
{
    return ZPoint2D((p.x + q.x) / 2, (p.y + q.y) / 2);
}

}  // namespace

ZViewData::ZViewData(ZItemLink* owner) : ZObjectData(owner)
{
    m_qsObjectType = "View";
    m_qsDisplayName = "View";
    m_qsDescription = "View";
    m_qsOutputFileName.clear();
}

void ZViewData::setFromCorners(const ZPoint2D& a, const ZPoint2D& b, const ZPoint2D& c,
                               const ZPoint2D& d)
{
    outline.points = {a, mid(a, b), b, mid(b, c), c, mid(c, d), d, mid(d, a)};
    outline.partStarts = {0};
}

void ZViewData::setFromPolygon(const ZComplexPolygon2D& polygon)
{
    outline = ZComplexPolygon2D();
    const QList<ZPoint2D>& v = polygon.points;
    for (int k = 0; k < polygon.partStarts.size(); ++k) {
        const int b = polygon.partStarts[k];
        // Index of the part's last vertex, inclusive; the last part runs to the end of the list.
        const int e = (k + 1 < polygon.partStarts.size() ? polygon.partStarts[k + 1] : v.size()) - 1;
        // Empty or out-of-range parts are dropped, so later parts can get lower numbers than in
        // the input.
        if (b < 0 || b > e || e >= v.size())
            continue;
        // Recorded before the part's points are added. Triangles starting at 0 and 3 become parts
        // starting at 0 and 6.
        outline.partStarts.append(outline.points.size());
        for (int c = b; c < e; ++c)
            outline.points << v[c] << mid(v[c], v[c + 1]);
        outline.points << v[e] << mid(v[e], v[b]);
    }
}

int ZViewData::partOfPoint(int i) const
{
    if (i < 0 || i >= outline.points.size())
        return -1;
    int part = 0;
    // Starts ascend, so the last one not above i wins: with starts 0 and 6, point 7 lies in part
    // 1.
    for (int k = 0; k < outline.partStarts.size(); ++k)
        if (outline.partStarts[k] <= i)
            part = k;
    return part;
}

int ZViewData::partEnd(int k) const
{
    // One past the part's last point.
    return k + 1 < outline.partStarts.size() ? outline.partStarts[k + 1] : outline.points.size();
}

bool ZViewData::outlineIsConsistent() const
{
    const QList<int>& starts = outline.partStarts;
    if (outline.points.isEmpty())
        return starts.isEmpty();
    if (starts.isEmpty() || starts[0] != 0 || outline.points.size() % 2 != 0)
        return false;
    // Even starts together with an even total make every part's length even, and the minimum of 2
    // also rejects repeated or descending starts.
    for (int k = 0; k < starts.size(); ++k) {
        const int end = partEnd(k);
        if (starts[k] % 2 != 0 || end - starts[k] < 2 || end > outline.points.size())
            return false;
    }
    return true;
}

int ZViewData::partPointCount(int k) const
{
    if (k < 0 || k >= outline.partStarts.size())
        return -1;
    return partEnd(k) - outline.partStarts[k];
}

// Turns mid-point i into a vertex by putting a new mid-point on each side of it; the old point
// keeps its position and moves to i + 1. Vertices are refused.
bool ZViewData::insertVertexAt(int i)
{
    const int k = partOfPoint(i);
    if (k < 0 || i % 2 == 0)
        return false;
    const int b = outline.partStarts[k];
    const int e = partEnd(k) - 1;
    QList<ZPoint2D>& p = outline.points;
    // The closing mid-point has the part's first vertex as its next neighbour. Both new points are
    // computed before the insertions shift the indices.
    const ZPoint2D next = i < e ? p[i + 1] : p[b];
    const ZPoint2D before = mid(p[i - 1], p[i]);
    const ZPoint2D after = mid(p[i], next);
    auto insertAt = [this](int index, const ZPoint2D& point) {
        outline.points.insert(index, point);
        // A start equal to index moves too, so a point added at the end of a part stays in it and
        // does not open the next one.
        for (int& start : outline.partStarts)
            if (start >= index)
                ++start;
    };
    insertAt(i, before);
    insertAt(i + 2, after);
    return true;
}

void ZViewData::removeVertexAt(int i)
{
    // Only vertices are removed: dropping a mid-point would break the vertex/mid-point order.
    const int k = partOfPoint(i);
    if (k < 0 || i % 2 != 0)
        return;
    const int b = outline.partStarts[k];
    const int s = partEnd(k);
    // The vertex goes together with the mid-point after it, and c is the mid-point that then spans
    // the gap. Removing the first or last vertex changes the closing edge, whose mid-point ends up
    // at s - 3. In a triangle at 0 to 5, removing vertex 2 leaves c = 1, while removing 0 or 4
    // gives c = 3.
    const int c = (i == b || i + 2 == s) ? s - 3 : i - 1;
    for (int n = 0; n < 2; ++n) {
        outline.points.removeAt(i);
        // Strictly greater, so the part's own start stays when its first vertex is removed.
        for (int& start : outline.partStarts)
            if (start > i)
                --start;
    }
    // For a part of one vertex c falls before the part, and there is nothing to recentre.
    if (c >= outline.partStarts[k] && c < partEnd(k))
        recentre(c);
}

void ZViewData::recentre(int m)
{
    const int k = partOfPoint(m);
    if (k < 0 || m % 2 == 0)
        return;
    const int d = outline.partStarts[k];
    const int s = partEnd(k);
    QList<ZPoint2D>& p = outline.points;
    p[m] = mid(p[m - 1], m + 1 < s ? p[m + 1] : p[d]);
}

void ZViewData::moveVertex(int i, double x, double y)
{
    const int k = partOfPoint(i);
    if (k < 0)
        return;
    outline.points[i] = ZPoint2D(x, y);
    // A mid-point stays where it was put until a neighbouring vertex moves and recentres it.
    if (i % 2 != 0)
        return;
    const int b = outline.partStarts[k];
    // The edge before the first vertex is the closing one, whose mid-point is the part's last
    // point.
    recentre(i == b ? partEnd(k) - 1 : i - 1);
    recentre(i + 1);
}

void ZViewData::removePart(int k)
{
    // The count and the start s must be taken before partStarts changes, since both are derived
    // from it.
    const int n = partPointCount(k);
    if (n < 0)
        return;
    const int s = outline.partStarts[k];
    for (int j = k + 1; j < outline.partStarts.size(); ++j)
        outline.partStarts[j] -= n;
    outline.partStarts.removeAt(k);
    // Each removal moves the following points down, so the same index is removed n times.
    for (int j = 0; j < n; ++j)
        outline.points.removeAt(s);
}

QList<QList<ZPoint2D>> ZViewData::toPolygons() const
{
    QList<QList<ZPoint2D>> rings;
    for (int k = 0; k < outline.partStarts.size(); ++k)
        rings.append(outline.points.mid(outline.partStarts[k], partPointCount(k)));
    return rings;
}

// True when p lies in at least one part; parts are tested separately, so one part inside another
// does not cut a hole. The bounding box is worked out for the ring test, which takes it as
// arguments.
bool ZViewData::containsPoint(const ZPoint2D& p) const
{
    for (const QList<ZPoint2D>& ring : toPolygons()) {
        if (ring.isEmpty())
            continue;
        double xmin = ring[0].x, xmax = ring[0].x, ymin = ring[0].y, ymax = ring[0].y;
        for (const ZPoint2D& q : ring) {
            xmin = std::min(xmin, q.x);
            xmax = std::max(xmax, q.x);
            ymin = std::min(ymin, q.y);
            ymax = std::max(ymax, q.y);
        }
        if (isPointInRing(ring, xmin, xmax, ymin, ymax, p))
            return true;
    }
    return false;
}

namespace {

// The view's "Details", in written order; absent ones read as these fallbacks.
const SettingTable<ZViewData>& viewSettings()
{
    using V = ZViewData;
    using Setting = SettingTable<V>::Setting;
    static const SettingTable<V> table{
        Setting::text("Name", &V::name),
        {"polygons", &V::outline, ZComplexPolygon2D()},
        {"zoomScale", &V::zoomScale, 0.0},
        {"ShowVertices", &V::showVertices, 1},
        {"polygonColor", &V::color, QColor(Qt::white)},
        Setting::text("comments", &V::comments),
    };
    return table;
}

}  // namespace

QByteArray ZViewData::composeXML()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement("Details");
        viewSettings().write(writer, *this);
        writer.writeEndElement();
    });
}

bool ZViewData::writeXML()
{
    return storeDocument(composeXML());
}

bool ZViewData::readDocument(const QByteArray& document, QString* error)
{
    auto details = [this](QXmlStreamReader& reader) {
        // Another element is declined with the reader still on its start.
        if (reader.name() != QLatin1String("Details"))
            return false;
        viewSettings().read(reader.attributes(), *this);
        // The editing methods index by parity and part starts, so an outline that breaks the rule
        // is replaced by an empty one; the other settings read are kept.
        if (!outlineIsConsistent())
            outline = ZComplexPolygon2D();
        reader.skipCurrentElement();
        return true;
    };
    return TreeObjectDocument::read(*this, document, "ZViewData::readXML", details, false, error);
}

bool ZViewData::readXML()
{
    return TreeObjectDocument::readStored(
        *this, [this](const QByteArray& document, QString* error) { return readDocument(document, error); });
}
