#include "gui/maps/VShapefile.h"


#include "core/geometry/Douglas_Peucker.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/geometry/PlaneGeometry.h"
#include "gui/canvas/TextLabels.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/maps/ShapeLabelFont.h"
#include "gui/maps/ShapeLayerKinds.h"
#include "gui/maps/ShapeSymbolImages.h"
#include "gui/maps/XShapeItem.h"
#include "gui/shapes/TexturedQuads.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCellPicker.h>
#include <vtkContourTriangulator.h>
#include <vtkFloatArray.h>
#include <vtkIdTypeArray.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkTexture.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {


ShapePoly* polyOf(const ShapeRecord* record)
{
    return record && (isPolylineShapeType(record->shapeType) || isPolygonShapeType(record->shapeType))
               ? static_cast<ShapePoly*>(record->geometry)
               : nullptr;
}

ShapePoint* pointOf(const ShapeRecord* record)
{
    return record && isPointShapeType(record->shapeType) ? static_cast<ShapePoint*>(record->geometry) : nullptr;
}

double attributeNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

ZPoint2D toView(const MapView* view, double x, double y)
{
    return view ? view->mapToView(ZPoint2D(x, y)) : ZPoint2D(x, y);
}

// Part p of a poly record: [start, end) into its points.
void partRange(const ShapePoly& poly, int p, int& start, int& end)
{
    start = poly.parts[p];
    end = p + 1 < poly.numParts ? poly.parts[p + 1] : poly.numPoints;
}

bool boxOutside(const ShapePoly& poly, double xmin, double ymin, double xmax, double ymax)
{
    return poly.Xmin > xmax || poly.Ymin > ymax || xmin > poly.Xmax || ymin > poly.Ymax;
}

// Shoelace area of the closed ring [start, end): negative when it turns clockwise.
double signedRingArea(const ShapePoly& poly, int start, int end)
{
    double area = 0;
    for (int k = start; k + 1 < end; ++k)
        area += poly.points[k].x * poly.points[k + 1].y - poly.points[k + 1].x * poly.points[k].y;
    return area / 2;
}

double boxDiagonal(const ShapePoly& poly) { return std::hypot(poly.Xmax - poly.Xmin, poly.Ymax - poly.Ymin); }

// Indices (from 0) of the points of a run of view points that the simplification keeps.
std::vector<int> simplifiedIndices(const std::vector<ZPoint2D>& points, double tolerance)
{
    const int n = int(points.size());
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = points[size_t(i)].x;
        y[size_t(i)] = points[size_t(i)].y;
    }
    std::vector<int> keep(size_t(n), 0);
    Douglas_Peucker().simplify(x.data(), y.data(), n, keep.data(), tolerance);
    std::vector<int> kept;
    for (int i = 0; i < n; ++i)
        if (keep[size_t(i)])
            kept.push_back(i);
    return kept;
}

std::vector<ZPoint2D> viewPoints(const MapView* view, const ShapePoly& poly, int start, int count)
{
    std::vector<ZPoint2D> points;
    points.reserve(size_t(count));
    for (int i = start; i < start + count; ++i)
        points.push_back(toView(view, poly.points[i].x, poly.points[i].y));
    return points;
}

void insertCell(vtkCellArray* cells, const std::vector<vtkIdType>& ids)
{
    cells->InsertNextCell(vtkIdType(ids.size()), ids.data());
}

double pointDistance(const ZPoint2D& a, const ZPoint2D& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Point at `back` before b on the segment a -> b of length length.
ZPoint2D backFrom(const ZPoint2D& a, const ZPoint2D& b, double back, double length)
{
    return ZPoint2D(b.x - back * (b.x - a.x) / length, b.y - back * (b.y - a.y) / length);
}

double angleDifference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return std::abs(d);
}

void addSquare(vtkPoints* points, vtkFloatArray* tcoords, vtkCellArray* cells, const ZPoint2D& c, double z, double h)
{
    const vtkIdType first = points->InsertNextPoint(c.x - h, c.y + h, z);
    points->InsertNextPoint(c.x + h, c.y + h, z);
    points->InsertNextPoint(c.x + h, c.y - h, z);
    points->InsertNextPoint(c.x - h, c.y - h, z);
    tcoords->InsertNextTuple2(0, 1);
    tcoords->InsertNextTuple2(1, 1);
    tcoords->InsertNextTuple2(1, 0);
    tcoords->InsertNextTuple2(0, 0);
    const vtkIdType ids[4] = {first, first + 1, first + 2, first + 3};
    cells->InsertNextCell(4, ids);
}

vtkSmartPointer<vtkPolyData> newSquareData(vtkPoints* points, vtkFloatArray* tcoords, vtkCellArray* cells)
{
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->GetPointData()->SetTCoords(tcoords);
    data->SetPolys(cells);
    return data;
}

const double kLabelOpacity = 0.95;

}  // namespace

