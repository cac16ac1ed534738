/*
 * Draws polygons and polylines on a real canvas and checks the result by counting coloured pixels
 * in a grabbed picture and props in the visuals' collections. The fixture shows a 400 by 300
 * canvas over the application's map view with a fixed camera, so map positions can be turned into
 * pixel columns. A visual reads its shapes from a package; after the package is changed directly,
 * Update has to run before the next picture. Editing calls on the visual change the package
 * themselves. The canvas needs a window that is actually exposed, because the pictures come from
 * real rendering.
 */
#include "gui/app/GAppData.h"
#include "core/display/ZBitmapFont.h"
#include "core/tree/ZObjectData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/shapes/ShapeFiles.h"
#include "gui/shapes/VBaseline2D.h"
#include "gui/shapes/VPolygon2D.h"
#include "core/shapes/ZShapeCollection.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <vtkPropCollection.h>

#include <gtest/gtest.h>

namespace {

// A package as the visuals see it: a data object that keeps shapes.
class ShapePackage : public ZObjectData, public ZShapeCollection
{
};

// Counts matching pixels in columns x0 up to but not including x1, over the full height. The range
// is clipped to the image, so the large default for x1 means "to the right edge".
int countPixels(const QImage& image, const std::function<bool(const QColor&)>& match, int x0 = 0, int x1 = 100000)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
            if (match(QColor(image.pixel(x, y))))
                ++count;
    return count;
}

bool yellow(const QColor& c)
{
    // The limits leave room for blended edge pixels, which are not pure (255, 255, 0). A pixel
    // cannot count as both yellow and white, since one needs blue below 80 and the other above
    // 235.
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}

bool white(const QColor& c)
{
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

class ShapeVisualTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = new XCanvas3D(appData.mapView());
        canvas->resize(400, 300);
        canvas->show();
        // A failed assertion here skips the test body, but TearDown still runs and deletes the
        // canvas.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas));
        // At this camera the 300 pixels of height span 200 map units, 1.5 pixels a unit, with map
        // x = 0 at column 200. So x = -50 lands at 200 - 75 = 125.
        canvas->SetCameraView(0, 0, 100);
        appData.mapView().updateViewScaleFactors();
    }
    // The canvas was built on the map view inside appData, so it goes first, while that member is
    // still alive.
    void TearDown() override { delete canvas; }
    QImage grab()
    {
        canvas->render();
        QApplication::processEvents();
        return canvas->grab().toImage();
    }

    GAppData appData;
    XCanvas3D* canvas = nullptr;
};

}  // namespace

TEST_F(ShapeVisualTest, PolygonIsDrawnAndDrawsAgainFromItsStoredDocument)
{
    ShapePackage package;
    // An empty canvas has no yellow, so yellow counted later must come from a visual.
    EXPECT_EQ(countPixels(grab(), yellow), 0);
    package.polygons = {ZPolygon2D(QRectF(-50, 50, 100, 100), 0, 1)};
    package.currentPolygon = 0;
    {
        VPolygon2D visual(&package, &appData.mapView());
        ASSERT_TRUE(visual.Update(false));
        EXPECT_EQ(visual.m_props1->GetNumberOfItems(), 2);  // outline and markers
        visual.Show(true);
        const QImage image = grab();
        const int outline = countPixels(image, yellow);
        // The square's outline is 4 x 150 = 600 pixels long, so 300 leaves a wide margin for line
        // width and blending.
        EXPECT_GT(outline, 300);
        EXPECT_GT(countPixels(image, white), 200);
        // Nothing yellow outside the square's columns (x from -50 to 50: pixels 125 to 275).
        EXPECT_EQ(countPixels(image, yellow, 0, 110) + countPixels(image, yellow, 290), 0);

        // Dragging corner 0 to the left moves the outline there.
        double position[2] = {-120, 50};
        // Map x = -120 is column 200 - 180 = 20, well inside the columns 0 to 109 that were empty
        // a moment ago.
        visual.MoveVertex(0, position, false, 0);
        EXPECT_GT(countPixels(grab(), yellow, 0, 110), 20);
        EXPECT_TRUE(appData.session().isChanged());
        EXPECT_EQ(visual.GetPickedId(nullptr, 3), package.polygons[0].m_id);
    }
    // The visual went out of scope, and its outline must leave the canvas with it, although the
    // package still holds the polygon.
    EXPECT_LT(countPixels(grab(), yellow), 10);

    // The package saves its polygons in a document and a reopened project draws them again.
    QString error;
    ShapePackage reopened;
    // The stored polygon must include the dragged corner. Without it the square would end at
    // column 125 and the last count, taken left of column 110, would be 0.
    ASSERT_TRUE(ShapeFiles::polygonsFromDocument(ShapeFiles::polygonsToDocument(package.polygons),
                                                 reopened.polygons, error));
    reopened.currentPolygon = 0;
    VPolygon2D again(&reopened, &appData.mapView());
    again.Update(false);
    again.Show(true);
    EXPECT_GT(countPixels(grab(), yellow, 0, 110), 20);
}

