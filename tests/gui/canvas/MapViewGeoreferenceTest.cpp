#include "gui/canvas/MapViewGeoreference.h"
#include "core/geometry/PlaneRotation.h"
#include "core/maps/ZWorldFile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

// A 200 x 100 view of the map from x 400 to 600 and y 250 to 350 (one map unit per pixel).
class ViewGeoreference : public ::testing::Test {
protected:
    PlaneRotation rotation;
    vtkNew<vtkRenderWindow> window;
    vtkNew<vtkRenderer> renderer;

    void SetUp() override
    {
        // The conversions need the window's size and the camera, not a drawn picture: nothing
        // here opens a display.
        window->SetSize(200, 100);
        window->AddRenderer(renderer);
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->ParallelProjectionOn();
        camera->SetFocalPoint(500, 300, 0);
        camera->SetPosition(500, 300, 1000);
        camera->SetViewUp(0, 1, 0);
        camera->SetParallelScale(50);
        renderer->ResetCameraClippingRange();
    }

    ZWorldFile worldFile(int magnification)
    {
        const QSize view = MapViewGeoreference::viewSize(window);
        return ZWorldFile::fromView(view.width(), view.height(), view.width() * magnification,
                                    view.height() * magnification, [this](double x, double y) {
                                        return MapViewGeoreference::displayToMap(renderer, rotation, x, y);
                                    });
    }
};

TEST_F(ViewGeoreference, WorldFilePlacesThePictureOnTheShownExtent)
{
    EXPECT_EQ(MapViewGeoreference::viewSize(window), QSize(200, 100));
    for (int m : {1, 2}) {
        const ZWorldFile w = worldFile(m);
        EXPECT_NEAR(w.pixelSizeX(), 1.0 / m, 1e-9);
        EXPECT_NEAR(w.pixelSizeY(), -1.0 / m, 1e-9);
        EXPECT_NEAR(w.rotationX(), 0, 1e-9);
        EXPECT_NEAR(w.rotationY(), 0, 1e-9);
        // The picture's outer corners are the view's extent.
        const QPointF topLeft = w.pixelCentre(-0.5, -0.5);
        const QPointF bottomRight = w.pixelCentre(200 * m - 0.5, 100 * m - 0.5);
        EXPECT_NEAR(topLeft.x(), 400, 1e-6);
        EXPECT_NEAR(topLeft.y(), 350, 1e-6);
        EXPECT_NEAR(bottomRight.x(), 600, 1e-6);
        EXPECT_NEAR(bottomRight.y(), 250, 1e-6);
    }
}

TEST_F(ViewGeoreference, RotatedMapGivesRotationTerms)
{
    // The view shows the map turned by 30 degrees about the view's centre.
    rotation = PlaneRotation(30, ZPoint2D(500, 300));
    const ZWorldFile w = worldFile(1);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // One pixel to the right moves by (cos, -sin) on the map, one pixel down by (-sin, -cos).
    EXPECT_NEAR(w.pixelSizeX(), c, 1e-9);
    EXPECT_NEAR(w.rotationY(), -s, 1e-9);
    EXPECT_NEAR(w.rotationX(), -s, 1e-9);
    EXPECT_NEAR(w.pixelSizeY(), -c, 1e-9);
    const QPointF centre = w.pixelCentre(99.5, 49.5);
    EXPECT_NEAR(centre.x(), 500, 1e-6);
    EXPECT_NEAR(centre.y(), 300, 1e-6);
}

}  // namespace
