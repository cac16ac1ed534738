/*
 * Checks how an image legend drawn over the 3D map is sized, dragged, magnified and faded, by
 * running a real window and reading back both the VTK representation and captured pixels. The
 * fixture builds the window, canvas and object tree. Each test then adds legends through
 * addLegend, which creates the overlay and renders once so that the box can be measured. Mouse
 * input goes straight to the VTK interactor, and the results are read from the legend's LogoData,
 * the representation or the session's changed flag.
 */
#include "gui/app/GAppData.h"
#include "gui/view/MapInteraction.h"
#include "gui/shell/Shell.h"
#include "core/display/LogoData.h"
#include "core/tree/ZObjectData.h"
#include "gui/canvas/ImageExportSettings.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/MapViewGeoreference.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XObjectDockWindow.h"
#include "gui/tree/XObjectList.h"
#include "gui/tree/XvtkLogoRepresentation.h"
#include "gui/tree/XvtkLogoWidget.h"

#include <QMainWindow>
#include <QTest>

#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkImageData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkNew.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A tree item whose data object shows an image as an on-map legend.
struct LegendItem : XItem
{
    // The item supplies its own record: m_pData points at the member data, which is already
    // constructed when this body runs. The requested box is a 150 by 150 square at p1, so an image
    // of another shape shows whether the height gets adapted.
    LegendItem(XItem* parent, const QString& text, const QImage& image, const ZPoint2D& p1) : XItem(parent, text)
    {
        m_pData = &data;
        data.m_LogoData.image = image;
        data.m_LogoData.p1 = p1;
        data.m_LogoData.p2 = ZPoint2D(150, 150);
        data.m_LogoData.isOn = true;
        setOn(true);
    }
    // The legend goes first, while data still exists. m_pData is then cleared because data is
    // destroyed before the XItem base destructor runs, and the base would otherwise hold a
    // dangling pointer.
    ~LegendItem() override
    {
        DeleteOnMapLegend(false);
        m_pData = nullptr;
    }
    // The picture is the legend itself, as for an image overlay.
    bool updateLegendImage() override { return true; }
    XvtkLogoRepresentation* representation() const { return m_pLegendRepresentation; }
    XvtkLogoWidget* widget() const { return m_pLegendWidget; }
    LogoData& logo() { return data.m_LogoData; }
    ZObjectData data;
};

QImage filledImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class OnMapLegendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(640, 480);
        canvas = new XCanvas3D(appData.mapView(), &window);
        canvas->setInteraction(std::make_unique<MapInteraction>(*canvas, shell.parts()));
        window.setCentralWidget(canvas);
        dock = new XObjectDockWindow(QStringLiteral("Table of Contents"), shell.parts(), &appData.folderStates, &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        // A failed assertion here skips the test body, so no test measures a window that never
        // appeared on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        shell.parts().objectTree = dock->objectList();
        canvas->setObjectRedraw([this] { dock->objectList()->redrawShownObjects(); });
        folder = dock->objectList()->topFolder(QStringLiteral("Image Overlays"));
        ASSERT_TRUE(folder);
        folder->setOn(true);
    }

    // The default 300 by 100 image has an aspect of 3 to 1, so a box 150 wide should come out 50
    // high.
    LegendItem* addLegend(const QString& name, const ZPoint2D& p1, QSize size = QSize(300, 100))
    {
        auto* item = new LegendItem(folder, name, filledImage(size.width(), size.height(), Qt::blue), p1);
        item->CreateOnMapLegend();
        canvas->render();
        return item;
    }
    // Coordinates are VTK display pixels, counted from the lower-left corner. They are rounded to
    // whole pixels, so 310.75 is sent as 311.
    void send(unsigned long event, double x, double y)
    {
        canvas->m_interactor->SetEventInformation(int(std::lround(x)), int(std::lround(y)), 0, 0);
        canvas->m_interactor->InvokeEvent(event);
    }
    // Extent (first and last column, first and last row from the top) of the legend's blue
    // pixels in a picture of the view; -1 when none shows.
    static QRect bluePixels(const QImage& picture)
    {
        int left = -1, right = -1, top = -1, bottom = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // The limits leave room for a legend drawn at 80 % opacity: pure blue over white
                // gives red and green near 51 and blue 255, and over black it gives blue near 204.
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100) {
                    left = left < 0 ? x : std::min(left, x);
                    right = std::max(right, x);
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
        // Both corners are inclusive, so the width is right - left + 1. With no match the
        // rectangle is null, which callers assert against before they measure.
        return left < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // Size of the drawn box in pixels of the overlay renderer.
    ZPoint2D drawnSize(LegendItem* item)
    {
        const int* size = canvas->m_overlayRenderer->GetSize();
        const double* p2 = item->representation()->GetPosition2();
        return ZPoint2D(p2[0] * size[0], p2[1] * size[1]);
    }

    // Members are destroyed in reverse order: the window, with the canvas and dock it owns, goes
    // before the shell whose parts they use. appData refers into shell and so must follow it.
    Shell shell;
    GAppData& appData = shell.data();
    QMainWindow window;
    XCanvas3D* canvas = nullptr;
    XObjectDockWindow* dock = nullptr;
    XFolder* folder = nullptr;
};

