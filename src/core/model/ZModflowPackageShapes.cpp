/*
 * Edits, selects, saves and exports the polygons and polylines drawn for a package. A pick in the
 * display goes through showPickContextMenu, which remembers the vertex; the menu-style methods
 * without arguments then use that vertex to find the shape to delete, reshape or clear. Edits of
 * the shapes end by calling setModifiedFlags and emitting PolygonChanged or PolylineChanged, so
 * that listeners see the finished state. Both kinds of shape keep midpoint handles between their
 * real vertices in the same list, which the vertex removal has to maintain.
 */
#include "core/model/ZModflowPackage.h"

#include "core/formats/ModflowInputReader.h"
#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/shapes/DrawnShapes.h"
#include "core/shapes/ShapeFiles.h"
#include "core/shapes/ShapeValues.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

ZPoint2D midpoint(const ZPoint2D& a, const ZPoint2D& b)
{
    return ZPoint2D((a.x + b.x) / 2, (a.y + b.y) / 2);
}

void warn(const QString& text)
{
    UserInteraction::warning(text);
}

// The lists keep their length; only the entries are reset, so indexing by variable still works
// afterwards.
void clearValues(QList<double>& list)
{
    std::fill(list.begin(), list.end(), ShapeValues::noValue);
}

// Returns the first match, or -1 when no shape has the id.
template <typename Shape>
int indexOfId(const QList<Shape>& shapes, const QString& id)
{
    for (int i = 0; i < shapes.size(); ++i)
        if (shapes.at(i).m_id == id)
            return i;
    return -1;
}

template <typename Shape>
void removeFirstWithId(QList<Shape>& shapes, const QString& id)
{
    const int i = indexOfId(shapes, id);
    if (i >= 0)
        shapes.removeAt(i);
}

// Writes a shape file into a truncated file.
bool writeShapeFile(const QString& fileName, const std::function<void(QTextStream&)>& write)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        warn(QObject::tr("Could not open the selected file for writing.\n"));
        return false;
    }
    QTextStream out(&file);
    write(out);
    // Both are checked because the stream and the file each keep an error state of their own.
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        warn(QObject::tr("Failed to save data to the selected file.\n"));
        return false;
    }
    return true;
}

// Reads a shape file; false after the open failure's message or the reader's message.
bool readShapeFile(const QString& fileName, const std::function<bool(QTextStream&, QString&)>& read,
                   const std::function<void(const QString&)>& showReadFailure)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(QObject::tr("Could not open the selected file for reading.\n"));
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader counted(in, file.fileName());
    QString message;
    if (!read(in, message)) {
        // The caller chooses how a parse failure is shown: polygons use a warning, polylines an
        // error.
        showReadFailure(message);
        return false;
    }
    return true;
}

}  // namespace

void ZModflowPackage::UnloadData()
{
    if (PackageLayerData* data = layerData())
        data->ClearCurrentData();
    ClearPolygonsAndPolylines();
    m_dataLoaded = false;
}

// Drops the shapes from memory without marking the package modified or emitting a signal, unlike
// the DeleteAll methods, which count as edits.
void ZModflowPackage::ClearPolygonsAndPolylines()
{
    polylines.clear();
    polygons.clear();
    // -2 matches no layer or period; -1 would not do, as it stands for data that has no such
    // dimension.
    m_shapesLayer = m_shapesPeriod = -2;
}

// The pointer leads into the list, so do not keep it across adding or removing polygons. It is
// null when the id is unknown.
ZPolygon2D* ZModflowPackage::GetPolygon(const QString& id)
{
    const int i = indexOfId(polygons, id);
    return i < 0 ? nullptr : &polygons[i];
}

ZBaseline2D* ZModflowPackage::GetPolyline(const QString& id)
{
    const int i = indexOfId(polylines, id);
    return i < 0 ? nullptr : &polylines[i];
}

// Maps a picked vertex number to the id of the polygon that owns it, or to an empty string if
// there is none, which DeletePolygon() takes as nothing to do.
QString ZModflowPackage::GetPolygonID(int vertex)
{
    int local = -1;
    const ZPolygon2D* polygon = GetPolygonByVertex(vertex, local, false);
    return polygon ? polygon->m_id : QString();
}

QString ZModflowPackage::GetPolylineID(int vertex)
{
    int local = -1;
    const ZBaseline2D* polyline = GetPolylineByVertex(vertex, local, false);
    return polyline ? polyline->m_id : QString();
}

