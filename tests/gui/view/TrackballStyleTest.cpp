/*
 * Drives the map canvas with VTK events sent straight to its interactor and checks the camera, the
 * hover state, the polygon edits and the menus that result. The base fixture builds shell, canvas,
 * interaction styles and Tools menu and starts from a view centred on 0, 0 with scale 100. Two
 * derived fixtures then switch to the Polygon Tool and the Zoom Tool through the menu. A drag
 * begins with a mouse move, since the style decides from what lies under the pointer what a press
 * will do. Event positions are in pixels counted from the lower left corner, so a larger y is
 * further up.
 */
#include "gui/view/MapInteraction.h"
#include "gui/modpath/MapToolStyles.h"
#include "gui/shell/Shell.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/canvas/MapView.h"
#include "gui/packages/base/VModflowPackage.h"
#include "gui/app/GAppData.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "core/model/ZModflowPackage.h"
#include "support/InertPackage.h"
#include "gui/shapes/VPolygon2D.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XObjectList.h"
#include "gui/view/XInteractorStyleRubberBandZoom.h"
#include "gui/view/XInteractorStyleTrackball.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QTest>

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkInteractorObserver.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A package that draws one square polygon and records the menus asked of it.
class RecordingPackage : public testsupport::InertPackage
{
public:
    RecordingPackage() { polygons = {ZPolygon2D(QRectF(-50, 50, 100, 100), 0, 1)}; }
    // Notes the request instead of opening a menu, which would wait for the user.
    void showPickContextMenu(const QString& text, int pointNumber) override
    {
        pickMenus << qMakePair(text, pointNumber);
    }

    QList<QPair<QString, int>> pickMenus;
};

class TrackballStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(500, 400);
        canvas = new XCanvas3D(appData.mapView(), &window);
        auto interaction = std::make_unique<MapInteraction>(*canvas, shell.parts());
        // Made while the interaction is still at hand. The move below hands over ownership but
        // leaves the object where it is, so the reference stays valid.
        styles = std::make_unique<MapToolStyles>(*interaction);
        canvas->setInteraction(std::move(interaction));
        window.setCentralWidget(canvas);
        menu = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
        menu->setStyleSwitch([this](ToolMenu::ToolMode mode) { styles->activate(mode); });
        window.show();
        // The view size enters into pixel() and both conversions, so the camera is set after the
        // window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        canvas->SetCameraView(0, 0, 100);
        appData.mapView().updateViewScaleFactors();
        interactor = canvas->m_interactor;
        style = MapInteraction::of(*canvas)->trackballStyle();
        ASSERT_EQ(interactor->GetInteractorStyle(), style);
    }

    void send(unsigned long event, double x, double y, bool shift = false)
    {
        interactor->SetEventInformation(int(std::lround(x)), int(std::lround(y)), 0, shift ? 1 : 0);
        interactor->InvokeEvent(event);
    }
    // A left or right drag in steps of a few pixels.
    void drag(unsigned long press, unsigned long release, double x0, double y0, double x1, double y1)
    {
        // Forgets earlier presses, so that a drag soon after another one is not taken for a double
        // click.
        style->ResetClicks();
        send(vtkCommand::MouseMoveEvent, x0, y0);
        send(press, x0, y0);
        // The fifth step lands exactly on the end point, so the release adds no movement of its
        // own.
        for (int i = 1; i <= 5; ++i)
            send(vtkCommand::MouseMoveEvent, x0 + (x1 - x0) * i / 5, y0 + (y1 - y0) * i / 5);
        send(release, x1, y1);
    }
    void key(char code)
    {
        // VTK sends a key press followed by a character event, and its built-in bindings react to
        // the second. Both are sent so that a binding left on would show.
        interactor->SetKeyEventInformation(0, 0, code, 1, std::string(1, code).c_str());
        interactor->InvokeEvent(vtkCommand::KeyPressEvent);
        interactor->InvokeEvent(vtkCommand::CharEvent);
    }
    void toDisplay(double x, double y, double& dx, double& dy)
    {
        double display[3];
        vtkInteractorObserver::ComputeWorldToDisplay(canvas->m_renderer, x, y, 0, display);
        dx = display[0];
        dy = display[1];
    }
    void toWorld(double dx, double dy, double& x, double& y)
    {
        double world[4];
        vtkInteractorObserver::ComputeDisplayToWorld(canvas->m_renderer, dx, dy, 0, world);
        x = world[0];
        y = world[1];
    }
    double focalX() { return canvas->m_camera->GetFocalPoint()[0]; }
    double focalY() { return canvas->m_camera->GetFocalPoint()[1]; }
    double scale() { return canvas->m_camera->GetParallelScale(); }
    // World length of one pixel: the view shows 2 * scale in its height.
    double pixel() { return 2 * scale() / interactor->GetSize()[1]; }

    // Members are destroyed from the bottom up: the tool styles go before the window with the
    // canvas and interaction they refer to, and the shell goes last.
    Shell shell;
    GAppData& appData = shell.data();
    QMainWindow window;
    std::unique_ptr<MapToolStyles> styles;
    XCanvas3D* canvas = nullptr;
    ToolMenu* menu = nullptr;
    vtkRenderWindowInteractor* interactor = nullptr;
    XInteractorStyleTrackball* style = nullptr;
};

