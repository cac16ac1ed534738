
/*
 * Keeps the state shared by everything that draws on the map and turns requests for a frame into a
 * deferred draw through the canvas, or an immediate one when there is none. The rendering pointers
 * arrive after construction and go back to null when the canvas withdraws, so the methods that use
 * them test for null first. Extents start as the window's display corners, become world
 * coordinates through the renderer, and can then be turned back to map coordinates, widened and
 * clamped. Alongside this a timer switches the opacity of the highlighted actors.
 */
#include "gui/app/XToolMenu.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VPushPin.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"

#include <QAction>
#include <QPixmap>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkInteractorObserver.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>

namespace {

// QPixmap is null when the image cannot be loaded, and the system shape then stands in. Qt reads a
// hot spot of -1, -1 as the pixmap's centre, so a 32 by 32 image gets 16, 16.
QCursor cursorFromImage(const QString& image, int hotX, int hotY, Qt::CursorShape fallback)
{
    const QPixmap pixmap(image);
    if (pixmap.isNull())
        return QCursor(fallback);
    return QCursor(pixmap, hotX, hotY);
}

}  // namespace

MapView::MapView(ProjectSession& session, const Preferences& preferences, QObject* parent)
    : QObject(parent), m_session(session), m_preferences(preferences)
{
    m_pushPin = new VPushPin(*this, ZPoint2D(0, 0), this);
    createCursors();
    connect(&m_blinkTimer, &QTimer::timeout, this, &MapView::blink);
    // This interval holds for the first tick only; blink() chooses the next one each time it runs.
    m_blinkTimer.setInterval(5000);
    m_blinkTimer.setSingleShot(false);
    m_blinkTimer.start();
}

MapView::~MapView()
{
    // The pin is deleted here, while the members of this class still exist. Children left to
    // QObject's destructor go only after those members are destroyed.
    delete m_pushPin;
    m_pushPin = nullptr;
    // Delete() gives up this object's reference only; a renderer still showing an actor holds its
    // own.
    for (vtkActor* actor : {highlightActor1, highlightActor2})
        if (actor)
            actor->Delete();
    highlightActor1 = highlightActor2 = nullptr;
}

void MapView::attachCanvas(XCanvas3D* canvas) { m_canvas = canvas; }

void MapView::attachRendering(vtkCamera* camera, vtkRenderer* mainRenderer, vtkRenderer* overlayRenderer,
                              vtkRenderWindow* renderWindow, vtkRenderWindowInteractor* interactor)
{
    m_camera = camera;
    m_mainRenderer = mainRenderer;
    m_overlayRenderer = overlayRenderer;
    m_renderWindow = renderWindow;
    m_interactor = interactor;
}

void MapView::detachCanvas(XCanvas3D* canvas)
{
    // A canvas that goes after another has registered must not clear the newer one's pointers.
    if (m_canvas != canvas)
        return;
    m_canvas = nullptr;
    attachRendering(nullptr, nullptr, nullptr, nullptr, nullptr);
}

QWidget* MapView::canvasWidget() const { return m_canvas; }

bool MapView::isClosing() const { return m_session.closing; }

void MapView::render()
{
    if (m_session.closing || !m_renderWindow)
        return;
    // The steps of one change share one frame, drawn when control is back in the event loop.
    if (m_canvas) {
        m_canvas->requestRender();
        return;
    }
    // The near and far planes are fitted to the props again, or props that moved since the last
    // frame could be cut off.
    if (m_mainRenderer)
        m_mainRenderer->ResetCameraClippingRange();
    m_renderWindow->Render();
}

void MapView::renderOverlay()
{
    // render() itself fits only the main renderer's range, so the overlay's has to be fitted
    // before it is called.
    if (m_overlayRenderer)
        m_overlayRenderer->ResetCameraClippingRange();
    render();
}

void MapView::renderNow()
{
    if (m_renderWindow)
        m_renderWindow->Render();
}

// The parameter hides the method of the same name, which is why the call at the end goes through
// this->. The actors are only taken off the renderer, not deleted, and the owner and id are
// forgotten even when there is no renderer.
void MapView::dropHighlight(bool render)
{
    highlightOwner = nullptr;
    highlightId.clear();
    if (!m_mainRenderer)
        return;
    bool dropped = false;
    for (vtkActor* actor : {highlightActor1, highlightActor2})
        if (actor && m_mainRenderer->HasViewProp(actor)) {
            m_mainRenderer->RemoveViewProp(actor);
            dropped = true;
        }
    // The map changes only where a highlight was shown: items call this whenever they are
    // built or shown, and a frame drawn for nothing costs as much as one that shows something.
    if (render && dropped)
        this->render();
}

ZPoint2D MapView::mapToView(const ZPoint2D& point) const { return m_rotation.mapToView(point); }

void MapView::mapToView(double& x, double& y) const { m_rotation.mapToView(x, y); }

ZPoint2D MapView::viewToMap(const ZPoint2D& point) const { return m_rotation.viewToMap(point); }

