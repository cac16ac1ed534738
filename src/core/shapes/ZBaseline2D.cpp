/*
 * Measures a polyline, samples it, finds where it crosses grid lines, interpolates vertex values
 * there, and stores it as XML or text. Segment lengths are cached in segmentLengths, with
 * lengthsGeographic telling which kind of distance they hold; the interpolation adds up these
 * cached lengths, so they have to be measured before it runs. GetGridIntersections shows the full
 * path: measure, fill gaps in a copy of the vertices, index the values, add the interpolated
 * crossings and sort by chainage. In value lists noValue marks a gap, in att1 unsetInt does, and
 * the search steps over it to the nearest vertex with a value.
 */
#include "core/shapes/ZBaseline2D.h"

#include "core/geometry/Geodesy.h"
#include "core/values/GuidKey.h"
#include "core/geometry/MapCoordinates.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/shapes/ShapeTextFunctions.h"
#include "core/shapes/ShapeValues.h"

#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double crossingTolerance = 0.01;

bool insideWidenedBox(const ZPoint2D& p, const ZPoint2D& a, const ZPoint2D& b)
{
    // The margin keeps crossings that rounding pushes off a flat box: a segment along y = 5 has a
    // box without height, and 4.99 to 5.01 is accepted.
    return p.x <= std::max(a.x, b.x) + crossingTolerance && p.x >= std::min(a.x, b.x) - crossingTolerance
           && p.y <= std::max(a.y, b.y) + crossingTolerance && p.y >= std::min(a.y, b.y) - crossingTolerance;
}

// Whether the widened boxes of two segments meet; a kept crossing lies in both.
bool boxesOverlap(const ZPoint2D& a, const ZPoint2D& b, const ZPoint2D& c, const ZPoint2D& d)
{
    // A kept crossing may lie 0.01 outside each box, so the boxes may be 0.02 apart; a smaller
    // margin here would discard crossings that insideWidenedBox accepts.
    const double t = 2 * crossingTolerance;
    return std::max(a.x, b.x) + t >= std::min(c.x, d.x) && std::max(c.x, d.x) + t >= std::min(a.x, b.x)
           && std::max(a.y, b.y) + t >= std::min(c.y, d.y) && std::max(c.y, d.y) + t >= std::min(a.y, b.y);
}

// Distance-weighted mean of the nearest values found behind and ahead of a point.
double blend(bool hasPrev, double prev, double back, bool hasNext, double next, double fwd)
{
    if (hasPrev && hasNext) {
        if (back + fwd == 0.0)
            return (prev + next) / 2.0;
        // The weights are crossed so that the nearer value counts more: 10 at distance 2 and 20 at
        // distance 6 give (6 * 10 + 2 * 20) / 8 = 12.5.
        return (fwd * prev + back * next) / (back + fwd);
    }
    if (hasPrev)
        return prev;
    if (hasNext)
        return next;
    return ShapeValues::noValue;
}

}  // namespace

ZBaseline2D::ZBaseline2D(int valueCount) : m_id(createGuidKey()), nValues(valueCount) {}

void ZBaseline2D::AppendVertex(double x, double y)
{
    vertices.append(ZVertex2D(x, y, ShapeValues::noValue, nValues));
}

void ZBaseline2D::InsertVertex(int index, double x, double y)
{
    vertices.insert(std::clamp(index, 0, int(vertices.size())), ZVertex2D(x, y, ShapeValues::noValue, nValues));
}

void ZBaseline2D::UpdateBoundingBox()
{
    // Starts inverted so that the first vertex sets all four sides; without vertices the box stays
    // inverted, with xmin above xmax.
    xmin = ymin = std::numeric_limits<double>::max();
    xmax = ymax = -std::numeric_limits<double>::max();
    for (const ZVertex2D& v : vertices) {
        xmin = std::min(xmin, v.point.x);
        xmax = std::max(xmax, v.point.x);
        ymin = std::min(ymin, v.point.y);
        ymax = std::max(ymax, v.point.y);
    }
}

double ZBaseline2D::GetDistance(const ZPoint2D& a, const ZPoint2D& b, bool geographicMap)
{
    if (!geographicMap)
        return std::hypot(b.x - a.x, b.y - a.y);
    const QString wgs84 = QStringLiteral("WGE");
    double lat1 = 0.0, lng1 = 0.0, lat2 = 0.0, lng2 = 0.0;
    mercatorToGeodetic(a.x, a.y, wgs84, &lat1, &lng1, wgs84);
    mercatorToGeodetic(b.x, b.y, wgs84, &lat2, &lng2, wgs84);
    return greatCircleDistance(lat1, lng1, lat2, lng2);
}

