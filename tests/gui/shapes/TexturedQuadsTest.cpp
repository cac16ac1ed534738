/*
 * Checks the helpers that add textured squares and bitmap text to a prop collection, by reading
 * the geometry back from the VTK actors they leave there. Nothing is rendered: bounds, corners and
 * texture coordinates are compared with values worked out by hand. The fixture writes a small font
 * of two equal glyphs, so text positions follow from its advance of 10, glyph size of 8 x 10 and
 * line height of 12. The textures are passed as null throughout.
 */
#include "core/display/ZBitmapFont.h"
#include "gui/shapes/TexturedQuads.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkDataArray.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>

namespace {

const double white[3] = {1, 1, 1};

// Gives null when the item is missing or is no actor. Tests therefore assert the number of items
// before they use the result.
vtkPolyData* polyData(vtkPropCollection* collection, int index)
{
    auto* actor = vtkActor::SafeDownCast(collection->GetItemAsObject(index));
    return actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
}

// Bounds of quad q of the polydata: xmin, xmax, ymin, ymax, from its cell's points.
std::array<double, 4> quadBounds(vtkPolyData* data, vtkIdType q)
{
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    // Goes through the cell's own point ids, so the bounds hold whatever order the quads' points
    // are stored in.
    data->GetCellPoints(q, count, ids);
    // The limits start inside out, so the first point replaces all four of them.
    std::array<double, 4> b{1e300, -1e300, 1e300, -1e300};
    for (vtkIdType i = 0; i < count; ++i) {
        double p[3];
        data->GetPoint(ids[i], p);
        b[0] = std::min(b[0], p[0]);
        b[1] = std::max(b[1], p[0]);
        b[2] = std::min(b[2], p[1]);
        b[3] = std::max(b[3], p[1]);
    }
    return b;
}

class TexturedQuads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Glyph "A": 8 x 10 pixels at offset (0, 0), advance 10; "B" likewise.
        const QString xml =
            "<?xml version=\"1.0\"?><font><common lineHeight=\"12\" base=\"10\" scaleW=\"64\" scaleH=\"64\" pages=\"1\"/>"
            "<chars count=\"2\">"
            "<char id=\"65\" x=\"0\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"0\" yoffset=\"0\" xadvance=\"10\" page=\"0\"/>"
            "<char id=\"66\" x=\"8\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"0\" yoffset=\"0\" xadvance=\"10\" page=\"0\"/>"
            "</chars></font>";
        const QString path = dir.filePath("test12.fnt");
        // The font is read from disk, so the file must be complete before ZBitmapFont is built.
        // The line height check then shows that the description was understood.
        ASSERT_TRUE(testsupport::writeWholeFile(path, xml.toUtf8()));
        font = std::make_unique<ZBitmapFont>(path);
        ASSERT_EQ(font->lineHeight, 12);
    }

    // Declared before the font, so the folder is removed after the font is gone.
    QTemporaryDir dir;
    std::unique_ptr<ZBitmapFont> font;
    vtkNew<vtkPropCollection> collection;
};

}  // namespace

TEST_F(TexturedQuads, SquaresCarryTheirCornersAndTextureCoordinates)
{
    // Three calls with nothing to draw or nowhere to put it: size 0, an empty list and a null
    // collection. None may add an actor, not even an empty one.
    addTexturedSquare(collection, ZPoint3D(1, 2, 3), 0.0, nullptr, white, 1.0);
    addTexturedSquares(collection, {}, 5.0, nullptr, white, 1.0);
    addTexturedSquare(nullptr, ZPoint3D(1, 2, 3), 1.0, nullptr, white, 1.0);
    EXPECT_EQ(collection->GetNumberOfItems(), 0);

    const double yellow[3] = {1, 1, 0};
    addTexturedSquares(collection, {ZPoint3D(0, 0, 5), ZPoint3D(10, 20, 5)}, 2.0, nullptr, yellow, 0.5);
    // Two squares share one actor, with one cell for each.
    ASSERT_EQ(collection->GetNumberOfItems(), 1);
    auto* actor = vtkActor::SafeDownCast(collection->GetItemAsObject(0));
    EXPECT_FALSE(actor->GetPickable());
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetColor()[2], 0.0);
    vtkPolyData* data = polyData(collection, 0);
    ASSERT_EQ(data->GetNumberOfCells(), 2);
    // The size is half the side: centre (10, 20) with 2 gives x from 8 to 12 and y from 18 to 22.
    // The values are whole numbers, so exact comparison works.
    EXPECT_EQ(quadBounds(data, 1), (std::array<double, 4>{8, 12, 18, 22}));
    double corner[3];
    // Each quad has four points, so point 6 is the third corner of quad 1: the upper right one,
    // which carries the texture's far corner (1, 1).
    data->GetPoint(6, corner);
    EXPECT_EQ(corner[0], 12.0);
    EXPECT_EQ(corner[1], 22.0);
    EXPECT_EQ(corner[2], 5.0);
    double uv[2];
    data->GetPointData()->GetTCoords()->GetTuple(6, uv);
    EXPECT_EQ(uv[0], 1.0);
    EXPECT_EQ(uv[1], 1.0);
}

