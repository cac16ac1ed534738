/*
 * Hosts the map in a Qt widget: one render window with two renderer layers that share a camera,
 * plus the code that moves the camera and redraws the scene. requestRender merges wishes for a
 * frame into one queued render, a RenderHold postpones even direct render calls, and the inner
 * widget draws a frame still owed before it paints. UpdateView is the full redraw: it removes
 * auxiliary props and the highlight, runs the redraw callback and then refreshes measurements and
 * scale bar. Camera positions are in view coordinates, so map points have to pass through
 * mapToView first.
 */
#include "gui/canvas/XCanvas3D.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/LayerOrderTranslucentPass.h"

#include "gui/canvas/CanvasInteraction.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "gui/canvas/VLogo.h"
#include "gui/canvas/VScale.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkInteractorObserver.h>
#include <vtkLightKit.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cmath>

namespace {
const double kPi = 3.141592653589793;
// One switch for the whole program, shared by all canvases.
bool animateCamera = true;
// Lets timers and paints run in the middle of a zoom while mouse and key input stays queued, so
// the user cannot start another action halfway through.
void flushEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The map's widget: whatever paints it (the window, a grab of its picture) shows a frame the
// canvas still owes.
class MapWidget : public QVTKOpenGLNativeWidget
{
public:
    explicit MapWidget(XCanvas3D* canvas) : QVTKOpenGLNativeWidget(canvas), m_canvas(canvas) {}

    bool painting() const { return m_painting; }

protected:
    void paintGL() override
    {
        // Set before the owed frame is drawn, because that render ends in frameDrawn. Without the
        // flag frameDrawn would ask for another paint, which matters most when every paint draws a
        // frame.
        m_painting = true;
        if (m_canvas->renderPending())
            m_canvas->render();
        QVTKOpenGLNativeWidget::paintGL();
        m_painting = false;
    }

private:
    XCanvas3D* m_canvas;
    bool m_painting = false;
};
}  // namespace

XCanvas3D::XCanvas3D(MapView& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    m_view.attachCanvas(this);
    m_camera = vtkCamera::New();
    m_camera->ParallelProjectionOn();

    m_renderer = vtkRenderer::New();
    m_renderer->SetLayer(0);
    const QColor background = m_view.preferences().backgroundColor;
    m_renderer->SetBackground(background.redF(), background.greenF(), background.blueF());
    m_renderer->SetActiveCamera(m_camera);
    // Translucent layers (a base map, a shapefile fill, the grid lines, a lake below 100 %
    // opacity) write no depth: drawn in the order they were added, the one added last would
    // cover the others whatever their display layers.
    LayerOrderTranslucentPass::installOn(m_renderer);
    m_overlayRenderer = vtkRenderer::New();
    m_overlayRenderer->SetLayer(1);
    // The shared camera makes world props in the overlay pan and zoom together with the map below
    // them.
    m_overlayRenderer->SetActiveCamera(m_camera);
    // Keeps the interactor from choosing the overlay, which covers the same area, as the renderer
    // under the mouse.
    m_overlayRenderer->InteractiveOff();

    m_renderWindow = vtkGenericOpenGLRenderWindow::New();
    // Layer 1 is drawn only if the window is told that there are two layers.
    m_renderWindow->SetNumberOfLayers(2);
    m_renderWindow->AddRenderer(m_overlayRenderer);
    m_renderWindow->AddRenderer(m_renderer);
    // The widget's own resize event comes before its render window knows the new size (and
    // before the first show it has none), so the scale bar and the notice line follow the
    // render window instead.
    m_resizeObserver =
        m_renderWindow->AddObserver(vtkCommand::WindowResizeEvent, this, &XCanvas3D::renderWindowResized);
    m_frameObserver = m_renderWindow->AddObserver(vtkCommand::EndEvent, this, &XCanvas3D::frameDrawn);

    m_vtkWidget = new MapWidget(this);
    m_vtkWidget->setRenderWindow(m_renderWindow);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vtkWidget);

    // The widget gives the render window its interactor in setRenderWindow, so this must come
    // after that call.
    m_interactor = m_renderWindow->GetInteractor();
    // Takes a reference of the canvas's own, so that the interactor outlives the widget in the
    // destructor, where it is released.
    m_interactor->Register(nullptr);
    m_picker = vtkCellPicker::New();
    // The tolerance is a fraction of the window's diagonal: with 1000 pixels it is 5 pixels.
    m_picker->SetTolerance(0.005);
    m_interactor->SetPicker(m_picker);

    m_lightKit = vtkLightKit::New();
    // The ratios divide the key light: 0.8 gives 0.4 for fill light and headlight and 0.2 for the
    // back lights.
    m_lightKit->SetKeyLightIntensity(0.8);
    m_lightKit->SetKeyToFillRatio(2);
    m_lightKit->SetKeyToHeadRatio(2);
    m_lightKit->SetKeyToBackRatio(4);
    m_lightKit->SetKeyLightWarmth(0.5);
    m_lightKit->SetFillLightWarmth(0.5);
    m_lightKit->SetBackLightWarmth(0.5);
    m_lightKit->AddLightsToRenderer(m_renderer);

    m_mainAuxProps = vtkPropCollection::New();
    m_overlayAuxProps = vtkPropCollection::New();
    m_highlightProps = vtkPropCollection::New();

    // Publishes the finished objects to the view. The scale bar and logo come after it, since they
    // reach the renderers through the view.
    m_view.attachRendering(m_camera, m_renderer, m_overlayRenderer, m_renderWindow, m_interactor);

    m_scale = new VScale(m_view);
    m_logo = new VLogo(m_view);
}