void ZBaseline2D::UpdateSegmentLengths(bool geographicMap)
{
    segmentLengths.clear();
    // Remembered so that the interpolation measures its partial distances in the same way as the
    // cached lengths it adds to them.
    lengthsGeographic = geographicMap;
    for (int i = 0; i + 1 < vertices.size(); ++i)
        segmentLengths.append(GetDistance(vertices.at(i).point, vertices.at(i + 1).point, geographicMap));
}

// Refreshes the cache only when the number of segments or the kind of distance differs. A vertex
// moved without a change of count is not noticed, so UpdateSegmentLengths has to be called after
// that.
void ZBaseline2D::measureSegments(bool geographicMap)
{
    if (segmentLengths.size() != std::max(0, int(vertices.size()) - 1) || lengthsGeographic != geographicMap)
        UpdateSegmentLengths(geographicMap);
}

double ZBaseline2D::GetLength(bool geographicMap)
{
    UpdateSegmentLengths(geographicMap);
    double total = 0.0;
    for (double length : segmentLengths)
        total += length;
    return total;
}

// An index outside the cache gives 0, which lets a loop over the vertices ask for the piece after
// the last one.
double ZBaseline2D::pieceLength(int piece) const
{
    return piece >= 0 && piece < segmentLengths.size() ? segmentLengths.at(piece) : 0.0;
}

// Samples each segment from its own start and carries the chainage on in total; the last vertex
// closes the list. A segment of length 9 with spacing 3 gives samples at 0, 3 and 6, and its end
// at 9 is left to the next segment or the closing point. A segment shorter than a positive spacing
// adds none.
QList<ZPoint3D> ZBaseline2D::GetPointsAlongLine(double spacing, bool geographicMap)
{
    QList<ZPoint3D> samples;
    if (vertices.isEmpty())
        return samples;
    measureSegments(geographicMap);

    double total = 0.0;
    for (int i = 0; i + 1 < vertices.size(); ++i) {
        const ZPoint2D& start = vertices.at(i).point;
        const ZPoint2D& end = vertices.at(i + 1).point;
        const double length = segmentLengths.at(i);
        // Without a positive spacing only the entries themselves are sampled.
        const int steps = spacing > 0.0 && length > 0.0 ? int(std::trunc(length / spacing)) : (length > 0.0 ? 1 : 0);
        const double step = spacing > 0.0 ? spacing : length;
        for (int j = 0; j < steps; ++j) {
            // length is above zero whenever this loop runs. step * j / length is a fraction of the
            // segment, so great-circle lengths work with map coordinates too.
            const double x = start.x + (end.x - start.x) / length * step * j;
            const double y = start.y + (end.y - start.y) / length * step * j;
            // Leaves out a sample that coincides with the segment's end, which would otherwise
            // appear twice.
            if (std::abs(x - end.x) <= 0.01 && std::abs(y - end.y) <= 0.01)
                continue;
            samples.append(ZPoint3D(x, y, total + j * step));
        }
        total += length;
    }
    const ZPoint2D& last = vertices.last().point;
    samples.append(ZPoint3D(last.x, last.y, total));
    return samples;
}

// For each slot k and entry i: the last entry at or before i and the first at or after i whose
// list carries a value in slot k (-1 when there is none), so that the interpolation at a
// crossing need not walk over the entries without one.
struct ZBaseline2D::ValueIndex
{
    // Both tables hold the slots one after another: with 5 entries, slot 2 of entry 3 sits at 2 *
    // 5 + 3 = 13.
    int slotCount = 0;
    int entries = 0;
    QVector<int> before;
    QVector<int> after;
    int at(const QVector<int>& table, int k, int i) const { return table.at(k * entries + i); }
};

