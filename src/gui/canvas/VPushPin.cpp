/*
 * Places a textured square in the main renderer at a map point and takes it off again when a Qt
 * timer fires. Show first clears what an earlier call left, then builds the square, renders and
 * starts the timer; timerEvent undoes that and renders once more. Actor and TimerId carry the
 * state between the two: null and 0 mean that no pin is up.
 */
#include "gui/canvas/VPushPin.h"

#include "gui/canvas/MapView.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"

#include <QTimerEvent>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkGeometryFilter.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTexture.h>

namespace {

constexpr double kPinDepth = -3995;

}  // namespace

VPushPin::VPushPin(MapView& view, const ZPoint2D& point, QObject* parent) : QObject(parent), Point(point), m_view(view)
{
    Texture = createTextureFromFile(QStringLiteral(":/images/pluspin.png"));
}

VPushPin::~VPushPin()
{
    stopTimer();
    removeActor();
    if (Texture)
        Texture->Delete();
}

void VPushPin::removeActor()
{
    if (!Actor)
        return;
    if (m_view.mainRenderer())
        m_view.mainRenderer()->RemoveActor(Actor);
    // Releases the reference taken by vtkActor::New. The null afterwards lets removeActor run
    // again from Show, the timer or the destructor without a second Delete.
    Actor->Delete();
    Actor = nullptr;
}

void VPushPin::stopTimer()
{
    if (TimerId != 0)
        killTimer(TimerId);
    TimerId = 0;
}

void VPushPin::Show()
{
    // Cleared before the checks below, so an old pin and its timer go even when the new one cannot
    // be drawn.
    removeActor();
    stopTimer();
    if (!m_view.canvas() || !m_view.mainRenderer())
        return;
    // The main renderer shows the map turned by the rotation angle.
    const ZPoint2D p = m_view.mapToView(Point);
    // Half the side in world units, worth 12 pixels at the current zoom: at 50 units per pixel s
    // is 600 and the square 1200 units wide. It is not worked out again, so zooming while the pin
    // is up changes its size on screen.
    const double s = 12 * m_view.canvas()->GetPixelSize(kPinDepth);
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->InsertNextPoint(p.x - s, p.y + s, kPinDepth);
    points->InsertNextPoint(p.x + s, p.y + s, kPinDepth);
    points->InsertNextPoint(p.x + s, p.y - s, kPinDepth);
    points->InsertNextPoint(p.x - s, p.y - s, kPinDepth);
    auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
    coordinates->SetNumberOfComponents(2);
    // Same corner order as the points, from the upper left clockwise, or the picture would come
    // out turned or mirrored.
    const float corners[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const auto& uv : corners)
        coordinates->InsertNextTuple2(uv[0], uv[1]);
    auto square = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[4] = {0, 1, 2, 3};
    square->InsertNextCell(4, ids);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(square);
    data->GetPointData()->SetTCoords(coordinates);
    auto filter = vtkSmartPointer<vtkGeometryFilter>::New();
    filter->SetInputData(data);
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputConnection(filter->GetOutputPort());
    Actor = vtkActor::New();
    Actor->SetMapper(mapper);
    Actor->SetVisibility(true);
    Actor->SetPickable(false);
    Actor->GetProperty()->SetOpacity(1);
    Actor->GetProperty()->SetInterpolationToPhong();
    Actor->GetProperty()->SetColor(1, 1, 1);
    if (Texture)
        Actor->SetTexture(Texture);
    m_view.mainRenderer()->AddActor(Actor);
    renderMain();
    TimerId = startTimer(ShowMilliseconds);
}

void VPushPin::renderMain()
{
    if (!m_view.mainRenderer() || m_view.isClosing())
        return;
    // Refits the near and far planes to the props now present, so that the pin's depth is not
    // clipped away.
    m_view.mainRenderer()->ResetCameraClippingRange();
    if (m_view.renderWindow())
        m_view.renderWindow()->Render();
}

void VPushPin::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != TimerId)
        return;
    removeActor();
    // Qt timers repeat, so the timer is killed on its first shot.
    stopTimer();
    renderMain();
}