TEST_F(TrackballStyleTest, LeftDragPansAndPinToolStopsDragAndWheel)
{
    const int* size = interactor->GetSize();
    const double cx = size[0] / 2.0, cy = size[1] / 2.0;
    const double step = pixel();
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, cx, cy, cx + 60, cy + 30);
    // The map follows the pointer: the camera moves the other way.
    EXPECT_NEAR(focalX(), -60 * step, step);
    // Both axes point the same way as the world's, so a drag of 30 pixels up moves the camera 30
    // pixels' worth down. One pixel of tolerance covers the rounding of the centre.
    EXPECT_NEAR(focalY(), -30 * step, step);
    EXPECT_DOUBLE_EQ(scale(), 100);
    EXPECT_TRUE(appData.session().isChanged());

    menu->pinAction->setChecked(true);
    const double x = focalX(), y = focalY();
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, cx, cy, cx - 80, cy - 40);
    EXPECT_DOUBLE_EQ(focalX(), x);
    EXPECT_DOUBLE_EQ(focalY(), y);
    send(vtkCommand::MouseWheelForwardEvent, cx + 50, cy);
    send(vtkCommand::MouseWheelBackwardEvent, cx + 50, cy);
    EXPECT_DOUBLE_EQ(scale(), 100);
    EXPECT_DOUBLE_EQ(focalX(), x);
}

TEST_F(TrackballStyleTest, WheelZoomsAboutThePointer)
{
    // The point is away from the centre on purpose: a zoom about the centre would give the right
    // scale but shift the world point under the pointer. One notch divides the scale by 1.21, from
    // 100 to about 82.6.
    const double px = 330, py = 90;
    double before[2];
    toWorld(px, py, before[0], before[1]);
    send(vtkCommand::MouseWheelForwardEvent, px, py);
    EXPECT_NEAR(scale(), 100 / 1.21, 1e-6);
    double after[2];
    toWorld(px, py, after[0], after[1]);
    EXPECT_NEAR(after[0], before[0], 1e-6);
    EXPECT_NEAR(after[1], before[1], 1e-6);

    send(vtkCommand::MouseWheelBackwardEvent, px, py);
    EXPECT_NEAR(scale(), 100, 1e-6);
    toWorld(px, py, after[0], after[1]);
    EXPECT_NEAR(after[0], before[0], 1e-6);
    // The view is refreshed once navigation has come to rest.
    EXPECT_TRUE(style->UpdateTimer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !style->Zoomed; }, 2000));
}

