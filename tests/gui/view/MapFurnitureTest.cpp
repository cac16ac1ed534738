/*
 * Checks what the map draws over the model and measures on it: the scale bar, the notice line, the
 * push-pin and the ruler's line and path. The fixture puts a bare canvas and a tool menu into a
 * plain window and links them through a style switch, so triggering a menu action changes the
 * interactor's style. Tests set the view with showMap, send events at display pixels, and compare
 * labels, actors or captured pixels with lengths worked out separately from the same pixels.
 * Lengths are geodesic unless a test sets coordinateSystemId to 1, which makes them plane lengths.
 */
#include "gui/view/MapInteraction.h"
#include "gui/modpath/MapToolStyles.h"
#include "gui/shell/Shell.h"
#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "core/geometry/Geodesy.h"
#include "gui/canvas/ImageExportSettings.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/MapViewGeoreference.h"
#include "gui/canvas/RulerDialog.h"
#include "gui/canvas/VLogo.h"
#include "gui/canvas/VPushPin.h"
#include "gui/canvas/VScale.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/view/VPolyline.h"
#include "gui/view/XInteractorStyle_MeasureTool.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QTest>
#include <QTimerEvent>

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkCommand.h>
#include <vtkInteractorObserver.h>
#include <vtkMapper2D.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderWindow.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const QString kWgs84 = QStringLiteral("WGE");

class MapFurnitureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixes the units of the two ruler tabs, so that the label texts do not depend on a
        // preference.
        appData.preferences().lineUnit = 0;
        appData.preferences().pathUnit = 0;
        window.resize(500, 400);
        canvas = new XCanvas3D(appData.mapView(), &window);
        auto interaction = std::make_unique<MapInteraction>(*canvas, shell.parts());
        // Must come before the move below, which empties the local pointer. The object itself
        // stays at its address, so the reference held by the styles remains good when the canvas
        // owns it.
        styles = std::make_unique<MapToolStyles>(*interaction);
        canvas->setInteraction(std::move(interaction));
        window.setCentralWidget(canvas);
        menu = new ToolMenu(QStringLiteral("&Tools"), &window, shell.parts().selection, shell.parts().session,
                                shell.parts().mapView, shell.parts().preferences, shell.parts().settingsFile, nullptr);
        // Tool actions reach the interactor styles only through this callback. It uses styles when
        // it is called, so they have to exist before the first action is triggered.
        menu->setStyleSwitch([this](ToolMenu::ToolMode mode) { styles->activate(mode); });
        window.show();
        // Pixel sizes and captured pictures need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        interactor = canvas->m_interactor;
    }
    void TearDown() override
    {
        // Tests of the measure tool end with the ruler still open.
        menu->ruler()->hide();
    }

    // In pixels of the renderer. A grabbed framebuffer may be taller, which is why some tests
    // scale by the ratio of the two heights.
    int viewHeight() { return canvas->m_renderer->GetSize()[1]; }
    // A view centred on the map point whose pixels are `pixel` map units wide.
    void showMap(double x, double y, double pixel)
    {
        // The camera works in view coordinates, which differ from map coordinates once the view is
        // turned. A rotation therefore has to be set before showMap is called.
        const ZPoint2D centre = appData.mapView().mapToView(ZPoint2D(x, y));
        // The camera takes half the height of the view in world units: 10 units per pixel in a
        // view 400 pixels high give 10 * 400 / 2 = 2000.
        canvas->SetCameraView(centre.x, centre.y, pixel * viewHeight() / 2.0);
    }
    void send(unsigned long event, double x, double y)
    {
        // The two zeros are the Ctrl and Shift keys, not pressed. The position is rounded to a
        // whole pixel, so an expected value has to start from the rounded pixel too.
        interactor->SetEventInformation(int(std::lround(x)), int(std::lround(y)), 0, 0);
        interactor->InvokeEvent(event);
    }
    void click(double x, double y)
    {
        // The move lets the style find what lies under the pointer before the press arrives.
        send(vtkCommand::MouseMoveEvent, x, y);
        send(vtkCommand::LeftButtonPressEvent, x, y);
        send(vtkCommand::LeftButtonReleaseEvent, x, y);
        // Two clicks in a row are never taken for a double click here.
        MapInteraction::of(*canvas)->measureStyle()->ResetClicks();
    }
    // The reverse of displayOf: from a display pixel to the view plane, then back through the
    // view's rotation to the map. The depth given does not matter for x and y, because the view is
    // a parallel projection.
    ZPoint2D mapPointAt(double dx, double dy)
    {
        double world[4];
        vtkInteractorObserver::ComputeDisplayToWorld(canvas->m_renderer, dx, dy, 0, world);
        return appData.mapView().viewToMap(ZPoint2D(world[0], world[1]));
    }
    // Not rounded, unlike the position that send passes on.
    ZPoint2D displayOf(const ZPoint2D& map)
    {
        const ZPoint2D view = appData.mapView().mapToView(map);
        double display[3];
        vtkInteractorObserver::ComputeWorldToDisplay(canvas->m_renderer, view.x, view.y, 0, display);
        return ZPoint2D(display[0], display[1]);
    }
    // Returns longitude as x and latitude as y, in degrees. The conversion reports success with 0;
    // a failure is recorded but does not stop the test.
    ZPoint2D lonLatAt(double dx, double dy)
    {
        const ZPoint2D p = mapPointAt(dx, dy);
        double lat = 0, lng = 0;
        EXPECT_EQ(mercatorToGeodetic(p.x, p.y, kWgs84, &lat, &lng, kWgs84), 0);
        return ZPoint2D(lng, lat);
    }
    // The points hold (longitude, latitude) while the distance function takes latitude first,
    // hence y before x.
    double vincentyBetween(const ZPoint2D& a, const ZPoint2D& b) { return vincentyDistance(a.y, a.x, b.y, b.x); }
    // Null counts as not shown, so the result is false both for an actor taken out of the renderer
    // and for a pointer that was reset.
    static bool inRenderer(vtkRenderer* renderer, vtkProp* prop) { return prop && renderer->HasViewProp(prop); }
    // Display x of point i of the scale bar.
    static double barX(VScale* scale, int i)
    {
        // Needs a bar that is drawn, as BarActor is used without a check. The points are in
        // display pixels. The end of the bar is point 2 when it has one unit, and the metric end
        // is point 3 when it has two.
        auto* data = vtkPolyData::SafeDownCast(vtkPolyDataMapper2D::SafeDownCast(scale->BarActor->GetMapper())->GetInput());
        return data->GetPoint(i)[0];
    }
    RulerDialog* ruler() { return menu->ruler(); }
    // Pixels of the view's picture within `radius` of a display point whose colour passes `test`.
    int pixelsAround(const ZPoint2D& display, int radius, const std::function<bool(const QColor&)>& test)
    {
        // Captured without magnification, so that one display pixel is one picture pixel.
        const QImage picture = MapViewGeoreference::capture(canvas->m_renderWindow, 1);
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                // Display rows count from the bottom and picture rows from the top: in a picture
                // 400 pixels high, display y = 100 is row 299. Positions outside the picture are
                // skipped before their colour is read.
                const QPoint p(int(std::lround(display.x)) + dx, picture.height() - 1 - int(std::lround(display.y)) - dy);
                count += picture.rect().contains(p) && test(picture.pixelColor(p));
            }
        return count;
    }
    // Leaves room for blended edges. Red needs green below 90 and yellow needs it above 200, so no
    // pixel passes both tests.
    static bool isRed(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
    static bool isYellow(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() < 90; }

    Shell shell;
    // Members die in reverse order: the styles before the window that owns the canvas and its
    // interaction, and the window before the shell whose parts it uses.
    GAppData& appData = shell.data();
    QMainWindow window;
    std::unique_ptr<MapToolStyles> styles;
    XCanvas3D* canvas = nullptr;
    ToolMenu* menu = nullptr;
    vtkRenderWindowInteractor* interactor = nullptr;
};

// ---- Scale bar -------------------------------------------------------------------------------