TEST_F(ShapeVisualTest, PolylineLinesMarkersAndHighlight)
{
    ShapePackage package;
    ZBaseline2D line(1);
    line.AppendVertex(-80, 0);
    line.AppendVertex(0, 0);
    line.AppendVertex(80, 0);
    // One vertex with a value is enough to tell value frames and labels, made per value, from the
    // line and markers that cover the whole polyline.
    line.vertices[2].values = {5};
    package.polylines = {line};
    package.currentPolyline = 0;

    VBaseline2D visual(&package, &appData.mapView());
    ASSERT_TRUE(visual.Update(false));
    EXPECT_EQ(visual.m_props1->GetNumberOfItems(), 2);
    EXPECT_EQ(visual.m_props2->GetNumberOfItems(), 1);  // the value frame of entry 2
    visual.Show(true);
    EXPECT_GT(countPixels(grab(), yellow), 100);

    // Labels once a font is given: entry 2 shows its value.
    QTemporaryDir dir;
    const QString fontFile = dir.filePath("label12.fnt");
    QFile file(fontFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The font defines a single glyph, character 53, which is "5", the one digit that the label
    // for value 5 needs.
    file.write("<?xml version=\"1.0\"?><font><common lineHeight=\"12\" base=\"10\" scaleW=\"64\" scaleH=\"64\" "
               "pages=\"1\"/><chars count=\"1\"><char id=\"53\" x=\"0\" y=\"0\" width=\"8\" height=\"10\" "
               "xoffset=\"0\" yoffset=\"0\" xadvance=\"10\" page=\"0\"/></chars></font>");
    file.close();
    const ZBitmapFont font(fontFile);
    // No font, no label: the collection stays empty although the value frame is already there.
    EXPECT_EQ(visual.m_props3->GetNumberOfItems(), 0);
    visual.setLabelFont(&font, nullptr);
    visual.Update(false);
    EXPECT_EQ(visual.m_props3->GetNumberOfItems(), 1);

    visual.HighlightVertex("1", false);  // a handle: current, but no cross-hair
    EXPECT_EQ(canvas->m_highlightProps->GetNumberOfItems(), 0);
    visual.HighlightVertex("2", true);
    EXPECT_EQ(canvas->m_highlightProps->GetNumberOfItems(), 1);

    // Three vertices become five, one more in each of the two segments. Entry 2 was highlighted
    // before the insertion, and a cross-hair must still be there after it.
    ASSERT_TRUE(visual.InsertVertices(1, 0, false));
    EXPECT_EQ(package.polylines[0].vertices.size(), 5);
    EXPECT_EQ(canvas->m_highlightProps->GetNumberOfItems(), 1) << "the cross-hair follows every rebuild";

    // Switched off: no line, no markers.
    package.polylines[0].isOn = false;
    visual.Update(true);
    // The highlight alone must not leave yellow behind once the polyline is off.
    EXPECT_EQ(countPixels(grab(), yellow), 0);

    // The constructor accepts a plain data object, so one that keeps no shapes is noticed at
    // Update, which returns false and does not crash.
    ZObjectData notAPackage;
    VBaseline2D stray(&notAPackage, &appData.mapView());
    EXPECT_FALSE(stray.Update(false));
}
