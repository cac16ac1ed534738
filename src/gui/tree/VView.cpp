/*
 * Draws a saved view's outline on the map and lets its points be moved or added. Create turns the
 * outline in ZViewData into VTK actors, gathered in m_props1: one actor for the closed lines and,
 * when vertices are shown, one for the markers. The editing methods change the data first and then
 * go through redrawOutline, which builds the actors anew, so the actors are never edited in place.
 * Markers are sized from the current zoom each time they are built.
 */
#include "gui/tree/VView.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XViewItem.h"
#include "core/tree/ZViewData.h"

#include <QImage>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkImageData.h>
#include <vtkInteractorObserver.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTexture.h>

namespace {

// World length of one screen pixel on the drawing plane.
double worldPerPixel(const MapView* view)
{
    // Takes the depth of the drawing plane on screen, then maps pixels 0 and 1 of the bottom row
    // back to world at that depth. If they land at x = 100 and x = 102.5, a pixel is 2.5 long.
    // Without a view or renderer, or with a zero distance, 1 is returned so that markers keep a
    // size.
    if (!view || !view->mainRenderer())
        return 1;
    double a[4], b[4];
    vtkRenderer* renderer = view->mainRenderer();
    renderer->SetWorldPoint(0, 0, VView::kPlaneZ, 1);
    renderer->WorldToDisplay();
    const double* display = renderer->GetDisplayPoint();
    const double depth = display[2];
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, 0, 0, depth, a);
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, 1, 0, depth, b);
    const double d = std::abs(b[0] - a[0]);
    return d > 0 ? d : 1;
}

// Returns a texture the caller must Delete, or null when the picture cannot be loaded.
vtkTexture* makeDotsTexture()
{
    QImage image(":/images/dots.png");
    if (image.isNull())
        return nullptr;
    // QImage stores the top row first and VTK the bottom row, hence the flip. Four bytes per pixel
    // leave no padding at the row ends, so the whole buffer can be copied at once: 64 x 16 pixels
    // are 4096 bytes on both sides.
    image = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    auto data = vtkSmartPointer<vtkImageData>::New();
    data->SetDimensions(image.width(), image.height(), 1);
    data->AllocateScalars(VTK_UNSIGNED_CHAR, 4);
    std::copy(image.constBits(), image.constBits() + image.sizeInBytes(),
              static_cast<unsigned char*>(data->GetScalarPointer()));
    vtkTexture* texture = vtkTexture::New();
    texture->SetInputData(data);
    texture->InterpolateOn();
    return texture;
}

// The caller owns the reference returned and must Delete it once a collection holds its own.
// Opacity is a percentage capped at full: 40 gives 0.4 and 250 gives 1.
vtkActor* makeActor(vtkPolyData* polyData, double opacityPercent, const QColor& color, bool pickable)
{
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputData(polyData);
    mapper->ScalarVisibilityOff();
    vtkActor* actor = vtkActor::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetOpacity(std::min(1.0, opacityPercent / 100.0));
    actor->GetProperty()->SetColor(color.redF(), color.greenF(), color.blueF());
    actor->SetPickable(pickable);
    return actor;
}

}  // namespace

VView::VView(XViewItem* item, ZViewData* data) : VObject(item, data, XItem::viewOf(item)), m_pViewData(data), m_pTexture(makeDotsTexture())
{
}

VView::~VView()
{
    if (m_pTexture)
        m_pTexture->Delete();
}