TEST_F(MapFurnitureTest, CartesianBarShowsARoundNumberOfModelUnits)
{
    appData.session().coordinateSystemId = 1;
    struct Case
    {
        // Map units covered by 120 pixels, from which the bar's round length is taken. With 1500
        // the expected bar is 1000 units, the next round length below.
        double unitsPer120Pixels;
        double barUnits;
        const char* label;
    } cases[] = {{1200, 1000, "1000"}, {12000, 10000, "10 k"}, {1500, 1000, "1000"}};
    for (const Case& c : cases) {
        showMap(0, 0, c.unitsPer120Pixels / 120);
        VScale* scale = canvas->m_scale;
        scale->Refresh();
        ASSERT_TRUE(scale->BarActor);
        EXPECT_STREQ(scale->MetricLabelActor->GetInput(), c.label);
        EXPECT_FALSE(scale->ImperialLabelActor);
        // The bar starts 6 pixels from the left edge. For 1200 units per 120 pixels a pixel is 10
        // units, so 1000 units end at 6 + 100 = 106; for 1500 a pixel is 12.5 units and the end is
        // 6 + 80 = 86.
        const double end = 6 + c.barUnits / (c.unitsPer120Pixels / 120);
        EXPECT_NEAR(barX(scale, 2), end, 1.0);
        EXPECT_TRUE(inRenderer(canvas->m_overlayRenderer, scale->BarActor));
    }
    // The bar is drawn: its top line has the scale colour, beyond its end the background shows.
    showMap(0, 0, 10);
    canvas->m_scale->Refresh();
    const QImage picture = canvas->vtkWidget()->grabFramebuffer();
    const double ratio = picture.height() / double(viewHeight());
    // The row 20 display pixels above the bottom, counted from the top of the picture: row 379
    // when the picture is 400 high and the ratio is 1.
    const int row = int(std::lround(picture.height() - 1 - 20 * ratio));
    const auto isScaleColour = [&](int x) {
        const QColor pixel = picture.pixelColor(int(std::lround(x * ratio)), row);
        const QColor expected = appData.preferences().scaleColor;
        return std::abs(pixel.red() - expected.red()) < 40 && std::abs(pixel.green() - expected.green()) < 40
               && std::abs(pixel.blue() - expected.blue()) < 40;
    };
    // At 10 units per pixel the bar runs from 6 to 106, so 60 lies on it and 140 beyond it.
    EXPECT_TRUE(isScaleColour(60));
    EXPECT_FALSE(isScaleColour(140));
}