TEST_F(TexturedQuads, LabelsSkipBlanksAndTurnAboutTheirPoint)
{
    ZPoint4D origin;
    ZPoint4D turned;
    turned.x = 100;
    // The fourth coordinate is the turn in degrees, counted anticlockwise.
    turned.w = 90;
    // Two texts but one position: lists of different length add nothing, rather than placing the
    // labels that happen to have a partner.
    addRotatedBitmapTextLabels(collection, {"A", "B"}, {origin}, 1.0, *font, nullptr, white, 1.0);
    EXPECT_EQ(collection->GetNumberOfItems(), 0);

    addRotatedBitmapTextLabels(collection, {"AB", "  ", "A"}, {origin, origin, turned}, 0.5, *font, nullptr, white, 1);
    ASSERT_EQ(collection->GetNumberOfItems(), 1);
    vtkPolyData* data = polyData(collection, 0);
    // "AB" gives two quads, the blank label none and the turned "A" one. Quad 2 therefore belongs
    // to the third label.
    ASSERT_EQ(data->GetNumberOfCells(), 3);
    // "B" of the first label: 10 pixels to the right, glyph pixels halved, y growing downwards.
    EXPECT_EQ(quadBounds(data, 1), (std::array<double, 4>{5, 9, -5, 0}));
    // The turned "A" stands above its point, not to its right.
    const auto a = quadBounds(data, 2);
    // Unturned, the half-size "A" spans x 0 to 4 and y -5 to 0. A quarter turn takes (x, y) to
    // (-y, x), so it spans x 0 to 5 and y 0 to 4, then moves right by 100. The cosine of 90
    // degrees is not exactly 0 in floating point, hence the tolerance.
    EXPECT_NEAR(a[0], 100, 1e-9);
    EXPECT_NEAR(a[1], 105, 1e-9);
    EXPECT_NEAR(a[2], 0, 1e-9);
    EXPECT_NEAR(a[3], 4, 1e-9);
}

TEST_F(TexturedQuads, MultiLineTextKeepsEmptyLinesAsSpace)
{
    addBitmapText(collection, "A\n\nAB", ZPoint3D(0, 100, 1), 1.0, *font, nullptr, white, 1.0);
    // One actor for each line with visible text. The empty middle line adds none, so index 1 is
    // the third line.
    ASSERT_EQ(collection->GetNumberOfItems(), 2);
    EXPECT_EQ(quadBounds(polyData(collection, 0), 0)[3], 100.0);
    // Third line: two lines of (lineHeight - 2) pixels below the first.
    vtkPolyData* third = polyData(collection, 1);
    EXPECT_EQ(third->GetNumberOfCells(), 2);
    // A line step is 12 - 2 = 10 pixels, and two steps down from 100 give 80. If the empty line
    // took no space, the top would be at 90.
    EXPECT_EQ(quadBounds(third, 0)[3], 80.0);

    // Lines made of blanks add no actor, so the count stays at 2.
    addBitmapText(collection, " \n ", ZPoint3D(0, 0, 0), 1.0, *font, nullptr, white, 1.0);
    EXPECT_EQ(collection->GetNumberOfItems(), 2);
}