XCanvas3D::~XCanvas3D()
{
    // Goes first, while the renderers, picker and interactor still exist.
    m_interaction.reset();
    m_view.detachCanvas(this);
    // From here on a resize or a finished frame must not call into a canvas that is being taken
    // apart.
    m_renderWindow->RemoveObserver(m_resizeObserver);
    m_renderWindow->RemoveObserver(m_frameObserver);
    delete m_scale;
    delete m_logo;
    m_lightKit->Delete();
    m_renderer->Delete();
    m_overlayRenderer->Delete();
    m_interactor->SetInteractorStyle(nullptr);
    m_interactor->SetPicker(nullptr);
    m_picker->Delete();
    m_camera->Delete();
    m_mainAuxProps->Delete();
    m_overlayAuxProps->Delete();
    m_highlightProps->Delete();
    m_propToObject.clear();
    // Deleted by hand and not left to the QWidget base, whose destructor would run only after the
    // interactor and render window had been released below.
    delete m_vtkWidget;
    m_interactor->Delete();
    m_renderWindow->Delete();
}

void XCanvas3D::render()
{
    // Under a hold the wish is only noted; the last RenderHold to end picks it up.
    if (m_renderHolds > 0) {
        m_renderDue = true;
        return;
    }
    // Cleared before drawing, which also turns a render already queued by requestRender into a
    // no-op.
    m_renderDue = false;
    if (m_view.isClosing())
        return;
    m_renderer->ResetCameraClippingRange();
    m_renderWindow->Render();
}

void XCanvas3D::updateInteractorStyle(bool navigating)
{
    if (m_interaction)
        m_interaction->refreshReadout(navigating);
}

// The previous interaction, if there is one, is destroyed by the assignment; null leaves the
// canvas without one, which the callers below check for.
void XCanvas3D::setInteraction(std::unique_ptr<CanvasInteraction> interaction) { m_interaction = std::move(interaction); }

// Holds are counted, so they may nest. A null canvas is allowed and does nothing; otherwise the
// canvas must outlive the hold.
XCanvas3D::RenderHold::RenderHold(XCanvas3D* canvas) : m_canvas(canvas)
{
    if (m_canvas)
        ++m_canvas->m_renderHolds;
}

