/*
 * Checks what the map canvas paints by rendering real frames, then comparing pictures, counting
 * magenta pixels or counting render passes. The fixture builds a two-layer VTK window and hands
 * its camera, renderers, window and interactor to the application's map view, so what the tree
 * draws lands in the window the tests grab. Both renderers share one camera, which the tests move
 * with lookAt. Base set-up runs before the canvas is built, and base tear-down runs while the
 * canvas still exists.
 */
#include "TreeTestSupport.h"

#include "gui/app/InterfaceGlobals.h"
#include "gui/canvas/MapView.h"
#include "gui/tree/XImageFolder.h"
#include "gui/tree/XImageItem.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XViewFolder.h"
#include "gui/tree/XViewItem.h"
#include "core/tree/ZImageData.h"

#include <QVTKOpenGLNativeWidget.h>
#include <QTest>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkPlaneSource.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace {

// The tree beside a real map view: a main renderer with a few coloured squares and the overlay
// renderer above it, published through the application data as the canvas does.
class CanvasFixture : public TreeFixture
{
protected:
    // The widget has to be exposed before its framebuffer is grabbed. If the wait fails, the fatal
    // assertion leaves SetUp early and GoogleTest skips the test body, so no test runs without the
    // map view attached.
    void SetUp() override
    {
        TreeFixture::SetUp();
        canvas = std::make_unique<QVTKOpenGLNativeWidget>();
        renderWindow = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
        canvas->setRenderWindow(renderWindow);
        canvas->resize(400, 300);
        main = vtkSmartPointer<vtkRenderer>::New();
        overlay = vtkSmartPointer<vtkRenderer>::New();
        // The layer count must exceed the highest layer number in use: with the default of one
        // layer, the renderer on layer 1 would not be drawn.
        renderWindow->SetNumberOfLayers(2);
        main->SetLayer(0);
        overlay->SetLayer(1);
        overlay->InteractiveOff();
        renderWindow->AddRenderer(main);
        renderWindow->AddRenderer(overlay);
        main->SetBackground(0.9, 0.9, 0.8);
        main->GetActiveCamera()->ParallelProjectionOn();
        // One camera for both layers, so lookAt moves squares and overlay together.
        overlay->SetActiveCamera(main->GetActiveCamera());
        addSquare(0, 0, 1, 0, 0);
        addSquare(20, 0, 0, 0, 1);
        addSquare(0, 20, 0, 0.6, 0);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        gAppData->mapView().attachRendering(main->GetActiveCamera(), main, overlay, renderWindow,
                                            renderWindow->GetInteractor());
        // The parallel scale is half the visible height: 12 shows 24 units upwards, y from -2 to
        // 22, and 32 units across at 400 by 300, x from -1 to 31. The red and blue squares are
        // fully in view, the green one just by its lower edge.
        lookAt(15, 10, 12);
    }

    // The canvas and renderers are members, released when the fixture is destroyed, so they still
    // exist while the base tears down the tree.
    void TearDown() override
    {
        TreeFixture::TearDown();
    }

    void addSquare(double x, double y, double r, double g, double b)
    {
        auto plane = vtkSmartPointer<vtkPlaneSource>::New();
        plane->SetOrigin(x, y, -4100);
        plane->SetPoint1(x + 10, y, -4100);
        plane->SetPoint2(x, y + 10, -4100);
        auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
        mapper->SetInputConnection(plane->GetOutputPort());
        auto actor = vtkSmartPointer<vtkActor>::New();
        actor->SetMapper(mapper);
        actor->GetProperty()->SetColor(r, g, b);
        actor->GetProperty()->LightingOff();
        main->AddActor(actor);
    }

    void lookAt(double x, double y, double scale)
    {
        vtkCamera* camera = main->GetActiveCamera();
        camera->SetFocalPoint(x, y, 0);
        camera->SetPosition(x, y, 1000);
        camera->SetViewUp(0, 1, 0);
        camera->SetParallelScale(scale);
        // The squares lie at z -4100, 5100 units from a camera at z 1000. The clipping range must
        // be refitted to reach that far, or they would be cut away.
        main->ResetCameraClippingRange();
        render();
    }

    void render()
    {
        renderWindow->Render();
        QCoreApplication::processEvents();
    }

    QImage grab()
    {
        render();
        return canvas->grabFramebuffer();
    }

    // Each colour channel may differ by up to 59 of 255, which absorbs blended edge pixels; the
    // test's pure colours stay distinct.
    static bool near(const QColor& p, const QColor& q)
    {
        return std::abs(p.red() - q.red()) < 60 && std::abs(p.green() - q.green()) < 60 &&
               std::abs(p.blue() - q.blue()) < 60;
    }