void ZModflowPackage::AddPolygons(const QList<ZPolygon2D>& list)
{
    // Taken by value because the priority and name are changed before storing. With three polygons
    // present, the next gets priority 4 and the suffix " #4".
    for (ZPolygon2D polygon : list) {
        const int number = polygons.size() + 1;
        polygon.priority = number;
        polygon.Name += QStringLiteral(" #%1").arg(number);
        polygons.append(polygon);
        setModifiedFlags();
    }
    // Sent once after the loop, so listeners refresh a single time however many polygons were
    // added.
    emit PolygonChanged();
}

// An unknown id removes nothing, yet the package is still marked modified and the signal sent.
void ZModflowPackage::DeletePolygon(const QString& id)
{
    removeFirstWithId(polygons, id);
    setModifiedFlags();
    emit PolygonChanged();
}

void ZModflowPackage::DeletePolygon()
{
    const QString id = GetPolygonID(m_pickedVertex);
    if (!id.isEmpty())
        DeletePolygon(id);
}

void ZModflowPackage::DeleteAllPolygons()
{
    polygons.clear();
    setModifiedFlags();
    emit PolygonChanged();
}

void ZModflowPackage::DeletePolyline(const QString& id)
{
    removeFirstWithId(polylines, id);
    setModifiedFlags();
    emit PolylineChanged();
}

void ZModflowPackage::DeletePolyline()
{
    const QString id = GetPolylineID(m_pickedVertex);
    if (!id.isEmpty())
        DeletePolyline(id);
}

void ZModflowPackage::DeleteAllPolylines()
{
    polylines.clear();
    setModifiedFlags();
    emit PolylineChanged();
}

// The points alternate between vertices and midpoint handles, the last handle lying between the
// last vertex and the first. A vertex leaves together with one handle, and the handle left in the
// gap is moved midway between its new neighbours.
void ZModflowPackage::Remove_Polygon_Vertex()
{
    int p = -1;
    ZPolygon2D* polygon = GetPolygonByVertex(m_pickedVertex, p, true);
    if (!polygon)
        return;
    QList<ZPoint2D>& points = polygon->points;
    const int count = points.size();
    // The first vertex goes with the handle after it. The closing handle then has to lie between
    // the last vertex and the new first one.
    if (p == 0) {
        points.removeAt(0);
        points.removeAt(0);
        if (points.size() >= 2)
            points.last() = midpoint(points.first(), points.at(points.size() - 2));
    } else if (p == count - 2) {
        // The last vertex goes with the closing handle, and the handle before it takes over that
        // role.
        points.removeLast();
        points.removeLast();
        if (points.size() >= 2)
            points.last() = midpoint(points.at(points.size() - 2), points.first());
    } else {
        // Removing index p - 1 twice takes the handle before the vertex and then the vertex
        // itself. With six points and p = 2, entries 1 and 2 go, and old entry 3, now at 1, is
        // centred between entries 0 and 2.
        points.removeAt(p - 1);
        points.removeAt(p - 1);
        if (p - 2 >= 0 && p < points.size())
            points[p - 1] = midpoint(points.at(p - 2), points.at(p));
    }
    // The zoom methods read the stored box, so it must follow every change of shape.
    polygon->UpdateBoundingBox();
    setModifiedFlags();
    emit PolygonChanged();
}

// Works like the polygon version, except that a polyline is open: it starts and ends with a
// vertex, so removing an end leaves no handle to move.
void ZModflowPackage::Remove_Polyline_Vertex()
{
    int v = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(m_pickedVertex, v, true);
    if (!polyline)
        return;
    QList<ZVertex2D>& vertices = polyline->vertices;
    const int count = vertices.size();
    // Each removal takes a vertex and the handle beside it.
    auto removeEntry = [this, &vertices](int index) {
        // Removing the only vertex of a line asks for a second entry that does not exist; this
        // check makes that request harmless.
        if (index < 0 || index >= vertices.size())
            return;
        // Emitted before the removal, since the id is read from the entry that is about to go.
        emit PolylineVertexRemoved(vertices.at(index).vertex_id);
        vertices.removeAt(index);
    };
    if (v == 0) {
        removeEntry(0);
        removeEntry(0);
    } else if (v == count - 1) {
        // The size is read anew for each call, so the second one takes the handle that has become
        // the last entry.
        removeEntry(vertices.size() - 1);
        removeEntry(vertices.size() - 1);
    } else {
        removeEntry(v - 1);
        removeEntry(v - 1);
        if (v - 2 >= 0 && v < vertices.size())
            vertices[v - 1].point = midpoint(vertices.at(v - 2).point, vertices.at(v).point);
    }
    polyline->UpdateBoundingBox();
    setModifiedFlags();
    emit PolylineChanged();
}

