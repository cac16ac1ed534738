/*
 * Turns strings into VTK actors in two ways. Map labels become textured glyph quads collected in
 * one grid, so a whole set of labels costs a single actor, which is handed over through the
 * caller's prop collection. Screen text instead gets a text mapper attached to a 2-D actor the
 * caller already has. Neither function touches a renderer, so the caller still has to add the
 * result to one.
 */
#include "gui/canvas/TextLabels.h"

#include "core/display/ZBitmapFont.h"

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkGeometryFilter.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkTextMapper.h>
#include <vtkTextProperty.h>
#include <vtkTexture.h>
#include <vtkUnstructuredGrid.h>

void addBitmapTextLabels(vtkPropCollection* collection, const QStringList& texts,
                         const QList<ZPoint3D>& positions, double scale, const ZBitmapFont& font,
                         vtkTexture* texture, const double colour[3], double opacity)
{
    // Texts and positions are paired by index, so lists of unequal length are refused as a whole
    // rather than cut to the shorter one.
    if (!collection || texts.size() != positions.size() || texts.isEmpty())
        return;
    // This switch is global to VTK and stays off after the function returns.
    vtkObject::GlobalWarningDisplayOff();

    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkDoubleArray> textureCoordinates;
    textureCoordinates->SetNumberOfComponents(2);
    vtkNew<vtkUnstructuredGrid> grid;
    grid->SetPoints(points);
    grid->GetPointData()->SetTCoords(textureCoordinates);

    // Blank texts are skipped together with their position, so the remaining pairs stay aligned.
    // If every text is blank, an actor without cells is still added.
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].simplified().isEmpty())
            continue;
        const ZPoint3D& at = positions[i];
        const QList<GlyphVertex> quads = font.getTextQuads(texts[i]);
        // Four vertices in a row make one quad, and an incomplete group at the end is ignored:
        // with 10 vertices, q takes 0 and 4 and the last two are unused.
        for (int q = 0; q + 3 < quads.size(); q += 4) {
            vtkIdType ids[4];
            for (int k = 0; k < 4; ++k) {
                const GlyphVertex& v = quads[q + k];
                // Glyph y is subtracted because it runs downward while map y runs up. With scale
                // 2, a label at (10, 100) and a vertex at (3, 5), the point lands at (16, 90).
                ids[k] = points->InsertNextPoint(at.x + scale * v.x, at.y - scale * v.y, at.z);
                // One coordinate pair goes in per point, in the same order, since VTK matches
                // point data to points by index.
                textureCoordinates->InsertNextTuple2(v.u, v.v);
            }
            grid->InsertNextCell(VTK_POLYGON, 4, ids);
        }
    }

    // The mapper takes only poly data, so the filter converts the unstructured grid first.
    vtkNew<vtkGeometryFilter> geometry;
    geometry->SetInputData(grid);
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputConnection(geometry->GetOutputPort());
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    actor->SetVisibility(true);
    actor->SetPickable(false);
    actor->GetProperty()->SetOpacity(opacity);
    actor->GetProperty()->SetInterpolationToPhong();
    actor->GetProperty()->SetColor(colour[0], colour[1], colour[2]);
    if (texture)
        actor->SetTexture(texture);
    // The collection takes its own reference, which keeps the actor alive once the local one is
    // released.
    collection->AddItem(actor);
}

void setupTextActor(vtkActor2D* actor, const QString& text, int fontSize, const ZPoint2D& position,
                    const QColor& colour)
{
    if (!actor)
        return;
    vtkNew<vtkTextMapper> mapper;
    // The mapper copies the characters, so the temporary byte array need only last for this call.
    mapper->SetInput(text.toLatin1().constData());
    vtkTextProperty* property = mapper->GetTextProperty();
    property->SetFontSize(fontSize);
    property->SetBold(true);
    property->SetOpacity(1.0);
    property->SetColor(colour.redF(), colour.greenF(), colour.blueF());
    property->SetLineSpacing(1.2);
    actor->SetPosition(position.x, position.y);
    // The actor holds a reference to the mapper and drops the one it had, so calling this again
    // replaces the text.
    actor->SetMapper(mapper);
}