XCanvas3D::RenderHold::~RenderHold()
{
    // The decrement sits in the condition and takes place for every hold with a canvas; only the
    // outermost one with a frame due goes on.
    if (!m_canvas || --m_canvas->m_renderHolds > 0 || !m_canvas->m_renderDue)
        return;
    // Must be reset first: requestRender returns at once while the flag is set, and render sets it
    // under a hold without starting a timer.
    m_canvas->m_renderDue = false;
    m_canvas->requestRender();
}

void XCanvas3D::requestRender()
{
    if (m_renderDue)
        return;
    m_renderDue = true;
    // Runs when control is back in the event loop, so many requests in one go cost one frame.
    // Having this as the context drops the call if the canvas is destroyed before then.
    QTimer::singleShot(0, this, [this] {
        if (m_renderDue)
            render();
    });
}

// World length of one pixel at depth z. It projects the point (0, 0, z), steps 50 pixels right and
// up, and measures how far the world point has moved. At 2 units per pixel the step ends at (100,
// 100), and sqrt(20000 / 5000) gives 2.
double XCanvas3D::GetPixelSize(double z)
{
    double display[3];
    vtkInteractorObserver::ComputeWorldToDisplay(m_renderer, 0, 0, z, display);
    double world[4];
    vtkInteractorObserver::ComputeDisplayToWorld(m_renderer, display[0] + 50, display[1] + 50, display[2], world);
    if (world[3] != 0.0)
        for (int i = 0; i < 3; ++i)
            world[i] /= world[3];
    // The step spans sqrt(50^2 + 50^2) = sqrt(5000) pixels.
    return std::sqrt((world[0] * world[0] + world[1] * world[1] + (world[2] - z) * (world[2] - z)) / 5000.0);
}

void XCanvas3D::SetCameraView(double x, double y, double scale)
{
    bool cursorSet = setWaitCursor();
    m_view.setBaseMapRefresh(0);
    m_view.cameraMoving = true;
    double focal[3], position[3];
    m_camera->GetFocalPoint(focal);
    m_camera->GetPosition(position);
    for (int pass = 0; pass < 2; ++pass) {
        // Position and focal point get the same x and y and keep their own z, so the camera goes
        // on looking straight along z.
        m_camera->SetPosition(x, y, position[2]);
        m_camera->SetFocalPoint(x, y, focal[2]);
        if (pass == 0)
            m_camera->SetParallelScale(scale);
    }
    // Only queued, so the frame is drawn after cameraMoving has been switched off again.
    requestRender();
    m_view.cameraMoving = false;
    restoreWaitCursor(cursorSet);
}