// One pass forward and one backward per slot carry along the last entry seen. With values at
// entries 0 and 4 of 5, before holds 0, 0, 0, 0, 4 and after holds 0, 4, 4, 4, 4. The slot count
// comes from the first vertex, as in interpolateList, so the two agree.
ZBaseline2D::ValueIndex ZBaseline2D::indexValues(QList<double> ZVertex2D::*entryList) const
{
    ValueIndex index;
    index.entries = vertices.size();
    index.slotCount = vertices.isEmpty() ? 0 : (vertices.first().*entryList).size();
    index.before.resize(index.slotCount * index.entries);
    index.after.resize(index.slotCount * index.entries);
    auto hasValue = [&](int entry, int k) {
        const QList<double>& list = vertices.at(entry).*entryList;
        return k < list.size() && list.at(k) != ShapeValues::noValue;
    };
    for (int k = 0; k < index.slotCount; ++k) {
        int last = -1;
        for (int i = 0; i < index.entries; ++i) {
            if (hasValue(i, k))
                last = i;
            index.before[k * index.entries + i] = last;
        }
        last = -1;
        for (int i = index.entries - 1; i >= 0; --i) {
            if (hasValue(i, k))
                last = i;
            index.after[k * index.entries + i] = last;
        }
    }
    return index;
}

QList<ZPoint> ZBaseline2D::GetGridIntersections(const QList<QList<ZPoint2D>>& gridLines, bool geographicMap)
{
    QList<ZPoint> points;
    if (vertices.size() <= 1)
        return points;
    measureSegments(geographicMap);

    // Gaps in var are filled in this copy only; the vertices stay as they are, and the crossings
    // below interpolate from them.
    QList<ZVertex2D> entries = vertices;
    InterpolateMissingVars(entries);

    double chainage = 0.0;
    for (int i = 0; i < entries.size(); ++i) {
        ZVertex2D& e = entries[i];
        // A list of another length than nValues is dropped, so that a vertex point carries nValues
        // values or none.
        if (e.values.size() != nValues)
            e.values.clear();
        ZPoint p(e.point.x, e.point.y, chainage);
        p.values = e.values;
        p.var = e.var;
        p.conc = e.conc;
        p.aux1 = e.aux1;
        p.aux2 = e.aux2;
        p.att1 = e.att1;
        p.gage = e.gage;
        p.weight = e.weight;
        p.ObsptID = e.ObsptID;
        points.append(p);
        chainage += pieceLength(i);
    }

    // Built once here, because the crossings would otherwise each repeat the walk over entries
    // without values.
    const ValueIndex valuesIndex = indexValues(&ZVertex2D::values);
    const ValueIndex varIndex = indexValues(&ZVertex2D::var);
    const ValueIndex concIndex = indexValues(&ZVertex2D::conc);
    const ValueIndex aux1Index = indexValues(&ZVertex2D::aux1);
    const ValueIndex aux2Index = indexValues(&ZVertex2D::aux2);
    const double huge = std::numeric_limits<double>::max();
    double before = 0.0;
    for (int i = 0; i + 1 < entries.size(); ++i) {
        const QList<ZPoint2D> piece{entries.at(i).point, entries.at(i + 1).point};
        for (const QList<ZPoint2D>& line : gridLines) {
            if (line.size() < 2 || !boxesOverlap(piece.at(0), piece.at(1), line.at(0), line.at(1)))
                continue;
            const ZPoint2D x = lineIntersection(piece, line);
            if (x.x == huge || x.y == huge)
                continue;
            if (!insideWidenedBox(x, piece.at(0), piece.at(1)) || !insideWidenedBox(x, line.at(0), line.at(1)))
                continue;
            // With a first segment of 100, a crossing 20 into the second gets chainage 120.
            ZPoint p(x.x, x.y, before + GetDistance(x, piece.at(0), geographicMap));
            interpolateList(p, i, &ZVertex2D::values, &ZPoint::values, &valuesIndex);
            interpolateList(p, i, &ZVertex2D::var, &ZPoint::var, &varIndex);
            interpolateList(p, i, &ZVertex2D::conc, &ZPoint::conc, &concIndex);
            interpolateList(p, i, &ZVertex2D::aux1, &ZPoint::aux1, &aux1Index);
            interpolateList(p, i, &ZVertex2D::aux2, &ZPoint::aux2, &aux2Index);
            InterpolateAtt1(p, i);
            points.append(p);
        }
        before += pieceLength(i);
    }

    // The vertex points were appended first, and the stable sort keeps them ahead of a crossing at
    // the same chainage.
    std::stable_sort(points.begin(), points.end(),
                     [](const ZPoint& a, const ZPoint& b) { return a.chainage < b.chainage; });
    return points;
}