const ShapeLabelFont& VShapefile::labelFont() const
{
    if (!m_labelFont)
        m_labelFont = std::make_unique<ShapeLabelFont>();
    return *m_labelFont;
}

VShapefile::VShapefile(XShapeItem* item, ZShapeData* data) : VShapefile(item, data, XItem::viewOf(item)) {}

VShapefile::VShapefile(XShapeItem* item, ZShapeData* data, MapView* view) : VObject(item, data, view), m_layer(data)
{
    CreateSymbolTextures();
}

VShapefile::~VShapefile()
{
    if (m_geometryMapper)
        m_geometryMapper->Delete();
    m_geometryMapper = nullptr;
}

void VShapefile::CreateSymbolTextures()
{
    for (int i = 0; i < int(m_symbolTextures.size()); ++i)
        m_symbolTextures[size_t(i)] = createTexturePointer(shapeSymbolImage(i));
}

double VShapefile::displayOrder() const { return m_layer->m_Layer + 1000.0; }

double VShapefile::pixelSizeAt(double z) const
{
    return m_mapView && m_mapView->canvas() ? m_mapView->canvas()->GetPixelSize(z) : 1.0;
}

double VShapefile::symbolHalfSize(double pixelSize) const
{
    const int index = std::clamp(m_layer->m_symbolSize, 0, 9);
    return std::max(3.0, double(float(pixelSize * ZShapeData::m_symbolSizes[index])));
}

bool VShapefile::viewExtent(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    if (!m_mapView)
        return false;
    m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0);
    return true;
}

double VShapefile::labelFontFactor(int labelFontSize, double p)
{
    switch (labelFontSize) {
    case 0: return p / 1.6;
    case 1: return p / 1.3;
    case 3: return p * 1.3;
    case 4: return p * 1.6;
    default: return p;
    }
}

float VShapefile::featureClass(int i) const
{
    const ZSymbolData& s = *m_layer->m_symbolData;
    const int fields = m_layer->NumberOfFields;
    switch (s.showType) {
    case 0:
        return s.SingleSymbolPlotFlag ? 0.0f : -1.0f;
    case 1: {
        const int k = s.ValueFieldComboBoxIndex;
        if (k <= 0 || k > fields)
            return -1.0f;
        const QString text = m_layer->GetAttributeText(k - 1, i).simplified();
        const int count = std::min(int(s.numberOfUniqueValues), s.uniqueValues.size());
        for (int u = 0; u < count; ++u)
            if (s.uniqueValues[u].simplified() == text)
                return u < s.uniquePlotFlags.size() && s.uniquePlotFlags[u] ? float(u) : -1.0f;
        return -1.0f;
    }
    case 2: {
        if (s.ValueComboBoxIndex <= 0)
            return -1.0f;
        const int valueField = shapeFieldIndex(*m_layer, s.ValueComboBoxString);
        double v = valueField >= 0 ? attributeNumber(m_layer->GetAttributeText(valueField, i)) : 0.0;
        if (s.NormalizationComboBoxIndex > 0) {
            const int divisorField = shapeFieldIndex(*m_layer, s.NormalizationComboBoxString);
            const double divisor = divisorField >= 0 ? attributeNumber(m_layer->GetAttributeText(divisorField, i)) : 0.0;
            if (divisorField >= 0 && divisor != 0.0)
                v /= divisor;
        }
        const int n = std::min(int(s.numberOfClasses), s.classValues.size());
        for (int j = 0; j + 1 < n; ++j)
            if (attributeNumber(s.classValues[j]) <= v && v <= attributeNumber(s.classValues[j + 1]))
                return j < s.classPlotFlags.size() && s.classPlotFlags[j] ? float(j) : -1.0f;
        return -1.0f;
    }
    default:
        return -1.0f;
    }
}

vtkSmartPointer<vtkLookupTable> VShapefile::createLookupTable() const
{
    const ZSymbolData& s = *m_layer->m_symbolData;
    QVector<QColor> colours;
    if (s.showType == 1)
        colours = s.uniqueColors.mid(0, int(s.numberOfUniqueValues));
    else if (s.showType == 2)
        colours = s.classColors.mid(0, int(s.numberOfClasses));
    else
        colours = {m_layer->ColorFill, m_layer->ColorOutline};
    if (colours.isEmpty())
        colours = {m_layer->ColorFill};
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(colours.size());
    for (int i = 0; i < colours.size(); ++i)
        table->SetTableValue(i, colours[i].red() / 255.0, colours[i].green() / 255.0, colours[i].blue() / 255.0, 1.0);
    table->SetTableRange(0, colours.size() - 1);
    return table;
}

QString VShapefile::labelText(int feature) const
{
    const int field = m_layer->LabelField;
    QString text = m_layer->GetAttributeText(field, feature).simplified();
    if (field >= 0 && field < m_layer->m_fieldDescriptors.size() && !text.isEmpty()) {
        const char type = m_layer->m_fieldDescriptors[field].type;
        if (type == 'F' || type == 'N') {
            const int precision = preferences().displayPrecision;
            text = QString("%1").arg(text.toDouble(), 0, 'g', precision, QChar(' '));
        }
    }
    return text;
}