void XCanvas3D::AnimateCamera(double x, double y, double scale, int steps, double totalMilliseconds)
{
    if (steps <= 0)
        return;
    // One step covers the whole way, so switching animation off still reaches the target.
    if (!animateCamera)
        steps = 1;
    bool cursorSet = setWaitCursor();
    m_view.setBaseMapRefresh(0);
    m_view.cameraMoving = true;
    for (int i = 0; i < steps; ++i) {
        // Steps left including this one. Each move covers 1/left of what remains, so the last
        // step, with left = 1, lands exactly on the target.
        const double left = steps - i;
        double focal[3], position[3];
        m_camera->GetFocalPoint(focal);
        m_camera->GetPosition(position);
        double dx = (x - focal[0]) / left;
        double dy = (y - focal[1]) / left;
        m_camera->SetPosition(position[0] + dx, position[1] + dy, position[2]);
        m_camera->SetFocalPoint(focal[0] + dx, focal[1] + dy, focal[2]);
        const double s = m_camera->GetParallelScale();
        m_camera->SetParallelScale((scale - s) / left + s);
        // A second move from the new position lets the centre run ahead of the zoom. For a
        // distance of 100 in 4 steps, the first step moves 25 and then 75 / 4 = 18.75, while the
        // scale has done just a quarter of its change.
        m_camera->GetFocalPoint(focal);
        m_camera->GetPosition(position);
        dx = (x - focal[0]) / left;
        dy = (y - focal[1]) / left;
        m_camera->SetPosition(position[0] + dx, position[1] + dy, position[2]);
        m_camera->SetFocalPoint(focal[0] + dx, focal[1] + dy, focal[2]);
        // Drawn directly, because a queued request would not run until the event loop is reached
        // and steps could be lost.
        render();
        // Long pauses at both ends and none in the middle make the flight start and land gently.
        // With 10 steps in 2000 ms, step 0 waits 200 ms and step 5 not at all.
        double pause = totalMilliseconds / steps * (1.0 - std::sin(i * kPi / steps));
        // Slows the landing further: in the same example the last step has about 138 ms times
        // sqrt(9), or roughly 415 ms. The total therefore runs over totalMilliseconds.
        if (left < 10)
            pause *= std::sqrt(10.0 - left);
        if (steps > 1 && pause > 0)
            QThread::msleep(static_cast<unsigned long>(pause));
        // The sleep blocks the GUI thread, so the paint that frameDrawn asked for gets its chance
        // here.
        flushEvents();
        // Stopping leaves the camera where this step put it, short of the target.
        if (m_view.baseMapStop() == 1)
            break;
    }
    m_view.cameraMoving = false;
    restoreWaitCursor(cursorSet);
}

void XCanvas3D::setCameraAnimation(bool on) { animateCamera = on; }

bool XCanvas3D::cameraAnimation() { return animateCamera; }

// Takes the extent in view coordinates, with x1 not above x2 and y1 not above y2.
void XCanvas3D::ZoomToExtent(double x1, double y1, double x2, double y2, int steps)
{
    const double widthFactor = m_view.worldWidthPerScale();
    const double heightFactor = m_view.worldHeightPerScale();
    m_view.session().markChanged();
    m_view.setBaseMapRefresh(1);
    flushEvents();
    const double cx = (x1 + x2) / 2;
    const double cy = (y1 + y2) / 2;
    // The larger scale wins, so the whole extent fits. With 2 units of height and 3 of width per
    // unit of scale, an extent 600 wide and 200 high needs 200 and 100; 200 is used and 400 units
    // of height are visible.
    const double scale = std::max((y2 - y1) / heightFactor, (x2 - x1) / widthFactor);
    // This path moves the camera without UpdateView, which is left to the caller.
    if (steps == 1) {
        SetCameraView(cx, cy, scale);
        return;
    }
    AnimateCamera(cx, cy, scale, steps, 2000);
    if (steps >= 2) {
        m_view.setBaseMapRefresh(1);
        UpdateView();
    }
}

void XCanvas3D::ZoomToLastSavedLocation()
{
    zoomToLastSavedLocation(m_view.zoomSteps);
}

void XCanvas3D::ShowLastSavedLocation()
{
    zoomToLastSavedLocation(1);
}

void XCanvas3D::zoomToLastSavedLocation(int steps)
{
    const RememberedLocations& saved = m_view.locations;
    if (m_view.session().coordinateSystemId != 0) {
        if (saved.cartesianSaved) {
            ZoomToExtent(saved.cartesianP1.x, saved.cartesianP1.y, saved.cartesianP2.x, saved.cartesianP2.y, steps);
            UpdateView();
        } else {
            m_view.session().markChanged();
            m_view.setBaseMapRefresh(1);
            flushEvents();
            // With no saved Cartesian place the view centres on the origin and shows at least
            // 20000 units in both directions.
            SetCameraView(0, 0, std::max(20000 / m_view.worldHeightPerScale(), 20000 / m_view.worldWidthPerScale()));
        }
    } else if (saved.geographicSaved) {
        ZoomToExtent(saved.geographicP1.x, saved.geographicP1.y, saved.geographicP2.x, saved.geographicP2.y, steps);
        UpdateView();
    } else {
        zoomToUSA(steps);
    }
}