TEST_F(TrackballStyleTest, LetterKeysPanAndVtkKeysDoNothing)
{
    const double step = pixel();
    // A diagonal step moves 14 pixels along both axes, close to 20 in length, like the straight
    // steps.
    key('q');
    EXPECT_NEAR(focalX(), -14 * step, 1e-6);
    EXPECT_NEAR(focalY(), 14 * step, 1e-6);
    // A capital letter works like the small one: 20 pixels east of -14 gives 6, and y stays.
    key('D');
    EXPECT_NEAR(focalX(), 6 * step, 1e-6);
    EXPECT_NEAR(focalY(), 14 * step, 1e-6);

    // VTK's own bindings (reset camera, wireframe, pick, exit) stay off.
    const double x = focalX(), y = focalY();
    for (char code : {'r', 's', 'p', 'f', 'u', 'j', '3'})
        key(code);
    EXPECT_DOUBLE_EQ(focalX(), x);
    EXPECT_DOUBLE_EQ(focalY(), y);
    EXPECT_DOUBLE_EQ(scale(), 100);
    EXPECT_TRUE(canvas->isVisible());
}

TEST_F(TrackballStyleTest, BorderStripPansWhileTheButtonIsHeld)
{
    const int* size = interactor->GetSize();
    send(vtkCommand::MouseMoveEvent, size[0] - 5, size[1] / 2.0);
    EXPECT_EQ(style->State, 1);
    style->ResetClicks();
    send(vtkCommand::LeftButtonPressEvent, size[0] - 5, size[1] / 2.0);
    // A pointer held still sends no events, so a timer makes the steps between press and release.
    EXPECT_TRUE(style->PanTimer->isActive());
    // A loaded machine may fire the timer late: wait for two steps rather than a fixed time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focalX() / (20 * pixel()) > 1.5; }, 20000));
    send(vtkCommand::LeftButtonReleaseEvent, size[0] - 5, size[1] / 2.0);
    EXPECT_FALSE(style->PanTimer->isActive());
    // Steps of 20 pixels to the east.
    const double moved = focalX() / (20 * pixel());
    EXPECT_GE(std::round(moved), 2.0);
    // However many steps the timer made, the way must be a whole number of them: 3 steps are 60
    // pixels and give 3.0.
    EXPECT_NEAR(moved, std::round(moved), 1e-6);
    EXPECT_DOUBLE_EQ(focalY(), 0);
}

TEST_F(TrackballStyleTest, TwoQuickPressesAreADoubleClick)
{
    int doubleClicks = 0;
    vtkNew<vtkCallbackCommand> counter;
    counter->SetClientData(&doubleClicks);
    counter->SetCallback([](vtkObject*, unsigned long, void* data, void*) { ++*static_cast<int*>(data); });
    // The style reports a double click through this event. The counter writes to a local variable
    // while the interactor outlives the test body, so the observer is removed at the end.
    interactor->AddObserver(vtkCommand::UserEvent + 1, counter);
    style->ResetClicks();
    send(vtkCommand::LeftButtonPressEvent, 200, 200);
    send(vtkCommand::LeftButtonReleaseEvent, 200, 200);
    send(vtkCommand::LeftButtonPressEvent, 200, 200);
    send(vtkCommand::LeftButtonReleaseEvent, 200, 200);
    EXPECT_EQ(doubleClicks, 1);
    // Longer than the double-click interval, so the next press starts a new click.
    QTest::qWait(600);
    send(vtkCommand::LeftButtonPressEvent, 200, 200);
    send(vtkCommand::LeftButtonReleaseEvent, 200, 200);
    EXPECT_EQ(doubleClicks, 1);
    // Two quick presses apart are two clicks; a pixel or two apart, a double click.
    style->ResetClicks();
    send(vtkCommand::LeftButtonPressEvent, 100, 100);
    send(vtkCommand::LeftButtonReleaseEvent, 100, 100);
    send(vtkCommand::LeftButtonPressEvent, 160, 130);
    send(vtkCommand::LeftButtonReleaseEvent, 160, 130);
    EXPECT_EQ(doubleClicks, 1);
    // One pixel from the press before it, so these two pair up; the press at 100, 100 no longer
    // counts.
    send(vtkCommand::LeftButtonPressEvent, 161, 131);
    send(vtkCommand::LeftButtonReleaseEvent, 161, 131);
    EXPECT_EQ(doubleClicks, 2);
    interactor->RemoveObserver(counter);
}

