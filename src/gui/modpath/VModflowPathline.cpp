#include "modpath/VModflowPathline.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/VtkFunctions.h"
#include "common/XCanvas3D.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "modpath/XModflowPathlineItem.h"
#include "modpath/ZModflowPathline.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkIntArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkTexture.h>

#include <algorithm>
#include <cmath>

namespace {

// A white glyph on a transparent square: the actor or the lookup table colours it.
QImage glyphImage(bool diamond)
{
    QImage image(64, 64, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (diamond)
        painter.drawPolygon(QPolygonF({QPointF(32, 0), QPointF(64, 32), QPointF(32, 64), QPointF(0, 32)}));
    else
        painter.drawEllipse(QRectF(0, 0, 64, 64));
    return image;
}

// The distinct colours in order of first appearance, and a lookup table over them.
struct ColourList {
    QList<QColor> colours;
    int indexOf(const QColor& colour)
    {
        int index = colours.indexOf(colour);
        if (index < 0) {
            colours << colour;
            index = colours.size() - 1;
        }
        return index;
    }
    vtkSmartPointer<vtkLookupTable> table() const
    {
        auto lookup = vtkSmartPointer<vtkLookupTable>::New();
        const int n = std::max(1, int(colours.size()));
        lookup->SetNumberOfTableValues(n);
        lookup->SetTableRange(0, n - 1);
        for (int i = 0; i < colours.size(); ++i)
            lookup->SetTableValue(i, colours[i].redF(), colours[i].greenF(), colours[i].blueF(), 1.0);
        lookup->Build();
        return lookup;
    }
};

ZPoint2D drawingPosition(const Particle& p)
{
    return gAppData ? gAppData->mapToView(ZPoint2D(p.global.x, p.global.y)) : ZPoint2D(p.global.x, p.global.y);
}

}  // namespace

VModflowPathline::VModflowPathline(XModflowPathlineItem* item, ZModflowPathline* data)
    : VObject(item, data), m_pathlineData(data)
{
    m_circleTexture = createTexturePointer(glyphImage(false));
    m_diamondTexture = createTexturePointer(glyphImage(true));
}

VModflowPathline::~VModflowPathline() = default;

double VModflowPathline::depth(double base) const
{
    return base - 20.0 * (m_pathlineData ? m_pathlineData->m_Layer : 0);
}

bool VModflowPathline::pickable() const
{
    return m_pathlineData && (m_pathlineData->ShowPopupText || m_pathlineData->HighlightPathline);
}

double VModflowPathline::glyphHalfWidth(int size) const
{
    const double pixel = gAppData && gAppData->canvas ? gAppData->canvas->GetPixelSize(depth(100.0)) : 1.0;
    return std::max(1.0, double(float(std::pow(size, 1.1) * pixel)));
}

bool VModflowPathline::Update(bool)
{
    const bool built = BuildActors();
    if (auto* item = dynamic_cast<XModflowPathlineItem*>(m_pItem))
        item->refreshSettingTable();
    return built;
}

bool VModflowPathline::BuildActors()
{
    if (!m_pathlineData)
        return false;
    if (m_pItem && m_pItem->m_updateFlags[0]) {
        m_pathlineData->updateGlobalCoordinates();
        m_pItem->m_updateFlags[0] = false;
    }
    for (vtkPropCollection* collection : {m_props1, m_props6, m_props2, m_props3})
        collection->RemoveAllItems();
    BuildPathlines();
    BuildParticles();
    BuildEndPoints();
    BuildTimeMarkers();
    return true;
}

void VModflowPathline::BuildPathlines()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.Pathlines.isEmpty())
        return;
    const ZModflowDiscretization* dis = data.model ? data.model->discretization : nullptr;
    const bool byParticle = data.PathlineColorOption == 0;
    ColourList colours;
    if (byParticle) {
        for (const Particle& p : data.Particles)
            colours.indexOf(p.color);
    } else if (dis) {
        for (const auto& layer : dis->layers)
            colours.colours << layer.Color;
    }
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkIntArray> scalars;
    vtkNew<vtkCellArray> lines;
    const double z = depth(0.0);
    const int layers = dis ? dis->layers.size() : 0;
    bool drawn = false;
    for (const Pathline& path : data.Pathlines) {
        lines->InsertNextCell(path.vertices.size());
        for (const Particle& v : path.vertices) {
            const ZPoint2D xy = drawingPosition(v);
            lines->InsertCellPoint(points->InsertNextPoint(xy.x, xy.y, z));
            // A layer outside the grid (a malformed cell number) takes the first layer's colour.
            const int layer = v.cell.layer;
            scalars->InsertNextValue(byParticle ? colours.indexOf(path.vertices.first().color)
                                                : (layer >= 0 && layer < layers ? layer : 0));
        }
        drawn = drawn || !path.vertices.isEmpty();
    }
    if (!drawn)
        return;
    vtkNew<vtkPolyData> polyData;
    polyData->SetPoints(points);
    polyData->SetLines(lines);
    polyData->GetPointData()->SetScalars(scalars);
    CreateScalarActor(polyData, canvasPickMap(), m_props1, colours.table(), data.PathlineOpacity, data.LineWidth,
                      0xffff, 0, 0, gAppData->xScale, gAppData->yScale, gAppData->zScale, nullptr, pickable(), false);
}