void MapView::viewToMap(double& x, double& y) const { m_rotation.viewToMap(x, y); }

// Converts the first and last pixel of the window, so an 800 by 600 window is measured from (0, 0)
// to (799, 599). Window and renderer must not be null; callers check that. The result is always
// true.
bool MapView::getRendererExtent(vtkRenderWindow* window, vtkRenderer* renderer, double& x0, double& y0, double& x1,
                                double& y1)
{
    const int* size = window->GetSize();
    double world[4];
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, 0, 0, 1, world);
    x0 = world[0];
    y0 = world[1];
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, size[0] - 1, size[1] - 1, 1, world);
    x1 = world[0];
    y1 = world[1];
    return true;
}

bool MapView::getViewExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                            bool toMapCoordinates, double margin)
{
    if (!m_renderWindow || !m_mainRenderer)
        return false;
    getRendererExtent(m_renderWindow, m_mainRenderer, xmin, ymin, xmax, ymax);
    return adjustExtent(xmin, ymin, xmax, ymax, clampToWorld, toMapCoordinates, margin);
}

bool MapView::adjustExtent(double& xmin, double& ymin, double& xmax, double& ymax, bool clampToWorld,
                           bool toMapCoordinates, double margin) const
{
    // The turned view is a slanted rectangle on the map, so the extent becomes the upright box
    // around its four corners. A 10 by 10 view turned by 45 degrees gives a box about 14.14 wide
    // and high.
    if (toMapCoordinates && m_rotation.isTurned()) {
        const ZPoint2D corners[] = {viewToMap(ZPoint2D(xmin, ymin)), viewToMap(ZPoint2D(xmax, ymin)),
                                    viewToMap(ZPoint2D(xmax, ymax)), viewToMap(ZPoint2D(xmin, ymax))};
        xmin = xmax = corners[0].x;
        ymin = ymax = corners[0].y;
        for (const ZPoint2D& corner : corners) {
            xmin = std::min(xmin, corner.x);
            xmax = std::max(xmax, corner.x);
            ymin = std::min(ymin, corner.y);
            ymax = std::max(ymax, corner.y);
        }
    }
    if (margin > 0) {
        xmin -= (xmax - xmin) * margin;
        xmax += (xmax - xmin) * margin;
        ymin -= (ymax - ymin) * margin;
        ymax += (ymax - ymin) * margin;
    }
    bool inside = true;
    // Clamping comes last, so a margin cannot push the extent past the limit again. An xmax of
    // 21000000 becomes 20037508 and the result is false; an extent wholly beyond one edge
    // collapses to zero width there.
    if (clampToWorld) {
        const double limit = worldLimit;
        for (double* value : {&xmin, &ymin, &xmax, &ymax}) {
            const double clamped = std::clamp(*value, -limit, limit);
            if (clamped != *value) {
                *value = clamped;
                inside = false;
            }
        }
    }
    return inside;
}

QList<ZPoint2D> MapView::getViewPolygon()
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (m_renderWindow && m_mainRenderer)
        getRendererExtent(m_renderWindow, m_mainRenderer, x0, y0, x1, y1);
    // The corners run around the rectangle from the lower left by way of the upper left, so they
    // can be joined in order without crossing. Without a renderer all four start from (0, 0).
    QList<ZPoint2D> corners = {ZPoint2D(x0, y0), ZPoint2D(x0, y1), ZPoint2D(x1, y1), ZPoint2D(x1, y0)};
    if (m_rotation.isTurned())
        for (ZPoint2D& corner : corners)
            corner = viewToMap(corner);
    return corners;
}

void MapView::updateViewScaleFactors()
{
    if (!m_renderWindow || !m_mainRenderer || !m_mainRenderer->GetActiveCamera())
        return;
    double x0, y0, x1, y1;
    getRendererExtent(m_renderWindow, m_mainRenderer, x0, y0, x1, y1);
    const double scale = m_mainRenderer->GetActiveCamera()->GetParallelScale();
    // A view 800 by 600 units at parallel scale 300 gives factors of about 2.67 and 2. They stay
    // the same while zooming and change with the window's proportions. A zero scale keeps the
    // previous factors.
    if (scale != 0.0) {
        m_worldWidthPerScale = (x1 - x0) / scale;
        m_worldHeightPerScale = (y1 - y0) / scale;
    }
}

void MapView::setBaseMapRefresh(int stop)
{
    // The signal goes out even when the value is unchanged; the new value is stored first, so
    // receivers can already read it from baseMapStop().
    m_baseMapStop = stop;
    emit baseMapRefreshChanged(stop);
}

void MapView::updateInteractorStyle()
{
    if (!m_canvas)
        return;
    // Without a Tools menu the pan tool counts as checked, which selects navigation.
    m_canvas->updateInteractorStyle(!m_toolMenu || m_toolMenu->panAction->isChecked());
}

void MapView::attachToolMenu(XToolMenu* menu) { m_toolMenu = menu; }