// For each slot, walks back from the start of the piece and ahead from its end to the nearest
// value, adds up the distances and blends the two. The index only shortens the walks; without it
// they may run to the ends of the line. A piece out of range leaves the list empty.
void ZBaseline2D::interpolateList(ZPoint& p, int piece, QList<double> ZVertex2D::*entryList,
                                  QList<double> ZPoint::*pointList, const ValueIndex* index) const
{
    QList<double>& out = p.*pointList;
    out.clear();
    if (vertices.isEmpty() || piece < 0 || piece + 1 >= vertices.size())
        return;
    const int n = (vertices.first().*entryList).size();
    const ZPoint2D at(p.x, p.y);
    const double marker = ShapeValues::noValue;
    auto read = [&](int entry, int k, double& value) {
        const QList<double>& list = vertices.at(entry).*entryList;
        // A list too short for the slot leaves value at the marker, so the walk goes on.
        if (k < list.size())
            value = list.at(k);
    };

    const double back0 = GetDistance(at, vertices.at(piece).point, lengthsGeographic);
    const double fwd0 = GetDistance(at, vertices.at(piece + 1).point, lengthsGeographic);
    for (int k = 0; k < n; ++k) {
        // The walks stop at the entry the index names, or at once when it names none.
        const int stopBack = index ? index->at(index->before, k, piece) : 0;
        const int stopForward = index ? index->at(index->after, k, piece + 1) : vertices.size() - 1;
        double back = back0;
        double prev = marker;
        if (stopBack >= 0) {
            read(piece, k, prev);
            for (int j = piece; prev == marker && j > stopBack;) {
                --j;
                // If entry 2 has no value and entry 1 has one, this adds the length of piece 1,
                // which joins them.
                back += pieceLength(j);
                read(j, k, prev);
            }
        }
        double fwd = fwd0;
        double next = marker;
        if (stopForward >= 0) {
            read(piece + 1, k, next);
            for (int j = piece + 1; next == marker && j < stopForward; ++j) {
                fwd += pieceLength(j);
                read(j + 1, k, next);
            }
        }
        // A slot without a value on either side gets noValue, so positions in the list keep
        // matching the slots.
        out.append(blend(prev != marker, prev, back, next != marker, next, fwd));
    }
}

// Like the four wrappers below, this passes no index and does not measure: segmentLengths must be
// up to date when it is called.
void ZBaseline2D::InterpolateValues(ZPoint& p, int piece) const
{
    interpolateList(p, piece, &ZVertex2D::values, &ZPoint::values);
}

void ZBaseline2D::InterpolateVar(ZPoint& p, int piece) const
{
    interpolateList(p, piece, &ZVertex2D::var, &ZPoint::var);
}

void ZBaseline2D::InterpolateConc(ZPoint& p, int piece) const
{
    interpolateList(p, piece, &ZVertex2D::conc, &ZPoint::conc);
}

void ZBaseline2D::InterpolateAux1(ZPoint& p, int piece) const
{
    interpolateList(p, piece, &ZVertex2D::aux1, &ZPoint::aux1);
}

void ZBaseline2D::InterpolateAux2(ZPoint& p, int piece) const
{
    interpolateList(p, piece, &ZVertex2D::aux2, &ZPoint::aux2);
}

void ZBaseline2D::InterpolateAtt1(ZPoint& p, int piece) const
{
    // The answer when the piece is out of range or no vertex has the attribute; it differs from
    // unsetInt.
    p.att1 = -1;
    if (piece < 0 || piece + 1 >= vertices.size())
        return;
    const ZPoint2D at(p.x, p.y);
    const int unset = ShapeValues::unsetInt;

    double back = GetDistance(at, vertices.at(piece).point, lengthsGeographic);
    int prev = vertices.at(piece).att1;
    for (int j = piece; prev == unset && j > 0;) {
        --j;
        back += pieceLength(j);
        prev = vertices.at(j).att1;
    }
    double fwd = GetDistance(at, vertices.at(piece + 1).point, lengthsGeographic);
    int next = vertices.at(piece + 1).att1;
    for (int j = piece + 1; next == unset && j + 1 < vertices.size(); ++j) {
        fwd += pieceLength(j);
        next = vertices.at(j + 1).att1;
    }
    if (prev == unset && next == unset)
        return;
    // The fraction is cut off: 3 and 6 at equal distances give 4.5, stored as 4.
    p.att1 = int(std::trunc(blend(prev != unset, prev, back, next != unset, next, fwd)));
}