class PolygonToolTest : public TrackballStyleTest
{
protected:
    void SetUp() override
    {
        TrackballStyleTest::SetUp();
        // A disabled action ignores trigger(), and the tool would not change.
        menu->setEditActionsEnabled(true);
        menu->polygonAction->trigger();
        ASSERT_TRUE(menu->polygonAction->isChecked());
        VModflowPackage::of(package)->polygonVisual->m_bVerticesPickable = true;
        package.DrawPolygons();
    }
    // Display position of entry k of the polygon.
    void entry(int k, double& dx, double& dy)
    {
        // Vertices and insertion handles alternate in the list: even entries are vertices, odd
        // ones the handles between them.
        const ZPoint2D p = package.polygons[0].points.at(k);
        toDisplay(p.x, p.y, dx, dy);
        // Events carry whole pixels.
        dx = std::round(dx);
        dy = std::round(dy);
    }

    RecordingPackage package;
};

bool yellow(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}

TEST_F(PolygonToolTest, DraggingAVertexMovesItAndNotTheMap)
{
    double dx, dy;
    entry(0, dx, dy);
    send(vtkCommand::MouseMoveEvent, dx, dy);
    // The move alone sets the hover; the press then takes hold of what is hovered.
    ASSERT_EQ(style->HoverVisual, VModflowPackage::of(package)->polygonVisual);
    EXPECT_EQ(style->HoverIndex, 0);
    EXPECT_EQ(style->State, 11);

    const int count = package.polygons[0].points.size();
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, dx, dy, dx - 60, dy + 40);
    double x, y;
    toWorld(dx - 60, dy + 40, x, y);
    const ZPoint2D moved = package.polygons[0].points.at(0);
    EXPECT_NEAR(moved.x, x, 1e-6);
    EXPECT_NEAR(moved.y, y, 1e-6);
    EXPECT_EQ(package.polygons[0].points.size(), count);
    EXPECT_DOUBLE_EQ(focalX(), 0);
    EXPECT_DOUBLE_EQ(focalY(), 0);
    EXPECT_EQ(package.currentPolygon, 0);
    EXPECT_EQ(appData.mapView().lastPickedVisual, VModflowPackage::of(package)->polygonVisual);
    EXPECT_EQ(appData.mapView().lastPickedId, QStringLiteral("0"));

    // The current polygon is drawn in yellow out to the vertex's new place.
    canvas->render();
    QApplication::processEvents();
    const QImage image = canvas->grab().toImage();
    // Image rows count from the top and event positions from the bottom, so y is turned over: in a
    // picture 400 high, y = 300 is row 100.
    const int column = int(std::lround(dx - 60)), row = image.height() - int(std::lround(dy + 40));
    int near = 0;
    for (int j = row - 12; j <= row + 12; ++j)
        for (int i = column - 12; i <= column + 12; ++i)
            if (i >= 0 && j >= 0 && i < image.width() && j < image.height() && yellow(image.pixel(i, j)))
                ++near;
    EXPECT_GT(near, 5);
}