// Resets the values of the whole polygon, whichever of its vertices was picked; its outline stays.
void ZModflowPackage::Clear_Polygon_Data()
{
    int local = -1;
    ZPolygon2D* polygon = GetPolygonByVertex(m_pickedVertex, local, true);
    if (!polygon || local >= polygon->points.size())
        return;
    clearValues(polygon->values);
    clearValues(polygon->var);
    clearValues(polygon->conc);
    setModifiedFlags();
    emit PolygonChanged();
}

// Values belong to the vertices of a polyline, so only the picked vertex is reset and its
// neighbours keep theirs.
void ZModflowPackage::Clear_Polyline_VertexData()
{
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(m_pickedVertex, local, true);
    if (!polyline || local >= polyline->vertices.size())
        return;
    ZVertex2D& vertex = polyline->vertices[local];
    clearValues(vertex.values);
    clearValues(vertex.var);
    clearValues(vertex.conc);
    setModifiedFlags();
    emit PolylineChanged();
}

// Selecting is not an edit, so the package is not marked modified. The index is stored unchecked.
void ZModflowPackage::PolygonSelected(int index)
{
    currentPolygon = index;
    emit PolygonChanged();
}

void ZModflowPackage::PolylineSelected(int index)
{
    currentPolyline = index;
    emit PolylineChanged();
}

void ZModflowPackage::ZoomToPolygon(int index)
{
    if (index < 0 || index >= polygons.size())
        return;
    const ZPolygon2D& p = polygons.at(index);
    display().zoomToBox(p.xmin, p.xmax, p.ymin, p.ymax);
}

void ZModflowPackage::ZoomToPolyline(int index)
{
    if (index < 0 || index >= polylines.size())
        return;
    const ZBaseline2D& p = polylines.at(index);
    display().zoomToBox(p.xmin, p.xmax, p.ymin, p.ymax);
}

bool ZModflowPackage::SavePolygonsToFile(const QString& fileName)
{
    return writeShapeFile(fileName, [this](QTextStream& out) { ShapeFiles::writePolygonFile(out, polygons); });
}

bool ZModflowPackage::SavePolylinesToFile(const QString& fileName)
{
    return writeShapeFile(fileName, [this](QTextStream& out) { ShapeFiles::writePolylineFile(out, polylines); });
}

// A failed read returns before the package is marked modified and before listeners are told.
bool ZModflowPackage::LoadPolygonsFromFile(const QString& fileName)
{
    const bool read = readShapeFile(
        fileName, [this](QTextStream& in, QString& message) { return ShapeFiles::readPolygonFile(in, polygons, message); },
        warn);
    if (!read)
        return false;
    setModifiedFlags();
    emit PolygonChanged();
    return true;
}

bool ZModflowPackage::LoadPolylinesFromFile(const QString& fileName)
{
    const bool read = readShapeFile(
        fileName,
        [this](QTextStream& in, QString& message) {
            // The polyline reader also needs the number of values per vertex, which depends on the
            // package.
            return ShapeFiles::readPolylineFile(in, shapeValueCount(), polylines, message);
        },
        [](const QString& message) { UserInteraction::error(message); });
    if (!read)
        return false;
    setModifiedFlags();
    emit PolylineChanged();
    return true;
}

void ZModflowPackage::exportPolygonsToShapefile(const QString& fileName)
{
    // The export takes pointers into the list, so the polygons must not be added to or removed
    // until it returns.
    QList<ZPolygon2D*> list;
    for (ZPolygon2D& polygon : polygons)
        list.append(&polygon);
    // Shapes of projects in geographic coordinates are exported with the World Mercator projection.
    writePolygonsToShapefile(fileName, list, inGeographicProject());
}

void ZModflowPackage::exportPolylinesToShapefile(const QString& fileName)
{
    QList<ZBaseline2D*> list;
    for (ZBaseline2D& polyline : polylines)
        list.append(&polyline);
    writePolylinesToShapefile(fileName, list, inGeographicProject());
}

void ZModflowPackage::showContextMenu()
{
    display().showContextMenu();
}

void ZModflowPackage::showPickContextMenu(const QString& text, int vertex)
{
    // Stored before the menu opens, because the actions chosen from it find their shape through
    // m_pickedVertex.
    m_pickedText = text;
    m_pickedVertex = vertex;
    display().showPickContextMenu(text, vertex);
}
