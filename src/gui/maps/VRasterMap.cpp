#include "gui/maps/VRasterMap.h"

#include "gui/canvas/MapView.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/tree/XItem.h"
#include "core/maps/RasterMapPlacement.h"
#include "core/maps/ZRasterMapData.h"

#include <QPainter>

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkGeometryFilter.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkTexture.h>
#include <vtkTriangleFilter.h>

#include <algorithm>

namespace {

// The marker strip: four 32 × 32 symbols side by side, the third a white disc in a dark ring.
QImage rasterMarkerStrip()
{
    QImage image(128, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 4));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(64 + 3, 3, 26, 26));
    return image;
}

ZPoint2D rasterToView(const MapView* view, const ZPoint2D& p)
{
    return view ? view->mapToView(p) : p;
}

// Texture coordinates of the picture at each control point, by the number of points.
QList<ZPoint2D> rasterTextureCoordinates(int pointCount)
{
    if (pointCount == 4)
        return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (pointCount == 8)
        return {{0, 0}, {0, 0.5}, {0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}};
    return {};
}



// The partner points that keep a "Two vertices" picture an axis-aligned rectangle: the point
// that shares the dragged point's x, and the one that shares its y.
struct RasterRectanglePartners {
    int sameX;
    int sameY;
};
const RasterRectanglePartners kRasterPartners[4] = {{1, 3}, {0, 2}, {3, 1}, {2, 0}};

}  // namespace

VRasterMap::VRasterMap(XItem* item, ZRasterMapData* data) : VObject(item, data, XItem::viewOf(item)), m_raster(data)
{
    m_dotsTexture = createTexture(rasterMarkerStrip());
    if (m_raster && !m_raster->image.isNull()) {
        m_fullTexture = createTexture(m_raster->image);
        m_reducedPicture = RasterMapPlacement::reducedForDragging(m_raster->image);
        m_reducedTexture = createTexture(m_reducedPicture);
    }
}

VRasterMap::~VRasterMap()
{
    VObject::Clear(false);
    for (vtkTexture* texture : {m_dotsTexture, m_fullTexture, m_reducedTexture})
        if (texture)
            texture->Delete();
}

double VRasterMap::depth() const
{
    return double(float(-20.0 * m_raster->getDisplayOrder()));
}

bool VRasterMap::Update(bool render)
{
    for (vtkPropCollection* props : {m_props1, m_props2, m_props3}) {
        RemoveActors(canvasPickMap(), props, viewRenderer(), viewWindow(), false);
        props->RemoveAllItems();
    }
    const bool built = BuildRasterActors(true);
    if (render && viewRenderer()) {
        viewRenderer()->ResetCameraClippingRange();
        VObject::render(viewRenderer(), viewWindow());
    }
    return built;
}

bool VRasterMap::BuildRasterActors(bool fullResolution)
{
    for (vtkPropCollection* props : {m_props1, m_props2, m_props3}) {
        RemoveActors(canvasPickMap(), props, viewRenderer(), viewWindow(), false);
        props->RemoveAllItems();
    }
    if (!m_raster)
        return false;
    const double z = depth();
    if (m_raster->ShowPolygon != 0)
        addOutline(z);
    if (m_raster->ShowVertices != 0)
        addMarkers(z);
    addPicture(z, fullResolution);
    return true;
}

