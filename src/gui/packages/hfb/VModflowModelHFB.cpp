/*
 * Draws the barriers on the map and in row and column sections. BuildPlanActors and buildSection
 * walk the package's display cells, read the face from each cell's auxInt (1 left, 2 right, 3
 * back, 4 front) and collect points and cells, which addBarrierActor turns into an actor. The
 * actors are coloured through lookupTable, so BuildLookupTable has to run before them. Each point
 * has the scalar 0, which leaves the colour to the table alone.
 */
#include "gui/packages/hfb/VModflowModelHFB.h"

#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "gui/canvas/SectionView.h"
#include "core/packages/hfb/ZModflowHFBCell.h"

#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkTriangleFilter.h>

#include <algorithm>
#include <utility>

namespace {

using Face = ZModflowHFBCell::Face;

// Corner indices (0 at (column, row), 1 at (column + 1, row), 2 at (column + 1, row + 1), 3 at
// (column, row + 1)) of the segment along each face.
constexpr int kFaceFrom[] = {0, 0, 2, 1, 3};
// Both tables are indexed by the face code, with a filler at 0 for no barrier. Code 2, the right
// face, runs from corner 2 to corner 1, the two corners at column + 1. They rely on the numeric
// values of Face and must change with them.
constexpr int kFaceTo[] = {0, 3, 1, 0, 2};

// Guards the lookups in kFaceFrom and kFaceTo: 0 (no barrier) and codes beyond the tables are
// turned away.
bool onFace(int direction)
{
    return direction >= Face::Left && direction <= Face::Front;
}

// Whether a barrier's face lies in the plane of the row (column) section `index`.
bool faceInSectionPlane(const ModflowCell& cell, bool alongRow, int index)
{
    const int position = alongRow ? cell.Row : cell.Column;
    const int low = alongRow ? Face::Back : Face::Left;
    const int high = alongRow ? Face::Front : Face::Right;
    if (cell.auxInt != low && cell.auxInt != high)
        return false;
    // Two cells share a face, so a barrier shows in the sections on both sides of it. Row section
    // 4 takes the back and front faces of row 4, the front faces of row 3 and the back faces of
    // row 5.
    return position == index || (position == index - 1 && cell.auxInt == high)
           || (position == index + 1 && cell.auxInt == low);
}

}  // namespace

void VModflowModelHFB::BuildLookupTable()
{
    // Gives up the reference that the earlier New() returned; without this each rebuild would leak
    // a table.
    if (lookupTable)
        lookupTable->Delete();
    lookupTable = vtkLookupTable::New();
    // Two equal entries cover the range 0 to 1, so the scalar 0 of the barriers gets the package's
    // first colour.
    lookupTable->SetNumberOfTableValues(2);
    lookupTable->SetTableRange(0, 1);
    const QColor& color = m_package.color0();
    for (int i = 0; i < 2; ++i)
        lookupTable->SetTableValue(i, color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0, 1.0);
    lookupTable->Build();
}

void VModflowModelHFB::addBarrierActor(vtkPoints* points, vtkCellArray* cells, bool filled, PropMap& pickMap,
                                       vtkPropCollection* collection)
{
    vtkNew<vtkDoubleArray> scalars;
    for (vtkIdType i = 0; i < points->GetNumberOfPoints(); ++i)
        scalars->InsertNextValue(0.0);
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    if (filled) {
        data->SetPolys(cells);
    } else {
        data->SetLines(cells);
    }
    data->GetPointData()->SetScalars(scalars);
    vtkNew<vtkPolyData> shown;
    // Each rectangle is split into two triangles before drawing; lines go on as they are.
    if (filled) {
        vtkNew<vtkTriangleFilter> triangles;
        triangles->SetInputData(data);
        triangles->Update();
        shown->ShallowCopy(triangles->GetOutput());
    } else {
        shown->ShallowCopy(data);
    }
    // The package's line width counts for lines only; filled faces pass 1.
    CreateScalarActor(shown, pickMap, collection, lookupTable, m_package.m_fOpacity, filled ? 1 : m_package.LineWidth,
                      0xFFFF, 0, 1, 1, 1, 1, nullptr, false, false);
}

