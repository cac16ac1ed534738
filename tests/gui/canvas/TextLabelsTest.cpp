/*
 * Checks the two ways of putting text on the map: bitmap font labels, built as textured quads in
 * one actor, and a 2D text actor with its own mapper. The bitmap tests write a tiny font
 * description to a temporary folder, load it, add labels to a prop collection and then read the
 * points and texture coordinates back from the actor's mapper. The expected numbers all follow
 * from the glyph sizes in that description.
 */
#include "gui/canvas/TextLabels.h"

#include "core/display/ZBitmapFont.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkDataArray.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>
#include <vtkTexture.h>

namespace {

// A font of two glyphs, A (8 x 12 px, advance 9) and B, in a 64 x 64 atlas.
QString writeFont(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("labels.fnt");
    testsupport::writeWholeFile(
        path,
        "<font><common lineHeight=\"16\" base=\"12\" scaleW=\"64\" scaleH=\"64\" pages=\"1\"/><chars>"
        "<char id=\"65\" x=\"0\" y=\"0\" width=\"8\" height=\"12\" xoffset=\"0\" yoffset=\"2\" xadvance=\"9\" page=\"0\"/>"
        "<char id=\"66\" x=\"8\" y=\"0\" width=\"8\" height=\"12\" xoffset=\"0\" yoffset=\"2\" xadvance=\"9\" page=\"0\"/>"
        "</chars></font>");
    return path;
}

// Gives the polygons behind the prop at index, or null when that prop is not a vtkActor. The
// mapper is updated first so that its input is current. The result belongs to the mapper and lasts
// no longer than the collection keeps the actor.
vtkPolyData* labelGeometry(vtkPropCollection* props, int index)
{
    auto* actor = vtkActor::SafeDownCast(props->GetItemAsObject(index));
    if (!actor)
        return nullptr;
    actor->GetMapper()->Update();
    return vtkPolyData::SafeDownCast(actor->GetMapper()->GetInputAsDataSet());
}

}  // namespace

TEST(TextLabels, BitmapLabelsBecomeTexturedQuadsOfOneActor)
{
    QTemporaryDir dir;
    const ZBitmapFont font(writeFont(dir));
    vtkNew<vtkPropCollection> props;
    vtkNew<vtkTexture> texture;
    const double colour[3] = {1, 0.5, 0};
    addBitmapTextLabels(props, {"AB", "  ", "A"}, {{100, 200, 5}, {0, 0, 0}, {-10, 0, 1}}, 0.5, font,
                        texture, colour, 0.7);
    ASSERT_EQ(props->GetNumberOfItems(), 1);
    auto* actor = vtkActor::SafeDownCast(props->GetItemAsObject(0));
    ASSERT_NE(actor, nullptr);
    EXPECT_FALSE(actor->GetPickable());
    EXPECT_EQ(actor->GetTexture(), texture.Get());
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetOpacity(), 0.7);
    EXPECT_DOUBLE_EQ(actor->GetProperty()->GetColor()[1], 0.5);

    vtkPolyData* poly = labelGeometry(props, 0);
    ASSERT_NE(poly, nullptr);
    // One quad for each visible glyph: A and B from the first label, A from the third. The label
    // of two spaces adds none, and the 12 points are four for each quad.
    EXPECT_EQ(poly->GetNumberOfCells(), 3);
    ASSERT_EQ(poly->GetNumberOfPoints(), 12);
    double p[3];
    poly->GetPoint(4, p);  // first corner of B: pen 9 px, y offset 2 px
    // The pen offset is scaled by 0.5 units per pixel, so B starts at 104.5. The y offset counts
    // downwards from the label's position, which gives 199.
    EXPECT_DOUBLE_EQ(p[0], 100 + 0.5 * 9);
    EXPECT_DOUBLE_EQ(p[1], 200 - 0.5 * 2);
    EXPECT_DOUBLE_EQ(p[2], 5);
    poly->GetPoint(10, p);  // third corner of the last A
    EXPECT_DOUBLE_EQ(p[0], -10 + 0.5 * 8);
    // Point 10 belongs to the third quad (points 8 to 11). Its lower edge lies 2 px of offset plus
    // 12 px of height below the position, at -7. It starts from -10 and 0, so the skipped blank
    // label has not shifted the positions.
    EXPECT_DOUBLE_EQ(p[1], 0 - 0.5 * 14);
    vtkDataArray* uv = poly->GetPointData()->GetTCoords();
    ASSERT_NE(uv, nullptr);
    // The right edge of B in the atlas: x 8 plus width 8, over 64, is 0.25.
    EXPECT_DOUBLE_EQ(uv->GetComponent(5, 0), 16.0 / 64);
    // The atlas counts rows from the top and texture coordinates from the bottom, so row 12
    // becomes 1 - 0.1875 = 0.8125.
    EXPECT_DOUBLE_EQ(uv->GetComponent(6, 1), 1 - 12.0 / 64);
}

TEST(TextLabels, BlankOrMismatchedLabels)
{
    QTemporaryDir dir;
    const ZBitmapFont font(writeFont(dir));
    const double colour[3] = {0, 0, 0};
    vtkNew<vtkPropCollection> props;
    // Two texts with one position do not match, so nothing is added, and the same holds for empty
    // lists.
    addBitmapTextLabels(props, {"A", "B"}, {{0, 0, 0}}, 1, font, nullptr, colour, 1);
    addBitmapTextLabels(props, {}, {}, 1, font, nullptr, colour, 1);
    EXPECT_EQ(props->GetNumberOfItems(), 0);
    // Matching lists of blank texts do add an actor, though one without cells; callers can't take
    // an added prop as a sign of visible text.
    addBitmapTextLabels(props, {" ", "\t"}, {{0, 0, 0}, {1, 1, 1}}, 1, font, nullptr, colour, 1);
    ASSERT_EQ(props->GetNumberOfItems(), 1);
    vtkPolyData* poly = labelGeometry(props, 0);
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->GetNumberOfCells(), 0);
    // A null collection must be accepted quietly; getting past this call is the whole check.
    addBitmapTextLabels(nullptr, {"A"}, {{0, 0, 0}}, 1, font, nullptr, colour, 1);
}

TEST(TextLabels, TextActorGetsBoldColouredMapper)
{
    vtkNew<vtkActor2D> actor;
    setupTextActor(actor, QString::fromUtf8("Head 12.5 m\xc2\xb2"), 14, {30, 40}, QColor(255, 0, 51));
    auto* mapper = vtkTextMapper::SafeDownCast(actor->GetMapper());
    ASSERT_NE(mapper, nullptr);
    // The two UTF-8 bytes of the superscript two reach the mapper as the single Latin-1 byte b2.
    EXPECT_EQ(QByteArray(mapper->GetInput()), QByteArray("Head 12.5 m\xb2"));
    vtkTextProperty* property = mapper->GetTextProperty();
    EXPECT_EQ(property->GetFontSize(), 14);
    EXPECT_TRUE(property->GetBold());
    EXPECT_DOUBLE_EQ(property->GetColor()[0], 1.0);
    // Qt's 0 to 255 becomes VTK's 0 to 1: 51 / 255 = 0.2.
    EXPECT_DOUBLE_EQ(property->GetColor()[2], 0.2);
    EXPECT_DOUBLE_EQ(property->GetLineSpacing(), 1.2);
    EXPECT_DOUBLE_EQ(actor->GetPosition()[0], 30);
    EXPECT_DOUBLE_EQ(actor->GetPosition()[1], 40);
}