void VRasterMap::addOutline(double z)
{
    const ZComplexPolygon2D& polygon = m_raster->polygons;
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    const QList<int> starts = polygon.partStarts.isEmpty() ? QList<int>{0} : polygon.partStarts;
    for (int part = 0; part < starts.size(); ++part) {
        const int first = starts[part];
        const int end = part + 1 < starts.size() ? starts[part + 1] : polygon.points.size();
        if (end - first < 2)
            continue;
        lines->InsertNextCell(end - first + 1);
        for (int i = first; i <= end; ++i) {
            const ZPoint2D p = rasterToView(m_mapView, polygon.points[i < end ? i : first]);
            lines->InsertCellPoint(points->InsertNextPoint(p.x, p.y, z));
        }
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(lines);
    const QColor& c = m_raster->polygonColor;
    CreateActor(data, canvasPickMap(), m_props1, std::min(100.0, m_raster->m_fOpacity), 3, 0xFFFF, c.red() / 255.0,
                c.green() / 255.0, c.blue() / 255.0, 1, 1, 1, nullptr, false, true);
}

void VRasterMap::addMarkers(double z)
{
    const double d = 10.0 * (m_mapView && m_mapView->canvas() ? m_mapView->canvas()->GetPixelSize(z) : 1.0);
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
    coordinates->SetNumberOfComponents(2);
    const double offsets[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const double texture[4][2] = {{0.5, 1}, {0.75, 1}, {0.75, 0}, {0.5, 0}};
    for (const ZPoint2D& point : m_raster->polygons.points) {
        const ZPoint2D p = rasterToView(m_mapView, point);
        vtkIdType ids[4];
        for (int k = 0; k < 4; ++k) {
            ids[k] = points->InsertNextPoint(p.x + offsets[k][0] * d, p.y + offsets[k][1] * d, z);
            coordinates->InsertNextTuple(texture[k]);
        }
        cells->InsertNextCell(4, ids);
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(cells);
    data->GetPointData()->SetTCoords(coordinates);
    CreateActor(data, canvasPickMap(), m_props1, std::min(100.0, m_raster->m_fOpacity), 0, 0xFFFF, 1, 1, 1, 1, 1, 1,
                m_dotsTexture, true, false);
}

void VRasterMap::addPicture(double z, bool fullResolution)
{
    const QList<ZPoint2D>& controlPoints = m_raster->polygons.points;
    if (controlPoints.size() < 3)
        return;
    const bool knownOption = m_raster->GeoreferenceOptions >= 0 && m_raster->GeoreferenceOptions <= 2;
    const QList<ZPoint2D> uv = knownOption ? rasterTextureCoordinates(controlPoints.size()) : QList<ZPoint2D>();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
    coordinates->SetNumberOfComponents(2);
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    cells->InsertNextCell(controlPoints.size());
    for (int i = 0; i < controlPoints.size(); ++i) {
        const ZPoint2D p = rasterToView(m_mapView, controlPoints[i]);
        cells->InsertCellPoint(points->InsertNextPoint(p.x, p.y, z));
        if (!uv.isEmpty()) {
            const double t[2] = {uv[i].x, uv[i].y};
            coordinates->InsertNextTuple(t);
        }
    }
    auto polygon = vtkSmartPointer<vtkPolyData>::New();
    polygon->SetPoints(points);
    polygon->SetPolys(cells);
    if (!uv.isEmpty())
        polygon->GetPointData()->SetTCoords(coordinates);
    auto geometry = vtkSmartPointer<vtkGeometryFilter>::New();
    geometry->SetInputData(polygon);
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputConnection(geometry->GetOutputPort());
    triangles->ReleaseDataFlagOn();
    triangles->Update();
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->DeepCopy(triangles->GetOutput());
    vtkTexture* texture = fullResolution ? m_fullTexture : m_reducedTexture;
    CreateActor(data, canvasPickMap(), m_props1, std::min(100.0, m_raster->m_fOpacity), 0, 0xFFFF, 1, 1, 1, 1, 1, 1,
                texture, false, false);
}

QString VRasterMap::GetPickedText(vtkProp*, int cellId)
{
    return QString::number(cellId);
}

bool VRasterMap::PickPoint(int index, double* xy, bool moveWhole, int)
{
    QList<ZPoint2D>& points = m_raster->polygons.points;
    if (!xy || index < 0 || index >= points.size())
        return false;
    RemoveActors(canvasPickMap(), m_props1, viewRenderer(), viewWindow(), false);
    m_props1->RemoveAllItems();
    if (moveWhole) {
        const double dx = xy[0] - points[index].x;
        const double dy = xy[1] - points[index].y;
        for (ZPoint2D& p : points)
            p = ZPoint2D(p.x + dx, p.y + dy);
    } else {
        points[index] = ZPoint2D(xy[0], xy[1]);
        if (m_raster->GeoreferenceOptions == ZRasterMapData::TwoVertices && points.size() == 4 && index < 4) {
            points[kRasterPartners[index].sameX].x = xy[0];
            points[kRasterPartners[index].sameY].y = xy[1];
        }
    }
    BuildRasterActors(false);
    AddActors(m_props1, viewRenderer(), viewWindow(), false);
    if (viewRenderer()) {
        viewRenderer()->ResetCameraClippingRange();
        VObject::render(viewRenderer(), viewWindow());
    }
    markProjectChanged();
    m_raster->m_bChanged = true;
    return true;
}