int VShapefile::takeHighlightedFeature() const
{
    if (!m_mapView || !m_pItem || m_mapView->highlightOwner != static_cast<QObject*>(m_pItem))
        return -1;
    bool ok = false;
    const int index = m_mapView->highlightId.toInt(&ok);
    m_mapView->highlightId.clear();
    return ok ? index : -1;
}

void VShapefile::keepHighlight(int highlighted, int feature) const
{
    if (highlighted >= 0 && highlighted == feature && m_mapView)
        m_mapView->highlightId = QString::number(feature);
}

bool VShapefile::layerHidden(double xmin, double ymin, double xmax, double ymax) const
{
    const ZShapeData& l = *m_layer;
    if (l.m_x1 > xmax || l.m_y1 > ymax || xmin > l.m_x2 || ymin > l.m_y2)
        return true;
    const double viewArea = std::abs(ymax - ymin) * std::abs(xmax - xmin);
    if (!(viewArea > 0))
        return true;
    const double viewDiagonal = std::hypot(xmax - xmin, ymax - ymin);
    return l.m_extentArea / viewArea < 0.001 && viewDiagonal / 1000.0 > m_layerDiagonal;
}

bool VShapefile::Update(bool)
{
    ++m_rebuilds;
    for (vtkPropCollection* props : {m_props1, m_props2, m_props3})
        props->RemoveAllItems();
    if (m_geometryMapper)
        m_geometryMapper->Delete();
    m_geometryMapper = nullptr;
    m_pointCount = m_polylineCount = m_polygonCount = 0;
    m_featureRanges.clear();

    const int type = m_layer->shapeType;
    if (m_layer->m_shapes.isEmpty() || !(isPointShapeType(type) || isPolylineShapeType(type) || isPolygonShapeType(type)))
        return false;
    m_layerDiagonal = std::hypot(m_layer->m_y2 - m_layer->m_y1, m_layer->m_x2 - m_layer->m_x1);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!viewExtent(xmin, ymin, xmax, ymax) || layerHidden(xmin, ymin, xmax, ymax))
        return true;

    bool waitSet = setWaitCursor();
    bool drawn = false;
    if (isPointShapeType(type)) {
        drawn = drawPoints();
        if (drawn)
            labelPoints();
    } else if (isPolylineShapeType(type)) {
        drawn = drawPolylines();
        labelPolylines();
    } else if (isPolygonShapeType(type)) {
        drawn = drawPolygons();
        labelPolygons();
    }
    if (m_mapView)
        removeHighlight(*m_mapView, false);
    restoreWaitCursor(waitSet);
    return drawn;
}

void VShapefile::finishGeometry(vtkPolyData* data, double lineWidth, bool sceneScaled, vtkTexture* texture)
{
    vtkSmartPointer<vtkLookupTable> lookup = createLookupTable();
    double range[2];
    lookup->GetTableRange(range);
    const MapView* view = sceneScaled ? m_mapView : nullptr;
    const double sx = view ? view->xScale : 1.0;
    const double sy = view ? view->yScale : 1.0;
    // Never scaled vertically: the shapes keep the plane of their display order, as the base-map
    // tiles and the other map layers do.
    m_geometryMapper = CreateScalarActor(data, canvasPickMap(), m_props1, lookup, m_layer->m_fOpacity, lineWidth,
                                         0xFFFF, range[0], range[1], sx, sy, 1.0, texture, m_layer->m_bPickable, true);
}

bool VShapefile::drawPoints()
{
    const QList<ShapeRecord*>& shapes = m_layer->m_shapes;
    if (shapes.isEmpty())
        return false;
    const double z = -20.0 * displayOrder();
    const double p = pixelSizeAt(z);
    double h = symbolHalfSize(p);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    viewExtent(xmin, ymin, xmax, ymax);

    std::vector<float> classes(size_t(shapes.size()), -1.0f);
    int drawnCount = 0;
    for (int i = 0; i < shapes.size(); ++i) {
        ShapePoint* point = pointOf(shapes[i]);
        if (!point)
            continue;
        classes[size_t(i)] = featureClass(i);
        point->outsideView = point->x > xmax || point->y > ymax || point->x < xmin || point->y < ymin;
        point->drawn = !point->outsideView && classes[size_t(i)] >= 0;
        drawnCount += point->drawn ? 1 : 0;
    }
    if (drawnCount == 0 && pointOf(shapes[0])) {
        // The actor is never empty: the first point, half a pixel wide.
        pointOf(shapes[0])->drawn = true;
        h = p * 0.5;
    }

    const int highlighted = takeHighlightedFeature();
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkFloatArray> tcoords;
    tcoords->SetNumberOfComponents(2);
    vtkNew<vtkFloatArray> scalars;
    vtkNew<vtkCellArray> cells;
    for (int i = 0; i < shapes.size(); ++i) {
        keepHighlight(highlighted, i);
        ShapePoint* point = pointOf(shapes[i]);
        if (!point || !point->drawn)
            continue;
        const int first = int(points->GetNumberOfPoints());
        addSquare(points, tcoords, cells, toView(m_mapView, point->x, point->y), z, h);
        for (int k = 0; k < 4; ++k)
            scalars->InsertNextValue(classes[size_t(i)]);
        m_featureRanges.push_back({first, first + 3, i});
        ++m_pointCount;
    }
    if (m_pointCount == 0)
        return false;
    vtkSmartPointer<vtkPolyData> data = newSquareData(points, tcoords, cells);
    data->GetPointData()->SetScalars(scalars);
    const int symbol = std::clamp(m_layer->m_symbolNumber, 0, int(m_symbolTextures.size()) - 1);
    finishGeometry(data, 0, false, m_symbolTextures[size_t(symbol)]);
    return true;
}