    // Pixels of a with no like pixel within one pixel in b: half-pixel shifts of edges between
    // two renderings of the same camera do not count.
    static int differingPixels(const QImage& a, const QImage& b)
    {
        // Pictures of different size cannot be matched pixel by pixel, so every pixel of a counts
        // as differing.
        if (a.size() != b.size())
            return a.width() * a.height();
        int count = 0;
        // The outermost pixels are skipped so that the one-pixel neighbourhood stays inside b. The
        // search runs from a to b, so swapping the arguments can change the count.
        for (int y = 1; y + 1 < a.height(); ++y)
            for (int x = 1; x + 1 < a.width(); ++x) {
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = near(a.pixelColor(x, y), b.pixelColor(x + dx, y + dy));
                count += !found;
            }
        return count;
    }

    // Counts the main renderer's passes from now on.
    void countFrames()
    {
        // Call this once per test: each call adds another observer to the main renderer, and a
        // second one would count every pass twice.
        frames = 0;
        auto counter = vtkSmartPointer<vtkCallbackCommand>::New();
        counter->SetClientData(&frames);
        counter->SetCallback([](vtkObject*, unsigned long, void* count, void*) { ++*static_cast<int*>(count); });
        main->AddObserver(vtkCommand::StartEvent, counter);
    }

    // The observer holds this member's address. It is declared before the renderers, so it is
    // destroyed after the fixture has released them.
    int frames = 0;
    std::unique_ptr<QVTKOpenGLNativeWidget> canvas;
    vtkSmartPointer<vtkGenericOpenGLRenderWindow> renderWindow;
    vtkSmartPointer<vtkRenderer> main;
    vtkSmartPointer<vtkRenderer> overlay;
};

TEST_F(CanvasFixture, SavedViewRestoresItsCamera)
{
    viewFolder()->AddXItem();
    ASSERT_EQ(viewFolder()->childCount(), 1);
    auto* view = dynamic_cast<XViewItem*>(XItem::fromTreeItem(viewFolder()->child(0)));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(0), "View #1");
    // Taken after the view is added, so whatever the view itself draws is part of the reference
    // picture.
    const QImage saved = grab();

    lookAt(40, 45, 30);
    const QImage moved = grab();
    const int movedAway = differingPixels(saved, moved);
    // Guards the later comparisons: with more than 10000 pixels changed, their limit of a tenth is
    // at least 1000, and a camera that never moved cannot pass.
    ASSERT_GT(movedAway, 10000);

    view->ZoomTo();
    // Back to the saved picture, up to the half pixel by which the inset outline is off-centre.
    EXPECT_LT(differingPixels(saved, grab()), movedAway / 10);
    EXPECT_NEAR(main->GetActiveCamera()->GetParallelScale(), 12, 0.2);

    // The view outlives the project file: reopened, it takes the camera back to the same place.
    lookAt(40, 45, 30);
    reopen();
    viewFolder()->setOn(true);  // the program restores the folder's stored state
    ASSERT_EQ(viewFolder()->childCount(), 1);
    auto* loaded = dynamic_cast<XViewItem*>(XItem::fromTreeItem(viewFolder()->child(0)));
    ASSERT_NE(loaded, nullptr);
    loaded->ZoomTo();
    loaded->updateObject(true);  // vertex markers are sized for the camera they are drawn with
    EXPECT_LT(differingPixels(saved, grab()), movedAway / 10);
}

TEST_F(CanvasFixture, OverlayIsDrawnWhileShown)
{
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    const QString path = dir.filePath("overlay.png");
    ASSERT_TRUE(picture.save(path));
    const QImage before = grab();
    // No magenta beforehand, so the later counts come from the overlay alone. The picture has 3600
    // pixels, of which more than 2000 must appear.
    ASSERT_EQ(magentaPixels(before), 0);

    auto* item = dynamic_cast<XImageItem*>(addImage(path));
    ASSERT_NE(item, nullptr);
    EXPECT_GT(magentaPixels(grab()), 2000);

    pressKey(item, Qt::Key_Space);
    EXPECT_EQ(magentaPixels(grab()), 0);
    pressKey(item, Qt::Key_Space);
    EXPECT_GT(magentaPixels(grab()), 2000);
}

TEST_F(CanvasFixture, DroppingTheHighlightDrawsOnlyWhenOneWasShown)
{
    // The actor is registered as the highlight but not yet in the renderer, which is the case
    // where dropping it must not cost a frame.
    auto highlight = vtkSmartPointer<vtkActor>::New();
    gAppData->mapView().highlightActor1 = highlight;
    countFrames();
    gAppData->mapView().dropHighlight(true);
    EXPECT_EQ(frames, 0) << "no highlight on the map, nothing to draw";

    main->AddViewProp(highlight);
    gAppData->mapView().dropHighlight(true);
    EXPECT_FALSE(main->HasViewProp(highlight));
    EXPECT_EQ(frames, 1);

    main->AddViewProp(highlight);
    gAppData->mapView().dropHighlight(false);
    EXPECT_FALSE(main->HasViewProp(highlight));
    EXPECT_EQ(frames, 1) << "asked not to draw";
    // The map view belongs to the application data, so this test's actor is taken out of it again.
    gAppData->mapView().highlightActor1 = nullptr;
}

}  // namespace
