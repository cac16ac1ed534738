// The section drawing of a contour map in the row and column cross-section windows.
#include "gui/contours/VModflowContour.h"

#include "core/interaction/UserInteraction.h"
#include "core/contours/ZModflowContour.h"
#include "gui/canvas/SectionView.h"

#include <vtkActor.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkStructuredGrid.h>

#include <cmath>

bool VModflowContour::UpdateSectionView(int row, SectionView& view)
{
    return drawSection(true, row, view);
}

bool VModflowContour::UpdateSectionView2(int column, SectionView& view)
{
    return drawSection(false, column, view);
}

// The base contour has no overlay. A subclass that returns true makes drawSection succeed even
// when the grid itself cannot be drawn.
bool VModflowContour::UpdateRowSectionOverlay(SectionView&, int)
{
    return false;
}

bool VModflowContour::UpdateColumnSectionOverlay(SectionView&, int)
{
    return false;
}

// Draws one section from the contour's section arrays, in which the second coordinate is the
// height and serves as y of the drawing. Each direction has its own collection, so updating a row
// section leaves the column section's actors alone.
bool VModflowContour::drawSection(bool rowSection, int index, SectionView& view)
{
    vtkPropCollection* actors = rowSection ? rowSectionActors.Get() : columnSectionActors.Get();
    vtkRenderer* renderer = view.sectionRenderer();
    // The old actors are taken out of the renderer while the collection still lists them; emptying
    // it first would lose track of them.
    RemoveActors(view.sectionPickMap(), actors, renderer, nullptr, false);
    actors->RemoveAllItems();
    if (!contour)
        return false;
    const double e = view.verticalExaggeration();
    if (!(rowSection ? contour->UpdateRowSection(index, e) : contour->UpdateColumnSection(index, e)))
        return false;
    WaitScope wait;
    // The overlay runs once the section data is up to date and before the grid is tested, so it
    // can appear without bands or lines. Actors it adds to the collection reach the renderer
    // through AddActors below.
    const bool overlay = rowSection ? UpdateRowSectionOverlay(view, index) : UpdateColumnSectionOverlay(view, index);
    const QList<double>& xs = rowSection ? contour->rowSectionX : contour->columnSectionX;
    const QList<double>& zs = rowSection ? contour->rowSectionZ : contour->columnSectionZ;
    const QList<double>& values = rowSection ? contour->rowSectionValues : contour->columnSectionValues;
    const int columns = rowSection ? contour->rowSectionNodeColumns : contour->columnSectionNodeColumns;
    const int rows = rowSection ? contour->rowSectionNodeRows : contour->columnSectionNodeRows;
    const int count = columns * rows;
    // A drawable grid needs two nodes each way, at least one level and full arrays; 6 by 4 nodes
    // need 24 entries in each.
    const bool gridDrawable = columns > 1 && rows > 1 && !contour->m_Classification.ValueColorMap.isEmpty()
                              && xs.size() >= count && zs.size() >= count && values.size() >= count;
    if (!gridDrawable) {
        if (overlay)
            AddActors(actors, renderer, nullptr, false);
        return overlay;
    }
    const double z0 = -20.0 * contour->getDisplayOrder();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    points->SetNumberOfPoints(count);
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfTuples(count);
    for (int k = 0; k < count; ++k) {
        points->SetPoint(k, xs[k], zs[k], z0);
        scalars->SetValue(k, float(values[k]));
    }
    auto grid = vtkSmartPointer<vtkStructuredGrid>::New();
    grid->SetDimensions(columns, rows, 1);
    grid->SetPoints(points);
    grid->GetPointData()->SetScalars(scalars);
    // The map drawing writes to the same bounds. They must hold the section's extent before
    // liftedZ is called below, or the lift would be sized for the other grid.
    points->GetBounds(bounds);

    if (contour->ContourColorFill)
        if (vtkSmartPointer<vtkActor> fill = CreateFillActor(grid))
            actors->AddItem(fill);
    if (contour->m_contourLineVisible || contour->m_contourLabelVisible) {
        const QVector<ContourLevel> levels = TracedLevels();
        // The lists may be longer than the grid, so the tracer is given exactly count values of
        // each.
        const QVector<double> x(xs.begin(), xs.begin() + count);
        const QVector<double> y(zs.begin(), zs.begin() + count);
        const QVector<double> v(values.begin(), values.begin() + count);
        ContourLines tracer(columns, rows, x, y, v, levels, contour->m_ContourLabelFormat,
                            contour->m_contourLabelNumberOfDigits, contour->m_contourLableOrientation);
        tracer.CreateContours();
        const double z = liftedZ();
        if (contour->m_contourLineVisible && !tracer.polylines().isEmpty()) {
            vtkPolyData* lines = CreateLinePolyData(tracer.polylines(), z);
            CreateColoredActor(lines, view.sectionPickMap(), actors, contour->m_contourLineColor,
                               contour->m_contourLineOpacity, contour->m_contourLineWidth, 0xffff, nullptr, false,
                               false);
            // Gives up the reference that CreateLinePolyData handed over.
            lines->Delete();
        }
        if (contour->m_contourLabelVisible && !tracer.labels().isEmpty()) {
            // Section labels sit on their lines, never centred.
            vtkSmartPointer<vtkPolyData> labels = LabelPolyData(tracer, z, false);
            CreateColoredActor(labels, view.sectionPickMap(), actors, contour->m_contourLabelColor,
                               contour->m_contourLabelOpacity, contour->m_contourLabelLineWidth, 0xffff, nullptr,
                               false, false);
        }
    }
    // Bands, lines, labels and overlay go to the renderer together, once the collection is
    // complete.
    AddActors(actors, renderer, nullptr, false);
    return true;
}