bool VShapefile::collectPolyPoints(vtkPoints* points, vtkFloatArray* scalars, std::vector<float>& classes)
{
    const QList<ShapeRecord*>& shapes = m_layer->m_shapes;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    viewExtent(xmin, ymin, xmax, ymax);
    classes.assign(size_t(shapes.size()), -1.0f);
    vtkIdType total = 0;
    for (int i = 0; i < shapes.size(); ++i) {
        ShapePoly* poly = polyOf(shapes[i]);
        if (!poly)
            continue;
        poly->outsideView = boxOutside(*poly, xmin, ymin, xmax, ymax);
        poly->drawn = i == 0 || !poly->outsideView;
        if (!poly->drawn)
            continue;
        classes[size_t(i)] = featureClass(i);
        if (classes[size_t(i)] >= 0)
            total += poly->numPoints;
    }
    // Written in place: a layer may hold millions of points.
    points->SetNumberOfPoints(total);
    scalars->SetNumberOfValues(total);
    double* xyz = static_cast<double*>(points->GetVoidPointer(0));
    float* values = scalars->GetPointer(0);
    const double z = -20.0 * displayOrder();
    const bool rotated = m_mapView && m_mapView->rotation().isTurned();
    for (int i = 0; i < shapes.size(); ++i) {
        const float c = classes[size_t(i)];
        const ShapePoly* poly = c >= 0 ? polyOf(shapes[i]) : nullptr;
        if (!poly)
            continue;
        for (int k = 0; k < poly->numPoints; ++k) {
            const ZPoint2D v = rotated ? toView(m_mapView, poly->points[k].x, poly->points[k].y)
                                       : ZPoint2D(poly->points[k].x, poly->points[k].y);
            *xyz++ = v.x;
            *xyz++ = v.y;
            *xyz++ = z;
            *values++ = c;
        }
    }
    return total > 0;
}

bool VShapefile::drawPolylines()
{
    const QList<ShapeRecord*>& shapes = m_layer->m_shapes;
    if (shapes.isEmpty())
        return false;
    const double p = pixelSizeAt(-20.0 * displayOrder());
    const int highlighted = takeHighlightedFeature();
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkFloatArray> scalars;
    std::vector<float> classes;
    if (!collectPolyPoints(points, scalars, classes)) {
        for (int i = 0; i < shapes.size(); ++i)
            if (polyOf(shapes[i]) && polyOf(shapes[i])->drawn)
                keepHighlight(highlighted, i);
        return false;
    }
    vtkNew<vtkIdTypeArray> offsets;
    vtkNew<vtkIdTypeArray> connectivity;
    offsets->InsertNextValue(0);
    int base = 0;
    for (int i = 0; i < shapes.size(); ++i) {
        const ShapePoly* poly = polyOf(shapes[i]);
        if (!poly || !poly->drawn)
            continue;
        keepHighlight(highlighted, i);
        if (classes[size_t(i)] < 0)
            continue;
        for (int part = 0; part < poly->numParts; ++part) {
            int start = 0, end = 0;
            partRange(*poly, part, start, end);
            const int n = end - start;
            if (n <= 0)
                continue;
            if (n > 100 && 2 * p > 0) {
                for (int k : simplifiedIndices(viewPoints(m_mapView, *poly, start, n), 2 * p))
                    connectivity->InsertNextValue(base + start + k);
            } else {
                for (int k = start; k < end; ++k)
                    connectivity->InsertNextValue(base + k);
            }
            offsets->InsertNextValue(connectivity->GetNumberOfValues());
        }
        m_featureRanges.push_back({base, base + poly->numPoints - 1, i});
        base += poly->numPoints;
        ++m_polylineCount;
    }
    vtkNew<vtkCellArray> lines;
    lines->SetData(offsets, connectivity);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(lines);
    data->GetPointData()->SetScalars(scalars);
    finishGeometry(data, m_layer->m_LineWidth, true, nullptr);
    return true;
}