bool VView::Create()
{
    // Without this a rebuild would add its actors to those of the previous one.
    for (vtkPropCollection* props : {m_props1, m_props2, m_props3})
        props->RemoveAllItems();
    const ZComplexPolygon2D& outline = m_pViewData->outline;

    auto points = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    for (int k = 0; k < outline.partStarts.size(); ++k) {
        const int start = outline.partStarts[k];
        const int count = m_pViewData->partPointCount(k);
        // One id more than the part has points, because the last repeats the first to close the
        // ring. With a second part of 3 points after one of 4, 7 points exist and the closing id
        // is 7 - 3 = 4.
        lines->InsertNextCell(count + 1);
        for (int j = 0; j < count; ++j)
            lines->InsertCellPoint(points->InsertNextPoint(outline.points[start + j].x, outline.points[start + j].y, kPlaneZ));
        lines->InsertCellPoint(points->GetNumberOfPoints() - count);
    }
    auto outlineData = vtkSmartPointer<vtkPolyData>::New();
    outlineData->SetPoints(points);
    outlineData->SetLines(lines);
    vtkActor* line = makeActor(outlineData, m_pViewData->m_fOpacity, m_pViewData->color, false);
    line->GetProperty()->SetLineWidth(3);
    line->GetProperty()->SetRepresentationToWireframe();
    m_props1->AddItem(line);
    line->Delete();

    if (m_pViewData->showVertices) {
        // Half the side of a marker, in world units: at 2.5 per pixel it is 25, so the square is
        // 50 wide, or 20 pixels at the zoom of this build.
        const double g = 10 * worldPerPixel(m_mapView);
        auto markerPoints = vtkSmartPointer<vtkPoints>::New();
        auto quads = vtkSmartPointer<vtkCellArray>::New();
        auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
        coordinates->SetNumberOfComponents(2);
        for (int i = 0; i < outline.points.size(); ++i) {
            const ZPoint2D& p = outline.points[i];
            // Picks a quarter-wide strip of the texture: even indexes use 0.5 to 0.75, odd ones
            // 0.25 to 0.5. The corners below run from top left clockwise, and the texture
            // coordinates must follow the same order.
            const float u0 = i % 2 == 0 ? 0.5f : 0.25f, u1 = i % 2 == 0 ? 0.75f : 0.5f;
            const vtkIdType first = markerPoints->InsertNextPoint(p.x - g, p.y + g, kPlaneZ);
            markerPoints->InsertNextPoint(p.x + g, p.y + g, kPlaneZ);
            markerPoints->InsertNextPoint(p.x + g, p.y - g, kPlaneZ);
            markerPoints->InsertNextPoint(p.x - g, p.y - g, kPlaneZ);
            coordinates->InsertNextTuple2(u0, 1);
            coordinates->InsertNextTuple2(u1, 1);
            coordinates->InsertNextTuple2(u1, 0);
            coordinates->InsertNextTuple2(u0, 0);
            const vtkIdType ids[4] = {first, first + 1, first + 2, first + 3};
            // One quad per outline point, in order, so a marker's cell id is the index of its
            // point. Skipping a point here would break that match.
            quads->InsertNextCell(4, ids);
        }
        auto markerData = vtkSmartPointer<vtkPolyData>::New();
        markerData->SetPoints(markerPoints);
        markerData->SetPolys(quads);
        markerData->GetPointData()->SetTCoords(coordinates);
        // White leaves the texture's own colours untinted.
        vtkActor* markers = makeActor(markerData, m_pViewData->m_fOpacity, Qt::white, true);
        if (m_pTexture)
            markers->SetTexture(m_pTexture);
        markers->GetProperty()->SetRepresentationToSurface();
        m_props1->AddItem(markers);
        markers->Delete();
    }
    return true;
}

bool VView::Update(bool render)
{
    if (!Create())
        return false;
    if (render && m_mapView && m_mapView->mainRenderer() && m_mapView->renderWindow()) {
        m_mapView->mainRenderer()->ResetCameraClippingRange();
        m_mapView->renderWindow()->Render();
    }
    return true;
}

// The outline actor is not pickable, so the id comes from the markers and is the index of the
// outline point.
QString VView::GetPickedText(vtkProp*, int cellId)
{
    return QString::number(cellId);
}

void VView::redrawOutline(bool changed)
{
    if (changed) {
        markProjectChanged();
        m_pViewData->m_bChanged = true;
    }
    // Hide comes before Create, which empties the collections still holding the old actors.
    Hide(false);
    Create();
    AddToMainRenderer(true);
}

// With whole set, the part containing point i is shifted so that i lands on position, and other
// parts stay; otherwise only the request for point i goes to the data. An index outside the
// outline is refused in the whole case without a redraw.
bool VView::MoveVertex(int i, const double* position, bool whole)
{
    if (whole) {
        const int k = std::max(0, m_pViewData->partOfPoint(i));
        if (i < 0 || i >= m_pViewData->outline.points.size() || k >= m_pViewData->outline.partStarts.size())
            return false;
        // The shift is taken before the loop, which moves point i as well. From (10, 20) to (13,
        // 18) it is (3, -2) for each point of the part.
        const double dx = position[0] - m_pViewData->outline.points[i].x;
        const double dy = position[1] - m_pViewData->outline.points[i].y;
        const int start = m_pViewData->outline.partStarts[k];
        const int count = m_pViewData->partPointCount(k);
        for (int j = start; j < start + count; ++j) {
            m_pViewData->outline.points[j].x += dx;
            m_pViewData->outline.points[j].y += dy;
        }
        redrawOutline(true);
    } else {
        m_pViewData->moveVertex(i, position[0], position[1]);
        redrawOutline(false);
    }
    return true;
}

// With skip set nothing is touched; otherwise the outline is redrawn whether or not a point was
// inserted.
bool VView::InsertVertices(int i, int, bool skip)
{
    if (skip)
        return false;
    const bool inserted = m_pViewData->insertVertexAt(i);
    redrawOutline(false);
    return inserted;
}
