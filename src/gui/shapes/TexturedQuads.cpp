/*
 * Gathers textured rectangles in memory and wraps them in a VTK actor that the caller's collection
 * then holds. The public functions check their input, fill a local QuadSet through addSquare or
 * addGlyphs, and finish with addActorTo, which turns the corners into polygons. Four corners must
 * go in before each closeQuad, because a quad finds its corners by point number alone. No state is
 * kept between calls.
 */
#include "gui/shapes/TexturedQuads.h"

#include "core/display/ZBitmapFont.h"

#include <vtkActor.h>
#include <vtkDoubleArray.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkTexture.h>
#include <vtkPolyData.h>

#include <cmath>

namespace {

// Points and texture coordinates of a set of quads; quad q uses point ids 4q .. 4q + 3.
class QuadSet
{
public:
    QuadSet()
    {
        // Double precision matters for large map coordinates: near 5,000,000 a float moves in
        // steps of 0.5, which would visibly distort small quads.
        m_points->SetDataTypeToDouble();
        m_tcoords->SetNumberOfComponents(2);
        m_tcoords->SetName("TextureCoordinates");
    }

    // Point and texture coordinate are appended together, so both arrays stay the same length and
    // entry k of one belongs to entry k of the other.
    void addCorner(double x, double y, double z, double u, double v)
    {
        m_points->InsertNextPoint(x, y, z);
        m_tcoords->InsertNextTuple2(u, v);
    }

    // Closes a quad from the last four corners.
    void closeQuad() { ++m_quads; }

    int quadCount() const { return m_quads; }

    void addActorTo(vtkPropCollection* collection, vtkTexture* texture, const double colour[3], double opacity)
    {
        // Plain polydata keeps the quads in their order; a geometry filter may reorder cells.
        vtkNew<vtkCellArray> quads;
        // Quad 2, for example, takes points 8 to 11. Corners that no closeQuad has counted get no
        // cell and stay undrawn.
        for (vtkIdType q = 0; q < m_quads; ++q) {
            const vtkIdType ids[4] = {4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 3};
            quads->InsertNextCell(4, ids);
        }
        vtkNew<vtkPolyData> data;
        data->SetPoints(m_points);
        data->SetPolys(quads);
        data->GetPointData()->SetTCoords(m_tcoords);
        vtkNew<vtkPolyDataMapper> mapper;
        mapper->SetInputData(data);
        // With scalar colouring off, the colour set on the actor's property is the one that tints
        // the texture.
        mapper->ScalarVisibilityOff();

        vtkNew<vtkActor> actor;
        actor->SetMapper(mapper);
        actor->SetVisibility(true);
        actor->PickableOff();
        vtkProperty* property = actor->GetProperty();
        property->SetOpacity(opacity);
        property->SetInterpolationToPhong();
        property->SetColor(colour[0], colour[1], colour[2]);
        if (texture)
            actor->SetTexture(texture);
        // The collection takes its own reference, so the actor and the data behind it outlive the
        // vtkNew handles and the QuadSet.
        collection->AddItem(actor);
    }

private:
    vtkNew<vtkPoints> m_points;
    vtkNew<vtkDoubleArray> m_tcoords;
    vtkIdType m_quads = 0;
};

// The corners run counter-clockwise from the lower left and span the whole texture; h is half the
// side, so h = 5 gives a square 10 units wide.
void addSquare(QuadSet& set, const ZPoint3D& c, double h)
{
    set.addCorner(c.x - h, c.y - h, c.z, 0, 0);
    set.addCorner(c.x + h, c.y - h, c.z, 1, 0);
    set.addCorner(c.x + h, c.y + h, c.z, 1, 1);
    set.addCorner(c.x - h, c.y + h, c.z, 0, 1);
    set.closeQuad();
}

// Glyph quads of one line of text with its origin at (x, y, z), turned by `angle` degrees about
// the origin; false when the font draws nothing of it.
bool addGlyphs(QuadSet& set, const QString& text, double x, double y, double z, double angle, double scale,
               const ZBitmapFont& font)
{
    const QList<GlyphVertex> quads = font.getTextQuads(text);
    if (quads.size() < 4)
        return false;
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Rounds down to whole quads: 10 vertices would give 8 corners, leaving no partly filled quad
    // to shift the numbering of later ones.
    const int corners = int(quads.size()) / 4 * 4;
    for (int i = 0; i < corners; ++i) {
        const GlyphVertex& g = quads.at(i);
        const double dx = scale * g.x;
        // Glyph y is negated before the rotation, so the turn is counter-clockwise in map axes. At
        // 90 degrees, an offset of dx = 10, dy = 0 ends up 10 units above the origin.
        const double dy = -scale * g.y;
        if (angle != 0.0)
            set.addCorner(x + c * dx - s * dy, y + s * dx + c * dy, z, g.u, g.v);
        else
            set.addCorner(x + dx, y + dy, z, g.u, g.v);
        if (i % 4 == 3)
            set.closeQuad();
    }
    return true;
}

}  // namespace

void addTexturedSquare(vtkPropCollection* collection, const ZPoint3D& centre, double halfSize, vtkTexture* texture,
                       const double colour[3], double opacity)
{
    if (!collection || halfSize <= 0.0)
        return;
    QuadSet set;
    addSquare(set, centre, halfSize);
    set.addActorTo(collection, texture, colour, opacity);
}

void addTexturedSquares(vtkPropCollection* collection, QList<ZPoint3D> centres, double halfSize,
                        vtkTexture* texture, const double colour[3], double opacity)
{
    if (!collection || centres.isEmpty())
        return;
    QuadSet set;
    for (const ZPoint3D& centre : centres)
        addSquare(set, centre, halfSize);
    centres.clear();
    set.addActorTo(collection, texture, colour, opacity);
}

void addRotatedBitmapTextLabels(vtkPropCollection* collection, const QStringList& texts,
                                const QList<ZPoint4D>& points, double scale, const ZBitmapFont& font,
                                vtkTexture* fontTexture, const double colour[3], double opacity)
{
    if (!collection || texts.isEmpty() || texts.size() != points.size())
        return;
    QuadSet set;
    for (int i = 0; i < texts.size(); ++i) {
        // Blank labels are skipped by index, so the remaining texts keep their own points.
        if (texts.at(i).simplified().isEmpty())
            continue;
        const ZPoint4D& p = points.at(i);
        addGlyphs(set, texts.at(i), p.x, p.y, p.z, p.w, scale, font);
    }
    if (set.quadCount() > 0)
        set.addActorTo(collection, fontTexture, colour, opacity);
}

void addBitmapText(vtkPropCollection* collection, const QString& text, const ZPoint3D& position, double scale,
                   const ZBitmapFont& font, vtkTexture* fontTexture, const double colour[3], double opacity)
{
    if (!collection || text.simplified().isEmpty())
        return;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Each piece goes through this function again and, having no line break left, takes the
    // single-line path below. An empty line adds no actor but still uses up its row. With
    // lineHeight 16 and scale 0.5, rows lie (16 - 2) * 0.5 = 7 units apart.
    if (lines.size() >= 2) {
        for (int i = 0; i < lines.size(); ++i) {
            const ZPoint3D linePosition(position.x, position.y - i * (font.lineHeight - 2) * scale, position.z);
            addBitmapText(collection, lines.at(i), linePosition, scale, font, fontTexture, colour, opacity);
        }
        return;
    }
    QuadSet set;
    if (addGlyphs(set, text, position.x, position.y, position.z, 0.0, scale, font))
        set.addActorTo(collection, fontTexture, colour, opacity);
}