vtkSmartPointer<vtkPolyData> VModflowPathline::glyphs(const QList<Particle>& records, int size,
                                                      const std::function<int(const Particle&)>& colourIndex) const
{
    const double h = glyphHalfWidth(size);
    const double z = depth(100.0);
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkFloatArray> texture;
    texture->SetNumberOfComponents(2);
    vtkNew<vtkIntArray> scalars;
    vtkNew<vtkCellArray> quads;
    for (const Particle& p : records) {
        const ZPoint2D c = drawingPosition(p);
        const double corners[4][4] = {{c.x - h, c.y + h, 0, 1}, {c.x + h, c.y + h, 1, 1}, {c.x + h, c.y - h, 1, 0},
                                      {c.x - h, c.y - h, 0, 0}};
        quads->InsertNextCell(4);
        for (const auto& corner : corners) {
            quads->InsertCellPoint(points->InsertNextPoint(corner[0], corner[1], z));
            texture->InsertNextTuple2(corner[2], corner[3]);
            if (colourIndex)
                scalars->InsertNextValue(colourIndex(p));
        }
    }
    if (records.isEmpty())
        return nullptr;
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(points);
    polyData->SetPolys(quads);
    polyData->GetPointData()->SetTCoords(texture);
    if (colourIndex)
        polyData->GetPointData()->SetScalars(scalars);
    return polyData;
}

void VModflowPathline::BuildParticles()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.Particles.isEmpty() || data.ParticleSize == 0 || !data.model || !data.model->discretization)
        return;
    ColourList colours;
    for (const Particle& p : data.Particles)
        colours.indexOf(p.color);
    vtkSmartPointer<vtkPolyData> polyData =
        glyphs(data.Particles.values(), data.ParticleSize, [&](const Particle& p) { return colours.indexOf(p.color); });
    CreateScalarActor(polyData, canvasPickMap(), m_props6, colours.table(), data.ParticleOpacity, 1, 0xffff, 0, 0,
                      gAppData->xScale, gAppData->yScale, gAppData->zScale, m_circleTexture, pickable(), false);
}

void VModflowPathline::BuildEndPoints()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.EndPointSize == 0 || data.EndPoints.isEmpty() || !data.model || !data.model->discretization)
        return;
    CreateColoredActor(glyphs(data.EndPoints.values(), data.EndPointSize, nullptr), canvasPickMap(), m_props3,
                       data.EndPointColor, data.EndPointOpacity, 0, 0xffff, m_diamondTexture, pickable(), false);
}

void VModflowPathline::BuildTimeMarkers()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.TimeMarkerSize == 0 || data.TimeMarks.isEmpty() || !data.model || !data.model->discretization)
        return;
    CreateColoredActor(glyphs(data.TimeMarks.values(), data.TimeMarkerSize, nullptr), canvasPickMap(), m_props2,
                       data.TimeMarkerColor, data.TimeMarkerOpacity, 0, 0xffff, m_circleTexture, pickable(), false);
}
