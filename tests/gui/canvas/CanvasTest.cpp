/*
 * Draws red squares on a canvas that is really shown and judges the outcome by the grabbed picture
 * and by the state of the camera. The fixture ties canvas, visual object and map view to one
 * application data object. A test creates an actor through the visual object, adds it to the main
 * renderer and measures the red pixels in the next picture; camera moves are checked by where that
 * area goes or by focal point, scale and extent.
 */
#include "gui/app/GAppData.h"
#include "core/tree/ZObjectData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/XCanvas3D.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>

#include <gtest/gtest.h>

namespace {

// A square from (x0, y0) to (x1, y1) as a polygon.
vtkSmartPointer<vtkPolyData> square(VObject& visual, double x0, double y0, double x1, double y1)
{
    auto data = vtkSmartPointer<vtkPolyData>::New();
    vtkNew<vtkPoints> points;
    // The corners follow the outline; in a crossed order the polygon would not be a square.
    points->InsertNextPoint(x0, y0, 0);
    points->InsertNextPoint(x1, y0, 0);
    points->InsertNextPoint(x1, y1, 0);
    points->InsertNextPoint(x0, y1, 0);
    data->SetPoints(points);
    // Polygon data needs its cell storage allocated before a cell is inserted.
    data->Allocate(1);
    visual.InsertPolygonCell(data, 4, 0);
    return data;
}

// The centre is the mean position of the red pixels and has a meaning only when count is above 0.
struct RedArea {
    int count = 0;
    double centreX = 0;
    double centreY = 0;
};

RedArea redArea(const QImage& image)
{
    RedArea area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // Red within a margin: (210, 50, 50) counts, (190, 0, 0) does not.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                ++area.count;
                area.centreX += x;
                area.centreY += y;
            }
        }
    // Until here the centres hold sums; without a red pixel they stay 0 instead of being divided
    // by 0.
    if (area.count > 0) {
        area.centreX /= area.count;
        area.centreY /= area.count;
    }
    return area;
}

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = new XCanvas3D(appData.mapView());
        canvas->resize(400, 300);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
        data.m_bVisible = true;
        visual = std::make_unique<VObject>(nullptr, &data, &appData.mapView());
        // The last argument is the parallel scale, half the height in view: 200 units fill 300
        // pixels, which makes 1.5 pixels a unit.
        canvas->SetCameraView(0, 0, 100);
        appData.mapView().updateViewScaleFactors();
    }
    void TearDown() override
    {
        // The visual object goes while the canvas still exists; appData and data are members and
        // outlive both.
        visual.reset();
        delete canvas;
    }
    QImage grab()
    {
        canvas->render();
        // Lets queued repaints run before the picture is taken.
        QApplication::processEvents();
        return canvas->grab().toImage();
    }

    GAppData appData;
    ZObjectData data;
    XCanvas3D* canvas = nullptr;
    std::unique_ptr<VObject> visual;
};

// Follows one actor from creation through drawing, hiding and showing to Clear. The first picture
// must hold no red, so any red found later comes from this actor.
TEST_F(CanvasTest, ActorOfAVisualObjectIsDrawnAndPickable)
{
    EXPECT_EQ(appData.mapView().canvas(), canvas);
    EXPECT_EQ(appData.mapView().mainRenderer(), canvas->m_renderer);
    EXPECT_TRUE(appData.mapView().camera()->GetParallelProjection());
    EXPECT_EQ(redArea(grab()).count, 0);

    visual->CreateColoredActor(square(*visual, -20, -20, 20, 20), canvas->m_propToObject, visual->m_props1,
                               QColor(255, 0, 0), 250, 0, 0xFFFF, nullptr, true, false);
    ASSERT_EQ(visual->m_props1->GetNumberOfItems(), 1);
    auto* actor = vtkActor::SafeDownCast(visual->m_props1->GetItemAsObject(0));
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 1.0) << "opacity 250 is capped at opaque";
    EXPECT_EQ(canvas->m_propToObject.value(actor), visual.get());

    visual->AddToMainRenderer(true);
    // A side of 40 units is about 60 pixels, so some 3600 red pixels are expected around the
    // middle of the 400 by 300 view.
    const RedArea shown = redArea(grab());
    EXPECT_GT(shown.count, 1000);
    EXPECT_NEAR(shown.centreX, 200, 5);
    EXPECT_NEAR(shown.centreY, 150, 5);

    visual->Hide(true);
    EXPECT_EQ(redArea(grab()).count, 0);
    EXPECT_FALSE(canvas->m_propToObject.contains(actor)) << "hidden actors are no longer pickable";
    visual->Show(true);
    EXPECT_GT(redArea(grab()).count, 1000);
    data.m_bVisible = false;
    visual->Hide(false);
    visual->Show(true);
    EXPECT_EQ(redArea(grab()).count, 0) << "an object switched off shows nothing";
    visual->Clear(false);
    EXPECT_EQ(visual->m_props1->GetNumberOfItems(), 0);
}