TEST_F(MapFurnitureTest, MagnifiedPictureShowsTheBarInProportion)
{
    appData.session().coordinateSystemId = 1;
    showMap(0, 0, 10);
    // Columns of the picture where the bar's top line shows the scale colour.
    const auto barColumns = [this](const QImage& picture, int m) {
        // The line's height above the bottom grows with the magnification m as well: 20 rows at 1,
        // 40 at 2.
        const int row = picture.height() - 1 - 20 * m;
        int first = -1, last = -1;
        const QColor expected = appData.preferences().scaleColor;
        // The left half is enough: the bar ends near column 106 of about 500, and near 212 of 1000
        // when magnified.
        for (int x = 0; x < picture.width() / 2; ++x) {
            const QColor c = picture.pixelColor(x, row);
            if (std::abs(c.red() - expected.red()) < 40 && std::abs(c.green() - expected.green()) < 40
                && std::abs(c.blue() - expected.blue()) < 40) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return std::make_pair(first, last);
    };
    canvas->m_scale->Refresh();
    const QImage plain = MapViewGeoreference::capture(canvas->m_renderWindow, 1);
    QImage magnified;
    {
        const ImageExportSettings::Magnified twice(2);
        // The bar is built in pixels, so it has to be rebuilt while the magnification is in force.
        // The extra block limits that setting to these lines.
        canvas->m_scale->Refresh();
        magnified = MapViewGeoreference::capture(canvas->m_renderWindow, 2);
    }
    ASSERT_EQ(magnified.width(), 2 * plain.width());
    const auto a = barColumns(plain, 1), b = barColumns(magnified, 2);
    ASSERT_GE(a.first, 0);
    ASSERT_GE(b.first, 0);
    // A bar from 6 to 106 should become one from 12 to 212. The few pixels allowed cover rounding
    // and blended edges at both ends.
    EXPECT_NEAR(b.second - b.first, 2 * (a.second - a.first), 4);
    EXPECT_NEAR(b.first, 2 * a.first, 3);
}

TEST_F(MapFurnitureTest, HiddenScaleOnlyRemovesTheBar)
{
    appData.session().coordinateSystemId = 1;
    showMap(0, 0, 10);
    canvas->m_scale->Refresh();
    // After the second Refresh this serves only as an address to look up in the renderer, as the
    // scale has let go of the actor.
    vtkProp* bar = canvas->m_scale->BarActor;
    ASSERT_TRUE(inRenderer(canvas->m_overlayRenderer, bar));
    appData.preferences().scaleVisible = false;
    canvas->m_scale->Refresh();
    EXPECT_FALSE(inRenderer(canvas->m_overlayRenderer, bar));
    EXPECT_FALSE(canvas->m_scale->BarActor);
    EXPECT_FALSE(canvas->m_scale->MetricLabelActor);
}

TEST_F(MapFurnitureTest, GeographicBarShowsBothUnitsAndIgnoresTheViewsTurn)
{
    // About 45 degrees north, 50 m per pixel.
    const ZPoint2D place(1.0e6, 5.6e6);
    showMap(place.x, place.y, 50);
    VScale* scale = canvas->m_scale;
    scale->Refresh();
    ASSERT_TRUE(scale->BarActor);
    ASSERT_TRUE(scale->ImperialLabelActor);
    // 120 pixels cover the geodesic length between the map points at both ends of the bar.
    const ZPoint2D a = lonLatAt(6, 6), b = lonLatAt(126, 6);
    const double metres = greatCircleDistance(a.y, a.x, b.y, b.x);
    ASSERT_GT(metres, 3500);
    ASSERT_LT(metres, 7500);
    EXPECT_STREQ(scale->MetricLabelActor->GetInput(), "5000 m");
    const QString imperial = QString::fromUtf8(scale->ImperialLabelActor->GetInput());
    EXPECT_TRUE(imperial.endsWith(QLatin1String(" mi")) || imperial.endsWith(QLatin1String(" ft"))) << imperial.toStdString();
    const double metricEnd = barX(scale, 3);
    // With about 4250 m in 120 pixels, 5000 m need about 141 pixels, so the bar ends near 147.
    EXPECT_NEAR(metricEnd, 6 + 5000 / metres * 120, 1.5);

    // The same place in a view turned 30 degrees about a far centre: the same bar.
    appData.mapView().setRotation(PlaneRotation(30, ZPoint2D(0, 0)));
    showMap(place.x, place.y, 50);
    scale->Refresh();
    ASSERT_TRUE(scale->BarActor);
    EXPECT_STREQ(scale->MetricLabelActor->GetInput(), "5000 m");
    EXPECT_NEAR(barX(scale, 3), metricEnd, 1.0);
}

TEST_F(MapFurnitureTest, TheBarHidesWhileTheViewMovesAndComesBackAtRelease)
{
    appData.session().coordinateSystemId = 1;
    const auto wheel = [this] { send(vtkCommand::MouseWheelForwardEvent, 250, 200); };
    // A wheel turn has no release of its own, so a plain left click serves as the event that
    // brings the bar back.
    const auto leftClick = [this] {
        send(vtkCommand::MouseMoveEvent, 250, 200);
        send(vtkCommand::LeftButtonPressEvent, 250, 200);
        send(vtkCommand::LeftButtonReleaseEvent, 250, 200);
    };
    const auto rightDrag = [this] {
        send(vtkCommand::RightButtonPressEvent, 250, 200);
        send(vtkCommand::MouseMoveEvent, 250, 210);
        send(vtkCommand::MouseMoveEvent, 250, 220);
    };
    const auto rightRelease = [this] { send(vtkCommand::RightButtonReleaseEvent, 250, 220); };
    struct Gesture
    {
        const char* name;
        // A pointer to a member of ToolMenu, so that the table can name an action and the loop
        // looks it up in the menu.
        QAction* ToolMenu::*tool;
        std::function<void()> move, release;
    } gestures[] = {{"wheel, pan tool", &ToolMenu::panAction, wheel, leftClick},
                    {"right drag, pan tool", &ToolMenu::panAction, rightDrag, rightRelease},
                    {"wheel, zoom tool", &ToolMenu::zoomAction, wheel, leftClick},
                    {"wheel, measure tool", &ToolMenu::measureAction, wheel, leftClick},
                    {"right drag, measure tool", &ToolMenu::measureAction, rightDrag, rightRelease}};
    for (const Gesture& g : gestures) {
        (menu->*g.tool)->trigger();
        // Each gesture starts from the same 10 units per pixel, whatever zoom the one before left
        // behind.
        showMap(0, 0, 10);
        canvas->m_scale->Refresh();
        const double endBefore = barX(canvas->m_scale, 2);
        g.move();
        // Holds whether the scale removed the actor from the renderer or dropped its pointer too.
        EXPECT_FALSE(inRenderer(canvas->m_overlayRenderer, canvas->m_scale->BarActor)) << g.name;
        g.release();
        // Fatal, because barX below needs a bar that is there.
        ASSERT_TRUE(inRenderer(canvas->m_overlayRenderer, canvas->m_scale->BarActor)) << g.name;
        // Redrawn for the new scale: the same round length now spans another number of pixels.
        EXPECT_GT(std::abs(barX(canvas->m_scale, 2) - endBefore), 5) << g.name;
    }
}

// ---- Notice line ----------------------------------------------------------------------------

TEST_F(MapFurnitureTest, NoticeLineIsGreyAndCentredInTheViewAsShownAndResized)
{
    VLogo* logo = canvas->m_logo;
    // Centred in the window as first shown, without any refresh of its own.
    QCoreApplication::processEvents();
    const auto expectCentred = [this, logo](int windowWidth) {
        ASSERT_TRUE(logo->TextActor);
        EXPECT_TRUE(canvas->m_overlayRenderer->HasViewProp(logo->TextActor));
        auto* mapper = vtkTextMapper::SafeDownCast(logo->TextActor->GetMapper());
        ASSERT_TRUE(mapper);
        const int textWidth = mapper->GetWidth(canvas->m_overlayRenderer);
        EXPECT_GT(textWidth, 0);
        EXPECT_EQ(canvas->m_renderWindow->GetSize()[0], windowWidth);
        // The division is between integers, so an odd remainder loses a half: (500 - 121) / 2
        // gives 189 where the exact middle is 189.5. The tolerance covers that half pixel.
        EXPECT_NEAR(logo->TextActor->GetPosition()[0], (windowWidth - textWidth) / 2, 0.5);
        EXPECT_DOUBLE_EQ(logo->TextActor->GetPosition()[1], 6);
    };
    expectCentred(canvas->width());
    auto* mapper = vtkTextMapper::SafeDownCast(logo->TextActor->GetMapper());
    EXPECT_STREQ(mapper->GetInput(), "Gravale");
    double colour[3];
    mapper->GetTextProperty()->GetColor(colour);
    for (double c : colour)
        EXPECT_NEAR(c, 100 / 255.0, 1e-9);

    // A wider window: the line moves to the new middle and the old one is gone.
    vtkActor2D* first = logo->TextActor;
    // An extra reference keeps the old actor alive. Otherwise its memory could be freed and reused
    // for the new actor, and the lookup below would find that one at the same address. The
    // UnRegister at the end gives the reference back.
    first->Register(nullptr);
    window.resize(700, 400);
    // Runs the event loop so that the resize and the redraw it causes are done before the new
    // position is read.
    QTest::qWait(50);
    ASSERT_EQ(canvas->width(), 700);
    expectCentred(700);
    EXPECT_FALSE(canvas->m_overlayRenderer->HasViewProp(first));
    first->UnRegister(nullptr);
}

TEST_F(MapFurnitureTest, PixelSizeIsTheWorldLengthOfOnePixel)
{
    for (double pixel : {0.5, 10.0, 250.0}) {
        showMap(0, 0, pixel);
        // Under a parallel projection depth must not change the size, so points far below the map
        // plane give the same value as z = 0.
        for (double z : {0.0, -2000.0, -3995.0})
            EXPECT_NEAR(canvas->GetPixelSize(z), pixel, 1e-6 * pixel) << pixel << " at " << z;
    }
}

// ---- Push-pin --------------------------------------------------------------------------------

TEST_F(MapFurnitureTest, PushPinMarksItsPlaceInTheTurnedViewUntilItsTimerFires)
{
    appData.mapView().setRotation(PlaneRotation(30, ZPoint2D(0, 0)));
    showMap(5000, 2000, 10);
    VPushPin* pin = appData.mapView().pushPin();
    ASSERT_TRUE(pin);
    const auto centreOf = [](vtkActor* actor) {
        double bounds[6];
        actor->GetBounds(bounds);
        return ZPoint2D((bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2);
    };
    pin->Point = ZPoint2D(5000, 2000);
    pin->Show();
    ASSERT_TRUE(pin->Actor);
    EXPECT_TRUE(canvas->m_renderer->HasViewProp(pin->Actor));
    const ZPoint2D view = appData.mapView().mapToView(pin->Point);
    EXPECT_NEAR(centreOf(pin->Actor).x, view.x, 1e-3);
    EXPECT_NEAR(centreOf(pin->Actor).y, view.y, 1e-3);
    // Makes sure the turn matters here: 30 degrees about the origin move this point by about 2790
    // units, so a pin placed without the rotation would fail the checks above.
    EXPECT_GT(std::hypot(view.x - 5000, view.y - 2000), 1000);
    EXPECT_NE(pin->TimerId, 0);
    // The red head of the pin shows in the picture around the point's place on screen.
    const auto redPixelsAround = [this](const ZPoint2D& map) { return pixelsAround(displayOf(map), 14, isRed); };
    EXPECT_GT(redPixelsAround(pin->Point), 10);
    vtkActor* first = pin->Actor;
    // Held for the same reason as the old notice line: its address must not pass to the actor that
    // the second Show creates.
    first->Register(nullptr);

    // A second Show moves the pin and restarts the timer.
    pin->Point = ZPoint2D(5200, 1900);
    pin->Show();
    vtkActor* moved = pin->Actor;
    ASSERT_TRUE(moved);
    EXPECT_NEAR(centreOf(moved).x, appData.mapView().mapToView(pin->Point).x, 1e-3);
    EXPECT_FALSE(canvas->m_renderer->HasViewProp(first));
    first->UnRegister(nullptr);
    EXPECT_NE(pin->TimerId, 0);

    // Delivers the timer's event by hand, so the test need not wait for the real timeout. The id
    // has to be the current one, set by the second Show.
    QTimerEvent due(pin->TimerId);
    QCoreApplication::sendEvent(pin, &due);
    EXPECT_FALSE(pin->Actor);
    EXPECT_EQ(pin->TimerId, 0);
    EXPECT_FALSE(canvas->m_renderer->HasViewProp(moved));
    EXPECT_EQ(redPixelsAround(pin->Point), 0);
}

// ---- Measure tool ----------------------------------------------------------------------------

TEST_F(MapFurnitureTest, MeasureToolSwitchesTheRulerAndTheStyle)
{
    menu->measureAction->trigger();
    // Shows that the action went through the style switch set in SetUp, not only that the ruler
    // opened.
    EXPECT_EQ(interactor->GetInteractorStyle(), MapInteraction::of(*canvas)->measureStyle());
    EXPECT_TRUE(ruler()->isVisible());
    EXPECT_EQ(ruler()->windowTitle(), QStringLiteral("Measure"));
    menu->zoomAction->trigger();
    EXPECT_FALSE(ruler()->isVisible());
    EXPECT_TRUE(menu->zoomAction->isChecked());
}

TEST_F(MapFurnitureTest, LineTabMeasuresTwoClicksAndAThirdStartsAgain)
{
    showMap(1.0e6, 5.6e6, 20);
    menu->measureAction->trigger();
    ruler()->tabWidget->setCurrentIndex(0);
    click(100, 100);
    send(vtkCommand::MouseMoveEvent, 300, 250);
    click(300, 250);
    // Worked out after the clicks from the same pixels, which is right only because clicks leave
    // the view where it is.
    const double expected = vincentyBetween(lonLatAt(100, 100), lonLatAt(300, 250));
    EXPECT_EQ(ruler()->label1->text(), RulerDialog::formatLength(expected));
    EXPECT_TRUE(MapInteraction::of(*canvas)->measureLine()->Finished);

    click(200, 200);
    EXPECT_EQ(ruler()->label1->text(), QStringLiteral("0.00"));
    // One click, yet two points: the second is the free end of the new line and still lies on the
    // first, as the length 0.00 shows.
    EXPECT_EQ(MapInteraction::of(*canvas)->measureLine()->MapPoints.size(), 2);
    EXPECT_FALSE(MapInteraction::of(*canvas)->measureLine()->Finished);
}

TEST_F(MapFurnitureTest, PathTabSumsClicksAndARightClickOnAVertexRemovesTheLast)
{
    showMap(1.0e6, 5.6e6, 20);
    menu->measureAction->trigger();
    ruler()->tabWidget->setCurrentIndex(1);
    const ZPoint2D clicks[3] = {ZPoint2D(100, 100), ZPoint2D(300, 120), ZPoint2D(250, 300)};
    for (const ZPoint2D& c : clicks)
        click(c.x, c.y);
    const ZPoint2D p0 = lonLatAt(100, 100), p1 = lonLatAt(300, 120), p2 = lonLatAt(250, 300);
    // The lengths are added first and formatted once, so the rounding of the single parts does not
    // enter the text.
    EXPECT_EQ(ruler()->label2->text(), RulerDialog::formatLength(vincentyBetween(p0, p1) + vincentyBetween(p1, p2)));
    // On screen: a red square at each click, joined by yellow lines.
    for (const ZPoint2D& c : clicks)
        EXPECT_GT(pixelsAround(c, 3, isRed), 8) << c.x << ", " << c.y;
    // The pixel halfway between the clicks (100, 100) and (300, 120), searched in a square of 5 x
    // 5 pixels.
    EXPECT_GT(pixelsAround(ZPoint2D(200, 110), 2, isYellow), 0);

    // Away from the vertices a right click keeps every point.
    send(vtkCommand::MouseMoveEvent, 150, 250);
    EXPECT_EQ(MapInteraction::of(*canvas)->measureStyle()->State, 12);
    send(vtkCommand::RightButtonPressEvent, 150, 250);
    send(vtkCommand::RightButtonReleaseEvent, 150, 250);
    EXPECT_EQ(MapInteraction::of(*canvas)->measurePath()->MapPoints.size(), 3);

    // Over the middle vertex the hand shows; a right click removes the last point and the
    // rest keeps its length (the same method as for clicks).
    send(vtkCommand::MouseMoveEvent, 300, 120);
    // The state is 11 with a vertex under the pointer and 12 without one; the right click acts on
    // this difference.
    EXPECT_EQ(MapInteraction::of(*canvas)->measureStyle()->State, 11);
    send(vtkCommand::RightButtonPressEvent, 300, 120);
    send(vtkCommand::RightButtonReleaseEvent, 300, 120);
    EXPECT_EQ(MapInteraction::of(*canvas)->measurePath()->MapPoints.size(), 2);
    // The pointer is on the middle vertex but the last one goes, so the part from p0 to p1
    // remains.
    EXPECT_EQ(ruler()->label2->text(), RulerDialog::formatLength(vincentyBetween(p0, p1)));
}

TEST_F(MapFurnitureTest, DraggingAPathVertexMeasuresWithTheSameMethodAsClicks)
{
    showMap(1.0e6, 5.6e6, 20);
    menu->measureAction->trigger();
    ruler()->tabWidget->setCurrentIndex(1);
    click(100, 100);
    click(300, 120);
    click(250, 300);
    const QString clicked = ruler()->label2->text();
    const ZPoint2D p0 = lonLatAt(100, 100), p2 = lonLatAt(250, 300);

    // Drag the middle vertex away: the length follows on every move.
    send(vtkCommand::MouseMoveEvent, 300, 120);
    ASSERT_EQ(MapInteraction::of(*canvas)->measureStyle()->State, 11);
    send(vtkCommand::LeftButtonPressEvent, 300, 120);
    send(vtkCommand::MouseMoveEvent, 330, 160);
    const ZPoint2D moved = lonLatAt(330, 160);
    // Checked before the button is released, so the length has to follow the move itself.
    EXPECT_EQ(ruler()->label2->text(), RulerDialog::formatLength(vincentyBetween(p0, moved) + vincentyBetween(moved, p2)));
    // Back to where it was: the length is the one the clicks gave.
    send(vtkCommand::MouseMoveEvent, 300, 120);
    send(vtkCommand::LeftButtonReleaseEvent, 300, 120);
    // The vertex is back on the pixel of its click, so even the last digit has to agree. A drag
    // measured with another formula would show here.
    EXPECT_EQ(ruler()->label2->text(), clicked);
    EXPECT_EQ(MapInteraction::of(*canvas)->measurePath()->MapPoints.size(), 3);
}

TEST_F(MapFurnitureTest, LeftDragOnEmptyMapPansAndAddsNoPoint)
{
    showMap(1.0e6, 5.6e6, 20);
    menu->measureAction->trigger();
    ruler()->tabWidget->setCurrentIndex(1);
    const ZPoint2D before = mapPointAt(250, 200);
    send(vtkCommand::MouseMoveEvent, 250, 200);
    send(vtkCommand::LeftButtonPressEvent, 250, 200);
    // Five steps of (12, 6) lead from (250, 200) to (310, 230), the pixel of the release. The
    // movement is what tells a pan from a click, which would add a point.
    for (int i = 1; i <= 5; ++i)
        send(vtkCommand::MouseMoveEvent, 250 + 12 * i, 200 + 6 * i);
    send(vtkCommand::LeftButtonReleaseEvent, 310, 230);
    EXPECT_TRUE(MapInteraction::of(*canvas)->measurePath()->MapPoints.isEmpty());
    // The map followed the pointer.
    const ZPoint2D after = mapPointAt(310, 230);
    // The map point grabbed at the start must now lie under the release pixel, within one and a
    // half pixels of 20 units each.
    EXPECT_NEAR(after.x, before.x, 20 * 1.5);
    EXPECT_NEAR(after.y, before.y, 20 * 1.5);
}

TEST_F(MapFurnitureTest, CartesianProjectMeasuresPlaneLengths)
{
    appData.session().coordinateSystemId = 1;
    // Centred on the middle of the line measured below. At 15 units per pixel it covers 200 by
    // about 267 pixels, so both ends fit into the window.
    showMap(1500, 2000, 15);
    menu->measureAction->trigger();
    ruler()->tabWidget->setCurrentIndex(0);
    const ZPoint2D a = displayOf(ZPoint2D(0, 0)), b = displayOf(ZPoint2D(3000, 4000));
    click(a.x, a.y);
    send(vtkCommand::MouseMoveEvent, b.x, b.y);
    click(b.x, b.y);
    // The click was sent at the rounded pixel, so the expected length is taken between the map
    // points of those pixels and not between the exact ends.
    const ZPoint2D pa = mapPointAt(std::lround(a.x), std::lround(a.y));
    const ZPoint2D pb = mapPointAt(std::lround(b.x), std::lround(b.y));
    EXPECT_EQ(ruler()->label1->text(), RulerDialog::formatLength(std::hypot(pb.x - pa.x, pb.y - pa.y)));
    // Each end may be off by half a pixel in x and in y, together about 1.4 pixels at most, so two
    // pixels of 15 units are enough.
    EXPECT_NEAR(MapInteraction::of(*canvas)->measureLine()->GetLength(), 5000, 15 * 2);

    // Built without clicks, so no pixel rounding enters: the sides 3000 and 4000 give exactly
    // 5000.
    VPolyline exact(&appData.mapView());
    exact.AddPoint(0, 0, 0, 0);
    exact.AddPoint(3000, 4000, 3000, 4000);
    EXPECT_EQ(RulerDialog::formatLength(exact.GetLength()), QStringLiteral("5000.00"));
}

TEST_F(MapFurnitureTest, PolylineLengthOfOneDegreeOnTheEquator)
{
    VPolyline line(&appData.mapView());
    line.AddPoint(0, 0, 0, 0);
    EXPECT_EQ(line.GetLength(), 0);
    // The first pair is the map position, the second longitude and latitude. One degree along the
    // equator is 2 * pi * 6378137 / 360 = 111319.49 m. The equator is a special case for
    // Vincenty's formula, which divides by a term that is zero there.
    line.AddPoint(111319.49, 0, 1, 0);
    EXPECT_EQ(RulerDialog::formatLength(line.GetLength()), QStringLiteral("111319.49"));
}

TEST_F(MapFurnitureTest, RulerClearEmptiesBothMeasurements)
{
    showMap(1.0e6, 5.6e6, 20);
    menu->measureAction->trigger();
    ruler()->tabWidget->setCurrentIndex(1);
    click(100, 100);
    click(200, 150);
    // Without points in the path the checks after the button's click would pass for nothing.
    ASSERT_EQ(MapInteraction::of(*canvas)->measurePath()->MapPoints.size(), 2);
    ruler()->buttonClear->click();
    EXPECT_TRUE(MapInteraction::of(*canvas)->measurePath()->MapPoints.isEmpty());
    EXPECT_TRUE(MapInteraction::of(*canvas)->measureLine()->MapPoints.isEmpty());
    EXPECT_EQ(ruler()->label2->text(), QStringLiteral("0.00"));
}

}  // namespace
