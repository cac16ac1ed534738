/*
 * Draws the current cell of a section window as one filled quad and moves it when another cell is
 * picked. SetCell and PickPoint both end in drawSectionCursor, which stores the indices, removes
 * the old actor and builds a new one from the cell's geometry. A pick yields only the index along
 * the section and the layer. The third index comes from the cell stored before, so a pick depends
 * on an earlier SetCell.
 */
#include "gui/view/VModflowSliceGridCursor.h"

#include "core/app/Preferences.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/view/XSDialog.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

VModflowSliceGridCursor::VModflowSliceGridCursor(XSDialog* dialog, XItem* item, int sectionKind)
    : VObject(item, nullptr, nullptr), section(dialog), kind(sectionKind)
{
    if (!dialog)
        return;
    renderer = dialog->renderer();
    renderWindow = dialog->renderWindow();
    grid = dialog->modelGrid();
    // Drawing and picking both scale elevations by this copy, so a new exaggeration in the dialog
    // counts here only once the field is set again.
    exaggeration = dialog->GetExaggeration();
}

void VModflowSliceGridCursor::SetCell(int newLayer, int newRow, int newColumn)
{
    if (kind == 0 || kind == 1)
        drawSectionCursor(newLayer, newRow, newColumn);
}

bool VModflowSliceGridCursor::drawSectionCursor(int newLayer, int newRow, int newColumn)
{
    // The indices are stored before any check, so they change even when the cell has no geometry
    // and false is returned; the old quad is gone by then too.
    layer = newLayer;
    row = newRow;
    column = newColumn;
    if (!section)
        return false;
    RemoveFromRenderer(section->pickMap(), renderer, renderWindow, false);
    ClearCollections();
    ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    double top = 0, bottom = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!dis || !dis->GetCellGeometry(column, row, layer, top, bottom, x0, x1, y0, y1))
        return false;
    const double h0 = kind == 0 ? x0 : y0;
    const double h1 = kind == 0 ? x1 : y1;
    const double e = exaggeration;
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    // The corners run round the outline, as a polygon cell needs. With an exaggeration of 10, a
    // cell top of 12 is drawn at 120.
    const vtkIdType ids[4] = {points->InsertNextPoint(h0, top * e, 100), points->InsertNextPoint(h1, top * e, 100),
                              points->InsertNextPoint(h1, bottom * e, 100), points->InsertNextPoint(h0, bottom * e, 100)};
    auto polygons = vtkSmartPointer<vtkCellArray>::New();
    polygons->InsertNextCell(4, ids);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(polygons);
    const Preferences& preferences = section->preferences();
    const QColor color = preferences.gridCursorColor;
    const double opacity = preferences.gridCursorOpacity;
    CreateColoredActor(data, section->pickMap(), m_props2, color, opacity, 2.0, 0xFFFF, nullptr, true, false);
    AddToRenderer(renderer, renderWindow, true);
    return true;
}

bool VModflowSliceGridCursor::PickPoint(int, double* xy, bool, int)
{
    if (!xy || (kind != 0 && kind != 1))
        return false;
    return pickSectionPoint(xy);
}

// The cell under a section point: along the section the last cell whose first edge lies before
// the point, downwards the first layer whose cell holds the elevation.
bool VModflowSliceGridCursor::pickSectionPoint(const double* xy)
{
    ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    if (!dis)
        return false;
    const bool rowSection = kind == 0;
    const double h = xy[0], v = xy[1];
    const double length = rowSection ? dis->GetTotalColumnWidth(false) : dis->GetTotalRowWidth(false);
    if (h < 0 || h > length)
        return false;
    const QList<double>& edges = rowSection ? dis->columnEdges : dis->rowEdges;
    const int count = rowSection ? dis->NCOL : dis->NROW;
    int along = -1;
    // There is no break because the last match wins, which needs ascending edges. With edges 0,
    // 100 and 200, h = 150 gives cell 1, and h = 100 still gives cell 0.
    for (int i = 0; i < count && i < edges.size(); ++i)
        if (h > edges[i])
            along = i;
    int down = -1;
    for (int k = 0; k < dis->NLAY && along >= 0; ++k) {
        const int c = rowSection ? along : column, r = rowSection ? row : along;
        const double top = dis->GetCellTop(c, r, k) * exaggeration;
        const double bottom = dis->GetCellBottom(c, r, k) * exaggeration;
        // Both bounds are inclusive, so a point on the face between two layers goes to the upper
        // one, which is tested first.
        if (bottom <= v && v <= top) {
            down = k;
            break;
        }
    }
    if (along < 0 || down < 0)
        return false;
    const int newColumn = rowSection ? along : column;
    const int newRow = rowSection ? row : along;
    // A drag inside one cell reports success without rebuilding the actor.
    if (newColumn == column && newRow == row && down == layer)
        return true;
    return drawSectionCursor(down, newRow, newColumn);
}