void VShapefile::addPolygonCells(const ShapeRecord& record, int base, double p, vtkPoints* points,
                                 vtkCellArray* lines, vtkCellArray* polys)
{
    const ShapePoly& poly = *static_cast<const ShapePoly*>(record.geometry);
    // Each ring closed on its own first point, so that the triangulation sees closed loops.
    vtkNew<vtkCellArray> loops;
    double largestArea = 0;
    for (int part = 0; part < poly.numParts; ++part) {
        int start = 0, end = 0;
        partRange(poly, part, start, end);
        if (end - start < 3)
            continue;
        const int n = end - start - 1;
        const double area = signedRingArea(poly, start, end);
        if (std::abs(area) > std::abs(largestArea))
            largestArea = area;
        std::vector<vtkIdType> ring;
        if (n > 200 && p > 0) {
            for (int k : simplifiedIndices(viewPoints(m_mapView, poly, start, n), p))
                ring.push_back(base + start + k);
            if (ring.size() <= 2)
                continue;
            std::vector<vtkIdType> outline = ring;
            outline.push_back(base + end - 1);
            insertCell(lines, outline);
        } else {
            for (int k = start; k < end; ++k)
                ring.push_back(base + k);
            insertCell(lines, ring);
            ring.pop_back();
        }
        ring.push_back(ring.front());
        insertCell(loops, ring);
    }
    if (!m_layer->m_fillPolygon || loops->GetNumberOfCells() == 0)
        return;
    // Outer rings are triangulated together with the holes they hold, which stay open. The
    // triangulator takes rings that turn counter-clockwise about its normal as outer rings: the
    // normal follows the turn of the largest ring (clockwise in a well-formed file).
    vtkNew<vtkPolyData> contours;
    contours->SetPoints(points);
    contours->SetLines(loops);
    const double normal[3] = {0, 0, largestArea < 0 ? -1.0 : 1.0};
    vtkContourTriangulator::TriangulateContours(contours, 0, loops->GetNumberOfCells(), polys, normal);
}