void MapView::detachToolMenu(XToolMenu* menu)
{
    // Only the registered menu can withdraw, so an old one going late leaves its successor in
    // place.
    if (m_toolMenu == menu)
        m_toolMenu = nullptr;
}

bool MapView::isToolChecked(QAction* XToolMenu::*action) const
{
    // The argument is a pointer to a member of XToolMenu, resolved on the current menu; an action
    // still null counts as unchecked.
    const QAction* tool = m_toolMenu ? m_toolMenu->*action : nullptr;
    return tool && tool->isChecked();
}

void MapView::createCursors()
{
    for (int i = 0; i < CursorCount; ++i)
        m_cursors[size_t(i)] = makeCursor(CursorId(i));
}

QCursor MapView::makeCursor(CursorId id)
{
    struct Spec { const char* image; int x; int y; Qt::CursorShape fallback; };
    // Rows are looked up by CursorId, so their order must match the enum; a new cursor needs its
    // row at the same position. CursorCount itself is not a valid id.
    static const Spec specs[CursorCount] = {
        {":/images/grab_on_cursor.png", -1, -1, Qt::ClosedHandCursor},
        {":/images/grab_off_cursor.png", -1, -1, Qt::OpenHandCursor},
        {":/images/hand.png", 5, 1, Qt::PointingHandCursor},
        {":/images/zoom.png", 4, 4, Qt::CrossCursor},
        {":/images/selection.png", 4, 4, Qt::ArrowCursor},
        {":/images/southarrow.png", 15, 27, Qt::SizeVerCursor},
        {":/images/northarrow.png", 15, 4, Qt::SizeVerCursor},
        {":/images/eastarrow.png", 27, 15, Qt::SizeHorCursor},
        {":/images/westarrow.png", 4, 15, Qt::SizeHorCursor},
        {":/images/southeastarrow.png", 25, 26, Qt::SizeFDiagCursor},
        {":/images/southwestarrow.png", 6, 26, Qt::SizeBDiagCursor},
        {":/images/northeastarrow.png", 25, 5, Qt::SizeBDiagCursor},
        {":/images/northwestarrow.png", 6, 5, Qt::SizeFDiagCursor},
        {":/images/target.png", 15, 15, Qt::CrossCursor},
        {":/images/gv/particlecross.png", 15, 15, Qt::CrossCursor},
    };
    const Spec& spec = specs[size_t(id)];
    return cursorFromImage(QLatin1String(spec.image), spec.x, spec.y, spec.fallback);
}

void MapView::beginProjectClose()
{
    // The short interval brings the next blink soon, and that blink stops the timer when it sees
    // the flag.
    m_blinkTimer.start(10);
    m_blinkStopRequested = true;
    setBaseMapRefresh(1);
}

void MapView::clearAfterProjectObjects()
{
    // Without a canvas every step here is skipped, the highlight included.
    if (!m_canvas)
        return;
    m_canvas->ResetInteractionState();
    removePropsFromRenderer(*this, m_canvas->m_mainAuxProps, m_canvas->m_renderer, false);
    removePropsFromRenderer(*this, m_canvas->m_overlayAuxProps, m_canvas->m_overlayRenderer, false);
    clearHighlight(*this);
}

void MapView::endProjectClose() { m_blinkTimer.start(1000); }

void MapView::blink()
{
    // The highlight is opaque for 10 seconds, then at 0.7 for 100 milliseconds. Calling start()
    // with a new interval replaces the running one.
    if (m_blinkOpacity != 1.0) {
        m_blinkOpacity = 1.0;
        m_blinkTimer.start(10000);
    } else {
        m_blinkOpacity = 0.7;
        m_blinkTimer.start(100);
    }
    // The map is drawn again only when something on it blinks: a frame of a large grid costs
    // far more than the blink, and the timer runs all the time.
    bool blinking = false;
    if (m_canvas && m_canvas->m_highlightProps) {
        // The iterator keeps its position outside the collection, so another traversal of the same
        // props does not disturb this one.
        vtkCollectionSimpleIterator it;
        m_canvas->m_highlightProps->InitTraversal(it);
        while (vtkProp* prop = m_canvas->m_highlightProps->GetNextProp(it))
            if (auto* actor = vtkActor::SafeDownCast(prop)) {
                actor->GetProperty()->SetOpacity(m_blinkOpacity);
                blinking = true;
            }
    }
    // Hidden actors get the opacity too, so they match when shown again, but only a visible one
    // asks for a frame.
    for (vtkActor* actor : {highlightActor1, highlightActor2})
        if (actor) {
            actor->GetProperty()->SetOpacity(m_blinkOpacity);
            blinking = blinking || actor->GetVisibility();
        }
    if (blinking && !m_session.closing) {
        if (m_canvas)
            m_canvas->render();  // held while a change is made
        else if (m_renderWindow)
            m_renderWindow->Render();
    }
    // This has to come after the switch above, which starts the timer again on each call.
    if (m_blinkStopRequested) {
        m_blinkTimer.stop();
        m_blinkStopRequested = false;
    }
}
