/*
 * Turns the package's display cells on the current layer into separate flat squares at the plan
 * height. A cell is skipped when it lies outside the grid, has no shown class or falls wholly
 * outside the visible extent. Points, squares and class numbers grow together in the loop and go
 * to createCellActor in one call, which is left out when no cell passed.
 */
#include "gui/packages/list/VModflowListPackage.h"

#include "core/model/ModelGrid.h"
#include "core/model/PackageCellRuns.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"

#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>

#include <algorithm>

void VModflowListPackage::BuildPlanActors()
{
    int ncol = 0, nrow = 0;
    const QVector<ZPoint2D>* worldNodes = planNodes(ncol, nrow);
    if (!worldNodes)
        return;
    const QVector<ZPoint2D>& nodes = *worldNodes;
    const int layer = modelGrid()->currentLayer;  // a model with plan nodes has a grid
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    const bool clipped = visibleExtent(xmin, ymin, xmax, ymax);
    const bool visible[] = {m_package.isVisible0(), m_package.isVisible1(), m_package.isVisible2()};
    const double z = planHeight();
    // Nodes run row by row with ncol + 1 to a row: for ncol = 10, column 3 of row 2 is index 2 *
    // 11 + 3 = 25.
    const auto node = [&](int c, int r) { return nodes[r * (ncol + 1) + c]; };

    vtkNew<vtkPoints> points;
    vtkNew<vtkCellArray> squares;
    vtkNew<vtkDoubleArray> classes;
    for (const ModflowCell& cell : m_package.displayCells()) {
        if (cell.Layer != layer || cell.Column < 0 || cell.Column >= ncol || cell.Row < 0 || cell.Row >= nrow)
            continue;
        const int cellClass = PackageCellRuns::planClass(cell.values[0]);
        // A negative class has no entry in `visible`, so it must be ruled out before the lookup.
        if (cellClass < 0 || !visible[cellClass])
            continue;
        const ZPoint2D corners[] = {node(cell.Column, cell.Row), node(cell.Column, cell.Row + 1),
                                    node(cell.Column + 1, cell.Row + 1), node(cell.Column + 1, cell.Row)};
        if (clipped) {
            const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
            const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
            if (right < xmin || left > xmax || high < ymin || low > ymax)
                continue;
        }
        squares->InsertNextCell(4);
        // Neighbouring squares share no points, so each corner carries its own class: the third
        // square owns points 8 to 11 and class values 8 to 11.
        for (const ZPoint2D& p : corners) {
            squares->InsertCellPoint(points->InsertNextPoint(p.x, p.y, z));
            classes->InsertNextValue(cellClass);
        }
    }
    if (points->GetNumberOfPoints() > 0)
        createCellActor(points, squares, classes, canvasPickMap(), m_props1);
}