TEST_F(PolygonToolTest, DraggingAHandleInsertsAVertexAtRelease)
{
    double dx, dy;
    entry(1, dx, dy);
    const int count = package.polygons[0].points.size();
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, dx, dy, dx + 30, dy + 30);
    double x, y;
    toWorld(dx + 30, dy + 30, x, y);
    // Vertex, handle, vertex becomes vertex, handle, new vertex, handle, vertex: three entries
    // turn into five.
    ASSERT_EQ(package.polygons[0].points.size(), count + 2);
    // The handle became the vertex at entry 2, with a fresh handle on each side.
    EXPECT_NEAR(package.polygons[0].points.at(2).x, x, 1e-6);
    EXPECT_NEAR(package.polygons[0].points.at(2).y, y, 1e-6);
    EXPECT_EQ(style->HoverIndex, 2);
    EXPECT_EQ(appData.mapView().lastPickedId, QStringLiteral("2"));
}

TEST_F(PolygonToolTest, AMapDragEndingOnAHandleLeavesThePolygonAlone)
{
    double dx, dy;
    entry(1, dx, dy);
    const QList<ZPoint2D> before = package.polygons[0].points;
    // Pinned, the map stays put and the drag ends on the handle.
    menu->pinAction->setChecked(true);
    // The press is beside the handle and the release on it. The hover follows the pointer, but a
    // vertex is inserted only if the press took hold of the handle.
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, dx + 120, dy + 10, dx, dy);
    EXPECT_EQ(style->HoverVisual, VModflowPackage::of(package)->polygonVisual);
    EXPECT_EQ(style->HoverIndex, 1);
    ASSERT_EQ(package.polygons[0].points.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(package.polygons[0].points[i].x, before[i].x);
}

TEST_F(PolygonToolTest, RightClickOpensTheFeatureMenuAndARightDragZooms)
{
    double dx, dy;
    entry(2, dx, dy);
    send(vtkCommand::MouseMoveEvent, dx, dy);
    send(vtkCommand::RightButtonPressEvent, dx, dy);
    send(vtkCommand::RightButtonReleaseEvent, dx, dy);
    ASSERT_EQ(package.pickMenus.size(), 1);
    EXPECT_EQ(package.pickMenus[0].second, 2);
    EXPECT_DOUBLE_EQ(scale(), 100);

    // A press and release in place was a click and opened the menu. With movement in between, the
    // same button zooms: upwards makes the scale smaller, and no second menu is asked for.
    drag(vtkCommand::RightButtonPressEvent, vtkCommand::RightButtonReleaseEvent, dx, dy, dx, dy + 40);
    EXPECT_EQ(package.pickMenus.size(), 1);
    EXPECT_LT(scale(), 100);

    // Without the Polygon Tool the polygon's markers are not hovered and a drag pans.
    menu->cellByCellAction->trigger();
    const double x = focalX();
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, dx, dy, dx + 50, dy);
    EXPECT_LT(focalX(), x);
}

class MapMenuItem : public XItem
{
public:
    using XItem::XItem;
    void showMapContextMenu() override { ++mapMenus; }
    int mapMenus = 0;
};

TEST_F(TrackballStyleTest, RightClickOnEmptyMapOpensTheCurrentItemsMapMenu)
{
    XObjectList tree(shell.parts(), &appData.folderStates);
    shell.parts().objectTree = &tree;
    auto* item = new MapMenuItem(tree.folders().first(), QStringLiteral("Item"));
    tree.setCurrentItem(item);
    // Nothing is drawn on the map here, so the click finds no feature and goes to the current item
    // of the tree.
    send(vtkCommand::MouseMoveEvent, 200, 200);
    send(vtkCommand::RightButtonPressEvent, 200, 200);
    send(vtkCommand::RightButtonReleaseEvent, 200, 200);
    EXPECT_EQ(item->mapMenus, 1);
    drag(vtkCommand::RightButtonPressEvent, vtkCommand::RightButtonReleaseEvent, 200, 200, 200, 150);
    EXPECT_EQ(item->mapMenus, 1);
    EXPECT_GT(scale(), 100);
}