void XCanvas3D::ZoomToUSA()
{
    zoomToUSA(m_view.zoomSteps);
}

void XCanvas3D::zoomToUSA(int steps)
{
    const double corners[4][2] = {{-14210078, 2293173}, {-7123500, 2293173}, {-7123500, 6885200}, {-14210078, 6885200}};
    // Start values beyond any real coordinate, so the first corner replaces all four.
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (const auto& corner : corners) {
        double x = corner[0], y = corner[1];
        // In a turned view the box stands at an angle. Its extremes lie at its corners, so turning
        // all four gives the upright box that encloses it.
        m_view.mapToView(x, y);
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    ZoomToExtent(xmin, ymin, xmax, ymax, steps);
    UpdateView();
}

void XCanvas3D::ResetCamera()
{
    const double distance = m_camera->GetDistance();
    double bounds[6];
    m_renderer->ComputeVisiblePropBounds(bounds);
    double centre[3] = {0, 0, 0};
    // With nothing visible the bounds come back with minimum above maximum, and the centre stays
    // at the origin.
    if (bounds[0] <= bounds[1])
        for (int i = 0; i < 3; ++i)
            centre[i] = (bounds[2 * i] + bounds[2 * i + 1]) / 2;
    m_camera->SetPosition(centre[0], centre[1], centre[2] + distance);
    m_camera->SetFocalPoint(centre);
    m_camera->SetViewUp(0, 1, 0);
    m_camera->SetViewAngle(30);
    m_renderer->ResetCamera();
    m_view.setBaseMapRefresh(1);
    // A smaller parallel scale shows less of the world: 1300 becomes 1000, which trims the margin
    // that the renderer's fit leaves around the props.
    m_camera->SetParallelScale(m_camera->GetParallelScale() / 1.3);
    requestRender();
    UpdateView();
}

void XCanvas3D::UpdateView()
{
    ProjectSession& session = m_view.session();
    // The redraw callback may lead back here; the flag stops such a nested call from clearing
    // props while they are being rebuilt.
    if (session.closing || m_updatingView)
        return;
    m_updatingView = true;
    // Remembered and put back below, so a caller that was already busy stays so.
    const bool wasBusy = session.busy;
    session.busy = true;
    // Removed without a render, since the redraw asks for its own frame further down.
    removePropsFromRenderer(m_view, m_mainAuxProps, m_renderer, false);
    removePropsFromRenderer(m_view, m_overlayAuxProps, m_overlayRenderer, false);
    clearHighlight(m_view);
    m_view.setBaseMapRefresh(0);
    m_view.viewReady = false;
    if (m_objectRedraw)
        m_objectRedraw();
    m_view.viewReady = true;
    requestRender();
    if (m_interaction)
        m_interaction->viewUpdated();
    session.busy = wasBusy;
    m_updatingView = false;
    // Comes after the flags are restored and before the measurements and the scale bar are
    // redrawn.
    m_view.updateViewScaleFactors();
    if (m_interaction)
        m_interaction->redrawMeasurements();
    m_scale->Refresh();
}

void XCanvas3D::refreshFurniture()
{
    m_scale->Refresh();
    m_logo->Refresh();
}

void XCanvas3D::setMapNotice(const QString& source, const QString& text)
{
    // An unknown source reads as an empty text, so clearing a notice that was never set ends here
    // without a refresh.
    if (m_mapNotices.value(source) == text)
        return;
    if (text.isEmpty())
        m_mapNotices.remove(source);
    else
        m_mapNotices.insert(source, text);
    m_logo->setMessage(mapNotice());
    m_logo->Refresh();
}

QString XCanvas3D::mapNotice() const
{
    // Notices from several sources share one line, parted by two spaces.
    return m_mapNotices.values().join(QStringLiteral("  "));
}

void XCanvas3D::clearMeasurements()
{
    if (m_interaction)
        m_interaction->clearMeasurements();
    requestRender();
}

void XCanvas3D::setMeasureColors(const QColor& lineColor, const QColor& pathColor)
{
    if (m_interaction)
        m_interaction->setMeasureColors(lineColor, pathColor);
}

void XCanvas3D::setStatusLabels(XStatusBarLabels* labels) { m_statusLabels = labels; }

XStatusBarLabels* XCanvas3D::statusLabels() const { return m_statusLabels; }

void XCanvas3D::ResetInteractionState()
{
    if (m_interaction)
        m_interaction->resetState();
}

// To be called before a visual is destroyed, so that the view's last-picked pointer is not left
// dangling. The pointer is only compared here, and the picked id goes with it.
void XCanvas3D::forgetVisual(VObject* visual)
{
    if (m_interaction)
        m_interaction->forgetVisual(visual);
    if (m_view.lastPickedVisual == visual) {
        m_view.lastPickedVisual = nullptr;
        m_view.lastPickedId.clear();
    }
}

void XCanvas3D::enterEvent(QEvent* event)
{
    ResetInteractionState();
    if (XStatusBarLabels* labels = statusLabels()) {
        // Only three of the labels that leaveEvent hides come back here; the data name and type
        // labels stay hidden. The elevation label is a member object and not a pointer, hence its
        // address.
        for (QWidget* label : {static_cast<QWidget*>(labels->m_pCellLabel), static_cast<QWidget*>(labels->m_pCoordinateLabel),
                               static_cast<QWidget*>(&labels->m_ElevationLabel)})
            label->show();
    }
    emit mouseEntered(QStringLiteral("Map Viewer Resolution: %1 x %2").arg(width()).arg(height()));
    m_mouseInside = true;
    QWidget::enterEvent(event);
}

void XCanvas3D::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    ResetInteractionState();
    if (XStatusBarLabels* labels = statusLabels()) {
        for (QWidget* label : {static_cast<QWidget*>(labels->m_pDataNameLabel), static_cast<QWidget*>(labels->m_pDataTypeLabel),
                               static_cast<QWidget*>(labels->m_pCellLabel), static_cast<QWidget*>(labels->m_pCoordinateLabel),
                               static_cast<QWidget*>(&labels->m_ElevationLabel)})
            label->hide();
    }
    m_mouseInside = false;
    // Draws only if there were props to remove, whereas clearHighlight below asks for a frame in
    // either case.
    removePropsFromRenderer(m_view, m_overlayAuxProps, m_overlayRenderer, true);
    clearHighlight(m_view);
    QWidget::leaveEvent(event);
}

void XCanvas3D::renderWindowResized()
{
    // Dragging the window edge sends many resize events; while a refresh is queued, further ones
    // add nothing.
    if (m_furnitureDue)
        return;
    m_furnitureDue = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before refreshing, so that a resize arriving during the refresh can queue another.
        m_furnitureDue = false;
        if (!m_view.isClosing())
            refreshFurniture();
    });
}

void XCanvas3D::frameDrawn()
{
    ++m_framesDrawn;
    // A frame drawn outside the widget's paint (a change of a layer's settings, say) reaches the
    // screen only with the widget's next paint: it is asked for, or the frame would wait for the
    // next pan.
    auto* widget = static_cast<MapWidget*>(m_vtkWidget);
    // Inside paintGL the frame is about to be shown anyway, and asking again from there would make
    // the widget repaint without end.
    if (widget && !widget->painting())
        widget->update();
}

void XCanvas3D::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Done at once, in addition to the queued refresh from the render window, and before listeners
    // hear of the new size.
    refreshFurniture();
    emit resized();
}