// Fills the entries whose var holds no value at all; an entry with at least one keeps its gaps.
// The entries must match the vertices in number and order, since the distances come from
// segmentLengths.
void ZBaseline2D::InterpolateMissingVars(QList<ZVertex2D>& entries) const
{
    const double marker = ShapeValues::noValue;
    int m = 0;
    for (const ZVertex2D& e : entries)
        m = std::max(m, int(e.var.size()));
    // Padding to the longest list makes the indexes below m valid in the blend further down; empty
    // lists stay empty and count as missing.
    for (ZVertex2D& e : entries) {
        if (!e.var.isEmpty())
            ShapeText::padList(e.var, m, marker);
    }

    // Decided before anything is filled, so that a filled entry never serves as the source for
    // another.
    QVector<bool> missing(entries.size());
    for (int i = 0; i < entries.size(); ++i)
        missing[i] = std::all_of(entries.at(i).var.begin(), entries.at(i).var.end(),
                                 [marker](double v) { return v == marker; });

    for (int b = 0; b < entries.size(); ++b) {
        if (!missing.at(b))
            continue;
        double back = 0.0;
        int previous = -1;
        for (int j = b - 1; j >= 0; --j) {
            back += pieceLength(j);
            if (!missing.at(j)) {
                previous = j;
                break;
            }
        }
        double fwd = 0.0;
        int next = -1;
        for (int j = b + 1; j < entries.size(); ++j) {
            fwd += pieceLength(j - 1);
            if (!missing.at(j)) {
                next = j;
                break;
            }
        }

        QList<double> filled;
        if (previous < 0 && next < 0) {
            ShapeText::padList(filled, m, marker);
        } else if (previous < 0) {
            filled = entries.at(next).var;
        } else if (next < 0) {
            filled = entries.at(previous).var;
        } else {
            const QList<double>& d = entries.at(previous).var;
            const QList<double>& e = entries.at(next).var;
            // Done slot by slot: 4 at distance 3 behind and 8 at distance 1 ahead give (1 * 4 + 3
            // * 8) / 4 = 7.
            for (int k = 0; k < m; ++k)
                filled.append(blend(d.at(k) != marker, d.at(k), back, e.at(k) != marker, e.at(k), fwd));
        }
        entries[b].var = filled;
    }
}

namespace {

// The stored attributes, in written order; the vertex count follows them, then the vertices.
const SettingTable<ZBaseline2D>& polylineSettings()
{
    static const SettingTable<ZBaseline2D> table{
        {"dataVersion", &ZBaseline2D::dataVersion},
        {"Name", &ZBaseline2D::Name},
        {"m_id", &ZBaseline2D::m_id},
        {"isOn", &ZBaseline2D::isOn},
        {"AutoLayerNumber", &ZBaseline2D::AutoLayerNumber},
        {"AutoLayerMethod", &ZBaseline2D::AutoLayerMethod},
        {"showVertices", &ZBaseline2D::showVertices},
        {"lineWidth", &ZBaseline2D::lineWidth},
        {"lineColor", &ZBaseline2D::lineColor},
        {"priority", &ZBaseline2D::priority},
        {"nValues", &ZBaseline2D::nValues},
        {"properties", &ZBaseline2D::properties},
    };
    return table;
}

const char* const kVertexCount = "nVertice";

}  // namespace

bool ZBaseline2D::readXML(QXmlStreamReader& reader, bool readStart)
{
    vertices.clear();
    const QXmlStreamAttributes a = RecordXml::startReading(reader, readStart);
    polylineSettings().read(a, *this);
    // Up to version 1.1 the method follows from AutoLayerNumber, so the settings have to be read
    // before this.
    if (dataVersion <= 1.1)
        AutoLayerMethod = AutoLayerNumber ? 2 : 0;
    if (dataVersion == 1.0)
        RecordXml::read(a, "attributes", properties);
    int count = 0;
    RecordXml::read(a, kVertexCount, count);

    if (count < 0) {
        reader.raiseError(QStringLiteral("Polyline \"%1\" announces %2 vertices.").arg(Name).arg(count));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        ZVertex2D vertex;
        if (!vertex.readXML(reader)) {
            reader.raiseError(QStringLiteral("Polyline \"%1\" announces %2 vertices but holds %3.")
                                  .arg(Name)
                                  .arg(count)
                                  .arg(i));
            vertices.clear();
            return false;
        }
        vertices.append(vertex);
    }
    RecordXml::skipToEndOf(reader, QStringLiteral("ZBaseline2D"));
    UpdateBoundingBox();
    return true;
}