void VModflowModelHFB::BuildPlanActors()
{
    int ncol = 0, nrow = 0;
    // With no cells to display the nodes are not asked for at all. planNodes also sets ncol and
    // nrow, on which the node index and the range checks below depend.
    const QVector<ZPoint2D>* worldNodes = m_package.displayCells().isEmpty() ? nullptr : planNodes(ncol, nrow);
    if (!worldNodes)
        return;
    const QVector<ZPoint2D>& nodes = *worldNodes;
    const int layer = modelGrid()->currentLayer;  // a model with plan nodes has a grid
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    const bool clipped = visibleExtent(xmin, ymin, xmax, ymax);
    const double z = planHeight();
    // Nodes lie row by row with ncol + 1 in each: for ncol 10, node (3, 2) is entry 2 * 11 + 3 =
    // 25.
    const auto node = [&](int c, int r) { return nodes[r * (ncol + 1) + c]; };

    vtkNew<vtkPoints> points;
    vtkNew<vtkCellArray> lines;
    for (const ModflowCell& cell : m_package.displayCells()) {
        // The range checks keep all four corners inside the node array, since column + 1 and row +
        // 1 are read as well.
        if (cell.Layer != layer || !onFace(cell.auxInt) || cell.Column < 0 || cell.Column >= ncol || cell.Row < 0
            || cell.Row >= nrow)
            continue;
        const ZPoint2D corners[] = {node(cell.Column, cell.Row), node(cell.Column + 1, cell.Row),
                                    node(cell.Column + 1, cell.Row + 1), node(cell.Column, cell.Row + 1)};
        // The box around all four corners is compared with the visible extent, because in a
        // rotated grid no fixed corner is the leftmost or lowest. A cell that just touches the
        // edge is kept.
        if (clipped) {
            const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            if (left > xmax || low > ymax || xmin > right || ymin > high)
                continue;
        }
        const ZPoint2D& from = corners[kFaceFrom[cell.auxInt]];
        const ZPoint2D& to = corners[kFaceTo[cell.auxInt]];
        lines->InsertNextCell(2);
        lines->InsertCellPoint(points->InsertNextPoint(from.x, from.y, z));
        lines->InsertCellPoint(points->InsertNextPoint(to.x, to.y, z));
    }
    if (points->GetNumberOfPoints() > 0)
        addBarrierActor(points, lines, false, canvasPickMap(), m_props1);
}

void VModflowModelHFB::buildSection(bool alongRow, int index, SectionView& view, vtkPropCollection* collection)
{
    // The old actors go before the checks, so a hidden package or a missing grid leaves an empty
    // section. RemoveActors gets the collection while it still lists them; only then is it
    // emptied.
    RemoveActors(view.sectionPickMap(), collection, view.sectionRenderer(), nullptr, false);
    collection->RemoveAllItems();
    const ZModflowDiscretization* dis = modelGrid() ? modelGrid()->discretization : nullptr;
    if (!m_package.m_bVisible || !dis)
        return;
    const double e = view.verticalExaggeration();
    const double z = planHeight();
    // A face across the section: row sections cut the left and right faces, column sections
    // the back and front ones.
    const int lowCrossing = alongRow ? Face::Left : Face::Back;
    const int highCrossing = alongRow ? Face::Right : Face::Front;
    vtkNew<vtkPoints> linePoints;
    vtkNew<vtkCellArray> lines;
    vtkNew<vtkPoints> quadPoints;
    vtkNew<vtkCellArray> quads;
    for (const ModflowCell& cell : m_package.displayCells()) {
        double top, bottom, x0, x1, y0, y1;
        if (!dis->GetCellGeometry(cell.Column, cell.Row, cell.Layer, top, bottom, x0, x1, y0, y1))
            continue;
        const double start = alongRow ? x0 : y0;
        const double end = alongRow ? x1 : y1;
        if ((alongRow ? cell.Row : cell.Column) == index
            && (cell.auxInt == lowCrossing || cell.auxInt == highCrossing)) {
            // Left and back faces lie at the start of the cell, right and front ones at its end.
            // With x0 100, x1 150, top 20, bottom 10 and e 5, a right face in a row section gives
            // a line at 150 from 100 down to 50.
            const double at = cell.auxInt == lowCrossing ? start : end;
            lines->InsertNextCell(2);
            lines->InsertCellPoint(linePoints->InsertNextPoint(at, top * e, z));
            lines->InsertCellPoint(linePoints->InsertNextPoint(at, bottom * e, z));
        }
        if (faceInSectionPlane(cell, alongRow, index)) {
            quads->InsertNextCell(4);
            // The corners go round the rectangle in turn; any crosswise order would make the
            // polygon cut itself.
            for (const auto& [h, v] : {std::pair{start, top}, {end, top}, {end, bottom}, {start, bottom}})
                quads->InsertCellPoint(quadPoints->InsertNextPoint(h, v * e, z));
        }
    }
    if (linePoints->GetNumberOfPoints() > 0)
        addBarrierActor(linePoints, lines, false, view.sectionPickMap(), collection);
    if (quadPoints->GetNumberOfPoints() > 0)
        addBarrierActor(quadPoints, quads, true, view.sectionPickMap(), collection);
    if (collection->GetNumberOfItems() > 0)
        AddActors(collection, view.sectionRenderer(), nullptr, false);
}