bool VShapefile::drawPolygons()
{
    const QList<ShapeRecord*>& shapes = m_layer->m_shapes;
    if (shapes.isEmpty())
        return false;
    const double p = pixelSizeAt(-20.0 * displayOrder());
    const int highlighted = takeHighlightedFeature();
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkFloatArray> scalars;
    std::vector<float> classes;
    if (!collectPolyPoints(points, scalars, classes))
        return false;
    vtkNew<vtkCellArray> lines;
    vtkNew<vtkCellArray> polys;
    int base = 0;
    for (int i = 0; i < shapes.size(); ++i) {
        const ShapePoly* poly = polyOf(shapes[i]);
        if (!poly || !poly->drawn || classes[size_t(i)] < 0)
            continue;
        keepHighlight(highlighted, i);
        addPolygonCells(*shapes[i], base, p, points, lines, polys);
        m_featureRanges.push_back({base, base + poly->numPoints - 1, i});
        base += poly->numPoints;
        ++m_polygonCount;
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(lines);
    data->SetPolys(polys);
    data->GetPointData()->SetScalars(scalars);
    finishGeometry(data, m_layer->m_LineWidth, false, nullptr);
    return true;
}

bool VShapefile::labelsWanted(double pixelSize, double threshold) const
{
    const ZShapeData& l = *m_layer;
    if (l.m_shapes.isEmpty() || !l.ShowLabel || l.NumberOfFields < 1)
        return false;
    if (l.labelingStyle == 2)
        return true;
    return l.labelingStyle == 1 && pixelSize <= threshold;
}

void VShapefile::labelPoints()
{
    const double z = -20.0 * (displayOrder() - 4);
    const double p = pixelSizeAt(z);
    if (!labelsWanted(p, 20))
        return;
    QStringList texts;
    QList<ZPoint3D> anchors;
    for (int i = 0; i < m_layer->m_shapes.size(); ++i) {
        const ShapePoint* point = pointOf(m_layer->m_shapes[i]);
        if (!point || !point->drawn)
            continue;
        const QString text = labelText(i);
        if (text.isEmpty())
            continue;
        const ZPoint2D v = toView(m_mapView, point->x, point->y);
        texts << text;
        anchors << ZPoint3D(v.x + 2 * p, v.y, z);
    }
    const QColor& c = m_layer->labelColor;
    const double colour[3] = {c.redF(), c.greenF(), c.blueF()};
    const ShapeLabelFont& font = labelFont();
    addBitmapTextLabels(m_props3, texts, anchors, labelFontFactor(m_layer->labelFontSize, p), font.font(),
                        font.texture(), colour, kLabelOpacity);
}

void VShapefile::labelPolygons()
{
    const double z = -20.0 * (displayOrder() - 2);
    const double p = pixelSizeAt(z);
    if (!labelsWanted(p, 40))
        return;
    const double f = labelFontFactor(m_layer->labelFontSize, p);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    viewExtent(xmin, ymin, xmax, ymax);
    const ShapeLabelFont& font = labelFont();
    QStringList texts;
    QList<ZPoint3D> anchors;
    for (int i = 0; i < m_layer->m_shapes.size(); ++i) {
        ShapePoly* poly = polyOf(m_layer->m_shapes[i]);
        if (!poly || poly->numPoints == 0 || featureClass(i) < 0)
            continue;
        poly->outsideView = boxOutside(*poly, xmin, ymin, xmax, ymax);
        poly->labelScale = boxDiagonal(*poly) / f;
        poly->drawn = !poly->outsideView && poly->labelScale > 40;
        if (!poly->drawn)
            continue;
        const QString text = labelText(i);
        if (text.isEmpty())
            continue;
        // The centroid of the first outer (clockwise) ring, or of the last ring when none is.
        double cx = (poly->Xmin + poly->Xmax) / 2, cy = (poly->Ymin + poly->Ymax) / 2;
        for (int part = 0; part < poly->numParts; ++part) {
            int start = 0, end = 0;
            partRange(*poly, part, start, end);
            double a = 0, sx = 0, sy = 0;
            for (int k = start; k + 1 < end; ++k) {
                const ShapeXY& v0 = poly->points[k];
                const ShapeXY& v1 = poly->points[k + 1];
                const double cross = v0.x * v1.y - v1.x * v0.y;
                a += cross / 2;
                sx += (v0.x + v1.x) * cross;
                sy += (v0.y + v1.y) * cross;
            }
            if (a == 0)
                continue;
            cx = sx / (6 * a);
            cy = sy / (6 * a);
            if (a < 0)
                break;
        }
        const ZPoint2D c = toView(m_mapView, cx, cy);
        const double w = font.font().getTextWidth(text);
        texts << text;
        anchors << ZPoint3D(c.x - w * f / 2, c.y + 9 * f, z);
    }
    const QColor& lc = m_layer->labelColor;
    const double colour[3] = {lc.redF(), lc.greenF(), lc.blueF()};
    addBitmapTextLabels(m_props3, texts, anchors, f, font.font(), font.texture(), colour, kLabelOpacity);
}

namespace {

// Walks on from segment k - 1 -> k, walked distance d, until the label of length width that
// starts at distance t (point c) ends; false when the part ends first or the line bends by
// 10 degrees or more under the label. end and k then name its end point and segment end vertex.
bool fitLineLabel(const std::vector<ZPoint2D>& v, double d, double width, double t, const ZPoint2D& c, int& k,
                  ZPoint2D& end)
{
    const double length = pointDistance(v[size_t(k - 1)], v[size_t(k)]);
    if (d > t + width) {
        end = backFrom(v[size_t(k - 1)], v[size_t(k)], d - t - width, length);
        return true;
    }
    int m = k;
    double walked = d;
    double segment = 0;
    do {
        if (++m >= int(v.size()))
            return false;
        segment = pointDistance(v[size_t(m - 1)], v[size_t(m)]);
        walked += segment;
    } while (!(walked > t + width));
    end = backFrom(v[size_t(m - 1)], v[size_t(m)], walked - t - width, segment);
    const double start = directionAngle(v[size_t(k - 1)].x, v[size_t(k - 1)].y, v[size_t(k)].x, v[size_t(k)].y);
    if (angleDifference(start, directionAngle(c.x, c.y, end.x, end.y)) >= 10.0)
        return false;
    k = m;
    return true;
}

}  // namespace

void VShapefile::labelPolylinePart(const ShapePoly& poly, int part, double spacing, double f, double z,
                                   const QString& text, QStringList& texts, QList<ZPoint4D>& anchors) const
{
    int start = 0, end = 0;
    partRange(poly, part, start, end);
    const std::vector<ZPoint2D> v = viewPoints(m_mapView, poly, start, end - start);
    const double width = labelFont().font().getTextWidth(text) * f;
    if (!(0.3 * boxDiagonal(poly) > width || m_layer->labelingStyle == 2))
        return;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    viewExtent(xmin, ymin, xmax, ymax);
    double t = spacing / 10, d = 0;
    for (int k = 1; k < int(v.size());) {
        const double length = pointDistance(v[size_t(k - 1)], v[size_t(k)]);
        d += length;
        if (t > d || length == 0) {
            ++k;
            continue;
        }
        const ZPoint2D c = backFrom(v[size_t(k - 1)], v[size_t(k)], d - t, length);
        const ZPoint2D m = m_mapView ? m_mapView->viewToMap(c) : c;
        const bool outside = m.x > xmax || m.y > ymax || m.x < xmin || m.y < ymin;
        int j = k;
        ZPoint2D e;
        if (outside || !fitLineLabel(v, d, width, t, c, j, e)) {
            t += pointDistance(v[size_t(k)], c);
            ++k;
            continue;
        }
        double angle = directionAngle(c.x, c.y, e.x, e.y);
        ZPoint4D anchor;
        anchor.x = c.x;
        anchor.y = c.y;
        if (angle > 90 || angle < -90) {
            // Never upside down: the text runs back from the far end.
            anchor.x = e.x;
            anchor.y = e.y;
            angle += 180;
        }
        anchor.z = z;
        anchor.w = angle;
        texts << text;
        anchors << anchor;
        d = -pointDistance(v[size_t(j - 1)], e);
        t = spacing;
        k = j;
    }
}

void VShapefile::labelPolylines()
{
    const double z = -20.0 * (displayOrder() - 2);
    const double p = pixelSizeAt(z);
    if (!labelsWanted(p, 20))
        return;
    const double f = labelFontFactor(m_layer->labelFontSize, p);
    const double spacings[4] = {150, 250, 400, 600};
    const int distanceIndex = m_layer->polylineLabelDistance;
    const double spacing = distanceIndex >= 0 && distanceIndex < 4 ? spacings[distanceIndex] * f : 0.0;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    viewExtent(xmin, ymin, xmax, ymax);
    QStringList texts;
    QList<ZPoint4D> anchors;
    for (int i = 0; i < m_layer->m_shapes.size(); ++i) {
        ShapePoly* poly = polyOf(m_layer->m_shapes[i]);
        if (!poly || poly->numPoints == 0 || featureClass(i) < 0)
            continue;
        poly->outsideView = boxOutside(*poly, xmin, ymin, xmax, ymax);
        poly->labelScale = boxDiagonal(*poly) / f;
        if (poly->outsideView || !(poly->labelScale > 40))
            continue;
        const QString text = labelText(i);
        if (text.isEmpty())
            continue;
        const int before = texts.size();
        for (int part = 0; part < poly->numParts; ++part)
            labelPolylinePart(*poly, part, spacing, f, z, text, texts, anchors);
        poly->drawn = texts.size() > before;
    }
    const QColor& c = m_layer->labelColor;
    const double colour[3] = {c.redF(), c.greenF(), c.blueF()};
    const ShapeLabelFont& font = labelFont();
    addRotatedBitmapTextLabels(m_props3, texts, anchors, f, font.font(), font.texture(), colour, kLabelOpacity);
}

QString VShapefile::GetPickedText(vtkProp*, int cellId)
{
    if (!m_geometryMapper || m_featureRanges.empty())
        return QString();
    // The tree item's pick passes no cell: it is the canvas picker's last one.
    if (cellId < 0 && m_mapView && m_mapView->canvas())
        cellId = int(m_mapView->canvas()->m_picker->GetCellId());
    vtkPolyData* data = m_geometryMapper->GetInput();
    if (!data || cellId < 0 || cellId >= data->GetNumberOfCells())
        return QString();
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    data->GetCellPoints(cellId, count, ids);
    if (count < 1)
        return QString();
    const int q = int(ids[0]);
    auto it = std::upper_bound(m_featureRanges.begin(), m_featureRanges.end(), q,
                               [](int id, const FeatureRange& range) { return id < range.first; });
    if (it == m_featureRanges.begin())
        return QString();
    --it;
    return q <= it->last ? QString::number(it->feature) : QString();
}

bool VShapefile::GetPopupText(int, const QString& featureIndex)
{
    XCanvas3D* canvas = m_mapView ? m_mapView->canvas() : nullptr;
    if (!canvas)
        return false;
    removePropsFromRenderer(canvas->mapView(), canvas->m_mainAuxProps, canvas->m_renderer, false);
    canvas->m_mainAuxProps->RemoveAllItems();
    bool ok = false;
    const int index = featureIndex.toInt(&ok);
    if (m_layer->labelingStyle == 3 || !ok || index < 0 || index >= m_layer->m_shapes.size() || !m_layer->ShowLabel)
        return false;
    const QString text = labelText(index);
    if (text.isEmpty())
        return false;
    const double z = -20.0 * (displayOrder() - 2);
    const double f = std::max(0.5, pixelSizeAt(z)) * labelFontFactor(m_layer->labelFontSize, 1.0);
    const ZPoint2D mouse = m_mapView->mapToView(m_mapView->lastMouseMapPosition);
    const double yellow[3] = {1, 1, 0};
    const ShapeLabelFont& font = labelFont();
    addBitmapText(canvas->m_mainAuxProps, text, ZPoint3D(mouse.x + 6 * f, mouse.y + 15 * f, z), f, font.font(),
                  font.texture(), yellow, kLabelOpacity);
    addPropsToRenderer(canvas->mapView(), canvas->m_mainAuxProps, canvas->m_renderer, false);
    canvas->m_renderer->ResetCameraClippingRange();
    if (m_mapView->renderWindow())
        m_mapView->renderWindow()->Render();
    return true;
}

namespace {

void storeHighlight(MapView& view, vtkActor*& slot, vtkPolyData* data, double lineWidth, double grey, vtkTexture* texture,
                    bool render)
{
    if (slot) {
        if (view.mainRenderer())
            view.mainRenderer()->RemoveViewProp(slot);
        slot->Delete();
    }
    slot = createActor(data, 70, lineWidth, 0xFFFF, false, grey, grey, grey, 1, 1, 1, texture);
    if (slot && view.mainRenderer()) {
        view.mainRenderer()->AddActor(slot);
        if (render && view.renderWindow())
            view.renderWindow()->Render();
    }
}

}  // namespace

void VShapefile::Highlight(const QString& featureIndex, bool render)
{
    bool ok = false;
    const int index = featureIndex.toInt(&ok);
    if (!m_mapView || !m_layer->m_bPickable || !ok || index < 0 || index >= m_layer->m_shapes.size())
        return;
    const QString value = m_layer->GetAttributeText(m_layer->m_identifyField, index).simplified();
    const double z = -20.0 * displayOrder() + 1000;
    if (isPointShapeType(m_layer->shapeType))
        highlightPoints(index, value, z, pixelSizeAt(z));
    else
        highlightPolys(index, value, z);
    if (render && m_mapView->renderWindow())
        m_mapView->renderWindow()->Render();
}

void VShapefile::highlightPoints(int feature, const QString& value, double z, double p)
{
    const double h = symbolHalfSize(p);
    const int symbol = std::clamp(m_layer->m_symbolNumber, 0, int(m_symbolTextures.size()) - 1);
    vtkTexture* texture = m_symbolTextures[size_t(symbol)];
    vtkNew<vtkPoints> samePoints;
    vtkNew<vtkFloatArray> sameTcoords;
    sameTcoords->SetNumberOfComponents(2);
    vtkNew<vtkCellArray> sameCells;
    for (int i = 0; i < m_layer->m_shapes.size(); ++i) {
        const ShapePoint* point = pointOf(m_layer->m_shapes[i]);
        if (point && featureClass(i) >= 0 && m_layer->GetAttributeText(m_layer->m_identifyField, i).simplified() == value)
            addSquare(samePoints, sameTcoords, sameCells, toView(m_mapView, point->x, point->y), z, h + 3 * p);
    }
    storeHighlight(*m_mapView, m_mapView->highlightActor1, newSquareData(samePoints, sameTcoords, sameCells), 1, 0.6, texture, false);

    vtkNew<vtkPoints> pickedPoints;
    vtkNew<vtkFloatArray> pickedTcoords;
    pickedTcoords->SetNumberOfComponents(2);
    vtkNew<vtkCellArray> pickedCells;
    if (const ShapePoint* point = pointOf(m_layer->m_shapes[feature]))
        addSquare(pickedPoints, pickedTcoords, pickedCells, toView(m_mapView, point->x, point->y), z, h + 4 * p);
    storeHighlight(*m_mapView, m_mapView->highlightActor2, newSquareData(pickedPoints, pickedTcoords, pickedCells), 1, 1.0, texture,
                   false);
}

namespace {

void appendPolyOutline(const MapView* view, const ShapePoly& poly, double z, vtkPoints* points, vtkCellArray* lines)
{
    for (int part = 0; part < poly.numParts; ++part) {
        int start = 0, end = 0;
        partRange(poly, part, start, end);
        std::vector<vtkIdType> ids;
        for (int k = start; k < end; ++k) {
            const ZPoint2D v = toView(view, poly.points[k].x, poly.points[k].y);
            ids.push_back(points->InsertNextPoint(v.x, v.y, z));
        }
        if (!ids.empty())
            insertCell(lines, ids);
    }
}

vtkSmartPointer<vtkPolyData> lineData(vtkPoints* points, vtkCellArray* lines)
{
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(lines);
    return data;
}

}  // namespace

void VShapefile::highlightPolys(int feature, const QString& value, double z)
{
    const double width = m_layer->m_LineWidth + 1;
    vtkNew<vtkPoints> samePoints;
    vtkNew<vtkCellArray> sameLines;
    for (int i = 0; i < m_layer->m_shapes.size(); ++i) {
        const ShapePoly* poly = polyOf(m_layer->m_shapes[i]);
        if (poly && poly->numPoints > 0 &&
            m_layer->GetAttributeText(m_layer->m_identifyField, i).simplified() == value)
            appendPolyOutline(m_mapView, *poly, z, samePoints, sameLines);
    }
    storeHighlight(*m_mapView, m_mapView->highlightActor1, lineData(samePoints, sameLines), width, 0.6, nullptr, false);
    vtkNew<vtkPoints> pickedPoints;
    vtkNew<vtkCellArray> pickedLines;
    if (const ShapePoly* poly = polyOf(m_layer->m_shapes[feature]))
        appendPolyOutline(m_mapView, *poly, z, pickedPoints, pickedLines);
    storeHighlight(*m_mapView, m_mapView->highlightActor2, lineData(pickedPoints, pickedLines), width, 1.0, nullptr, false);
}