TEST_F(CanvasTest, PanAndZoomMoveWhatIsDrawn)
{
    visual->CreateColoredActor(square(*visual, -10, -10, 10, 10), canvas->m_propToObject, visual->m_props1,
                               QColor(255, 0, 0), 100, 0, 0xFFFF, nullptr, false, false);
    visual->AddToMainRenderer(true);
    const RedArea before = redArea(grab());
    ASSERT_GT(before.count, 0);

    canvas->SetCameraView(30, 0, 100);  // pan: the view centre moves right, the square left
    const RedArea panned = redArea(grab());
    // The pan of 30 units comes to about 45 pixels, so a limit of 20 leaves room.
    EXPECT_LT(panned.centreX, before.centreX - 20);
    EXPECT_NEAR(panned.centreY, before.centreY, 3);

    canvas->SetCameraView(30, 0, 50);  // zoom in: the square doubles in width and height
    const RedArea zoomed = redArea(grab());
    // The side grows from about 30 to 60 pixels and the area from 900 to 3600, hence the ratio of
    // 4; the tolerance is for the edges.
    EXPECT_NEAR(double(zoomed.count) / panned.count, 4.0, 0.5);

    double position[3];
    appData.mapView().camera()->GetPosition(position);
    canvas->ZoomToExtent(-500, -500, 500, 500, 0);
    double after[3];
    appData.mapView().camera()->GetPosition(after);
    EXPECT_EQ(after[0], position[0]) << "zero steps leave the camera where it was";
    EXPECT_EQ(appData.mapView().camera()->GetParallelScale(), 50);
    EXPECT_TRUE(appData.session().isChanged());

    canvas->ZoomToExtent(-50, -40, 50, 40, 1);
    double focal[3];
    appData.mapView().camera()->GetFocalPoint(focal);
    EXPECT_DOUBLE_EQ(focal[0], 0);
    double xmin, ymin, xmax, ymax;
    ASSERT_TRUE(appData.mapView().getViewExtent(xmin, ymin, xmax, ymax, true, false, 0));
    // 100 x 80 in a 400 x 300 view: the height is the side that fills the view.
    EXPECT_NEAR(ymax - ymin, 80, 1);
    // A height of 80 at 4 to 3 gives a width of about 107, so the requested 100 fits.
    EXPECT_GE(xmax - xmin, 100);
}

// The suite draws camera moves as their last frame only; the animated move must end at the
// same camera, and a move of many steps must draw a frame per step.
TEST_F(CanvasTest, AnimatedZoomEndsWhereTheSingleFrameZoomEnds)
{
    ASSERT_FALSE(XCanvas3D::cameraAnimation()) << "the interface tests draw moves in one frame";
    struct Camera {
        double focal[3];
        double scale;
    };
    // Makes the same move from the same starting camera each time and returns the final camera
    // with the number of frames drawn. The animation switch is static, so it is turned off again
    // before returning; otherwise later tests would animate too.
    auto zoomTo = [&](bool animated, int steps) {
        canvas->SetCameraView(0, 0, 100);
        XCanvas3D::setCameraAnimation(animated);
        int frames = 0;
        vtkNew<vtkCallbackCommand> countFrame;
        countFrame->SetClientData(&frames);
        // VTK takes a plain function pointer here, so the lambda captures nothing and the counter
        // travels as client data.
        countFrame->SetCallback([](vtkObject*, unsigned long, void* count, void*) { ++*static_cast<int*>(count); });
        appData.mapView().renderWindow()->AddObserver(vtkCommand::EndEvent, countFrame);
        canvas->AnimateCamera(120, -80, 30, steps, 50);
        // The counter is a local variable, so the observer has to be removed before it goes out of
        // scope.
        appData.mapView().renderWindow()->RemoveObserver(countFrame);
        XCanvas3D::setCameraAnimation(false);
        Camera camera;
        appData.mapView().camera()->GetFocalPoint(camera.focal);
        camera.scale = appData.mapView().camera()->GetParallelScale();
        return std::make_pair(camera, frames);
    };
    const auto [animated, animatedFrames] = zoomTo(true, 12);
    const auto [single, singleFrames] = zoomTo(false, 12);
    EXPECT_GE(animatedFrames, 12);
    EXPECT_LT(singleFrames, animatedFrames);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(animated.focal[i], single.focal[i], 1e-9) << i;
    EXPECT_NEAR(single.focal[0], 120, 1e-9);
    EXPECT_NEAR(single.focal[1], -80, 1e-9);
    EXPECT_NEAR(animated.scale, 30, 1e-9);
    EXPECT_NEAR(single.scale, 30, 1e-9);
}

TEST_F(CanvasTest, ViewExtentFromTheRendererClampsToTheWorld)
{
    // This scale asks for a height of 8e7 units, about twice the width of the world, so the extent
    // is cut to 20037508 on either side and the call returns false.
    canvas->SetCameraView(0, 0, 4e7);
    double xmin, ymin, xmax, ymax;
    EXPECT_FALSE(appData.mapView().getViewExtent(xmin, ymin, xmax, ymax, true, false, 0));
    EXPECT_DOUBLE_EQ(xmin, -20037508);
    EXPECT_DOUBLE_EQ(xmax, 20037508);
    EXPECT_EQ(appData.mapView().getViewPolygon().size(), 4);
}

}  // namespace