bool ZBaseline2D::writeXML(QXmlStreamWriter& writer)
{
    // Set before the settings go out, so that readXML takes AutoLayerMethod as stored instead of
    // deriving it.
    dataVersion = 1.2;
    writer.writeStartElement(QStringLiteral("ZBaseline2D"));
    polylineSettings().write(writer, *this);
    RecordXml::write(writer, kVertexCount, int(vertices.size()));
    for (const ZVertex2D& vertex : vertices)
        vertex.writeXML(writer);
    writer.writeEndElement();
    return true;
}

QTextStream& operator<<(QTextStream& out, const ZBaseline2D& polyline)
{
    out << "1.1  --DataVersion\r\n";
    out << polyline.Name << "\r\n";
    out << QStringLiteral("%1, %2, %3, %4, %5  --isOn, AutoLayerNumber, ShowVertices, priority, AutoLayerMethod")
               .arg(int(polyline.isOn))
               .arg(int(polyline.AutoLayerNumber))
               .arg(int(polyline.showVertices))
               .arg(polyline.priority)
               .arg(polyline.AutoLayerMethod)
        << "\r\n";
    out << ShapeText::lineStyleText(polyline.lineWidth, polyline.lineColor);
    out << polyline.properties.size() << "  --NProperties\r\n";
    // readNumberRun consumes no line for a count of 0, so an empty list must not leave a blank
    // one.
    if (!polyline.properties.isEmpty()) {
        for (double p : polyline.properties)
            out << QString::number(p, 'g', 6) << ' ';
        out << "\r\n";
    }
    out << polyline.vertices.size() << "  --NP\r\n";
    for (const ZVertex2D& vertex : polyline.vertices)
        out << vertex;
    return out;
}

QTextStream& operator>>(QTextStream& in, ZBaseline2D& polyline)
{
    using namespace ShapeText;
    // The text holds no identity, so each read makes a new one.
    polyline.m_id = createGuidKey();
    polyline.dataVersion = realToken(readTokens(in), 0, 1.0);
    polyline.Name = in.readLine();

    const QStringList flags = readTokens(in);
    polyline.isOn = intToken(flags, 0, 0) != 0;
    polyline.AutoLayerNumber = intToken(flags, 1, 0) != 0;
    polyline.showVertices = intToken(flags, 2, 0) != 0;
    polyline.priority = intToken(flags, 3, 1);
    // A 1.0 line has no fifth flag, so the method is derived from AutoLayerNumber, read just
    // above.
    if (polyline.dataVersion > 1.0)
        polyline.AutoLayerMethod = intToken(flags, 4, 1);
    else
        polyline.AutoLayerMethod = polyline.AutoLayerNumber ? 2 : 0;

    readLineStyle(in, polyline.lineWidth, polyline.lineColor);

    const QString propertiesLabel = QStringLiteral("NProperties");
    readNumberRun(in, readCount(in, propertiesLabel), polyline.properties, propertiesLabel);

    const QString entriesLabel = QStringLiteral("NP");
    const int n = readCount(in, entriesLabel);
    for (int i = 0; i < n; ++i) {
        requireMoreData(in, i, n, entriesLabel);
        ZVertex2D vertex;
        in >> vertex;
        polyline.vertices.append(vertex);
    }
    // Entries at odd indexes lose their values and var; the emptied var lists are what
    // InterpolateMissingVars later fills from the neighbours. An even count first gets its last
    // vertex repeated, so that the line ends on an entry that keeps its values: 4 entries read
    // into an empty polyline become 5, of which 1 and 3 are emptied and 0, 2 and 4 stay.
    if (n > 0) {
        if (n % 2 == 0)
            polyline.vertices.append(polyline.vertices.last());
        for (int i = 1; i < polyline.vertices.size(); i += 2) {
            polyline.vertices[i].values.clear();
            polyline.vertices[i].var.clear();
        }
    }
    polyline.UpdateBoundingBox();
    return in;
}