TEST_F(OnMapLegendTest, BoxHeightFollowsTheWidthAndTheImageAspect)
{
    LegendItem* item = addLegend(QStringLiteral("wide"), ZPoint2D(10, 50));
    const ZPoint2D size = drawnSize(item);
    EXPECT_NEAR(size.x, 150, 1e-6);
    EXPECT_NEAR(size.y, 50, 1e-6);
    // On screen the image fills that box, from its lower-left corner at (10, 50).
    const QImage picture = MapViewGeoreference::capture(canvas->m_renderWindow, 1);
    const QRect shown = bluePixels(picture);
    ASSERT_FALSE(shown.isNull());
    EXPECT_NEAR(shown.width(), 150, 2);
    EXPECT_NEAR(shown.height(), 50, 2);
    EXPECT_NEAR(shown.left(), 10, 2);
    // QImage rows count down from the top while p1.y counts up from the bottom, so this is the
    // number of rows below the legend.
    EXPECT_NEAR(picture.height() - 1 - shown.bottom(), 50, 2);
}

TEST_F(OnMapLegendTest, ImageWithoutTwoDimensionsKeepsTheBox)
{
    LegendItem* item = addLegend(QStringLiteral("flat"), ZPoint2D(10, 50));
    const ZPoint2D before = drawnSize(item);
    auto line = vtkSmartPointer<vtkImageData>::New();
    // A 40 by 1 image is only a line and gives no usable aspect. p2 is changed as well, so an
    // unchanged size proves that the rebuild kept the old box.
    line->SetDimensions(40, 1, 1);
    line->AllocateScalars(VTK_UNSIGNED_CHAR, 4);
    item->representation()->SetImage(line);
    item->logo().p2 = ZPoint2D(220, 220);
    item->representation()->BuildRepresentation();
    const ZPoint2D after = drawnSize(item);
    EXPECT_DOUBLE_EQ(after.x, before.x);
    EXPECT_DOUBLE_EQ(after.y, before.y);
    EXPECT_TRUE(std::isfinite(item->representation()->GetPosition2()[1]));
}

TEST_F(OnMapLegendTest, DraggedBoxSnapsToAnotherLegendsLeftEdgeAndBecomesCurrent)
{
    LegendItem* fixed = addLegend(QStringLiteral("fixed"), ZPoint2D(100, 300));
    LegendItem* moving = addLegend(QStringLiteral("moving"), ZPoint2D(300, 60));
    // The other legend is made current first, so that the check after the press shows a real
    // change of selection.
    dock->objectList()->setCurrentItem(fixed);
    const double width = moving->logo().p2.x;
    double focalBefore[3];
    canvas->m_renderer->GetActiveCamera()->GetFocalPoint(focalBefore);

    // Press inside the moving box and drag it so that its left edge ends 3 pixels right of the
    // other box's left edge.
    const double x0 = 360, y0 = 80;
    send(vtkCommand::MouseMoveEvent, x0, y0);
    send(vtkCommand::LeftButtonPressEvent, x0, y0);
    EXPECT_EQ(dock->objectList()->currentItem(), moving);
    for (int i = 1; i <= 4; ++i)
        send(vtkCommand::MouseMoveEvent, x0 - 197 * i / 4.0, y0 + 10 * i);
    send(vtkCommand::LeftButtonReleaseEvent, x0 - 197, y0 + 40);

    EXPECT_DOUBLE_EQ(moving->logo().p1.x, fixed->logo().p1.x);
    EXPECT_NEAR(moving->logo().p2.x, width, 1e-9);
    EXPECT_NEAR(moving->logo().p1.y, 100, 1.0);
    EXPECT_TRUE(appData.session().isChanged());
    // The legend took the drag: the map under it stayed where it was.
    double focalAfter[3];
    canvas->m_renderer->GetActiveCamera()->GetFocalPoint(focalAfter);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(focalAfter[i], focalBefore[i]) << i;
}

TEST_F(OnMapLegendTest, MagnifiedImageKeepsTheBoxsRelativeSize)
{
    addLegend(QStringLiteral("wide"), ZPoint2D(200, 100));
    const QImage plain = MapViewGeoreference::capture(canvas->m_renderWindow, 1);
    QImage magnified;
    {
        // The magnification holds for this scope, and its factor must match the one passed to
        // capture.
        const ImageExportSettings::Magnified twice(2);
        magnified = MapViewGeoreference::capture(canvas->m_renderWindow, 2);
    }
    const QRect a = bluePixels(plain), b = bluePixels(magnified);
    ASSERT_FALSE(a.isNull());
    ASSERT_FALSE(b.isNull());
    // Fractions are compared because the pixel counts double: 150 of 400 columns and 300 of 800
    // are both 0.375.
    EXPECT_NEAR(double(b.width()) / magnified.width(), double(a.width()) / plain.width(), 0.01);
    EXPECT_NEAR(double(b.height()) / magnified.height(), double(a.height()) / plain.height(), 0.01);
    EXPECT_NEAR(double(b.left()) / magnified.width(), double(a.left()) / plain.width(), 0.01);
}

TEST_F(OnMapLegendTest, OpacityGoesToTheImageAndMarksTheProject)
{
    LegendItem* item = addLegend(QStringLiteral("wide"), ZPoint2D(10, 50));
    EXPECT_DOUBLE_EQ(item->representation()->GetImageProperty()->GetOpacity(), 0.8);  // the record's 80 %
    // The flag is cleared so that a later true can come only from the opacity change. The record
    // keeps whole percents, the image property a fraction: 35 becomes 0.35.
    appData.session().setChanged(false);
    item->LogoWidgetOpacityChanged(35);
    EXPECT_DOUBLE_EQ(item->representation()->GetImageProperty()->GetOpacity(), 0.35);
    EXPECT_EQ(item->logo().opacity, 35);
    EXPECT_TRUE(appData.session().isChanged());
    // A widget without a representation has nothing to change.
    appData.session().setChanged(false);
    vtkNew<XvtkLogoWidget> bare;
    setLogoWidgetOpacity(bare, 0.5);
    EXPECT_FALSE(appData.session().isChanged());
}

}  // namespace