TEST_F(TrackballStyleTest, PanToolReinstallsTheNavigationStyle)
{
    vtkNew<vtkInteractorStyleTrackballCamera> other;
    interactor->SetInteractorStyle(other);
    // A leftover state from before the switch; the tool must not carry it over.
    style->State = 14;
    menu->panAction->trigger();
    EXPECT_EQ(interactor->GetInteractorStyle(), style);
    EXPECT_EQ(menu->toolMode(), ToolMenu::PanMode);
    // The state was reset and the mouse move set it again from the pointer.
    EXPECT_NE(style->State, 0);
    // With no mouse move to follow, the reset value itself can be seen.
    canvas->ResetInteractionState();
    EXPECT_EQ(style->State, 99);
}

class ZoomToolTest : public TrackballStyleTest
{
protected:
    void SetUp() override
    {
        TrackballStyleTest::SetUp();
        menu->zoomAction->trigger();
        zoom = MapInteraction::of(*canvas)->zoomStyle();
        ASSERT_EQ(interactor->GetInteractorStyle(), zoom);
        ASSERT_EQ(menu->toolMode(), ToolMenu::ZoomMode);
    }

    XInteractorStyleRubberBandZoom* zoom = nullptr;
};

TEST_F(ZoomToolTest, BandZoomsToItsBoxAndSmallBandsAreClicks)
{
    // The middle of the band, taken before the drag because the camera changes afterwards.
    double cx, cy;
    toWorld(150, 140, cx, cy);
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, 100, 100, 200, 180);
    // The band covers about a fifth of the view each way, which would bring the scale near 20; the
    // limit of 60 leaves room for a margin.
    EXPECT_LT(scale(), 60);
    EXPECT_NEAR(focalX(), cx, 1e-6);
    EXPECT_NEAR(focalY(), cy, 1e-6);

    // A band narrower than 4 pixels neither zooms nor moves the map.
    const double s = scale(), x = focalX();
    // The band is 3 pixels wide but 80 high: being narrow in one direction is enough to make it a
    // click.
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, 100, 100, 103, 180);
    EXPECT_DOUBLE_EQ(scale(), s);
    EXPECT_DOUBLE_EQ(focalX(), x);

    // With the Pin Tool the band and the wheel do nothing.
    menu->pinAction->setChecked(true);
    drag(vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, 100, 100, 200, 180);
    send(vtkCommand::MouseWheelForwardEvent, 150, 150);
    EXPECT_DOUBLE_EQ(scale(), s);
    EXPECT_DOUBLE_EQ(focalX(), x);
}

TEST_F(ZoomToolTest, WheelZoomsAboutThePointerAndKeysPan)
{
    const double px = 120, py = 210;
    double before[2], after[2];
    toWorld(px, py, before[0], before[1]);
    send(vtkCommand::MouseWheelForwardEvent, px, py);
    EXPECT_NEAR(scale(), 100 / 1.21, 1e-6);
    toWorld(px, py, after[0], after[1]);
    EXPECT_NEAR(after[0], before[0], 1e-6);
    EXPECT_NEAR(after[1], before[1], 1e-6);

    // Without an active model the arrow keys pan as the letter keys do.
    const double step = pixel(), x = focalX(), y = focalY();
    // Arrow keys have no character, so the code is 0 and the key is known by its name. The step
    // was measured after the wheel, since the length of a pixel changes with the scale.
    interactor->SetKeyEventInformation(0, 0, 0, 1, "Left");
    interactor->InvokeEvent(vtkCommand::KeyPressEvent);
    EXPECT_NEAR(focalX(), x - 20 * step, 1e-6);
    key('w');
    EXPECT_NEAR(focalY(), y + 20 * step, 1e-6);
    key('r');
    EXPECT_NEAR(focalX(), x - 20 * step, 1e-6);
    EXPECT_NEAR(scale(), 100 / 1.21, 1e-6);
}

}  // namespace
