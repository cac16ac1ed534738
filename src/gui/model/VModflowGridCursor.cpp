/*
 * Draws the mark of a grid's current cell on the map and turns mouse drags into a new current
 * cell, a moved outline or a rotated one. Drawing goes through DrawCursor, which clears the mark
 * if the model is not the active one and otherwise picks the filled cell or the row-and-column
 * cross. Drags enter at PickPoint. Moves and rotations only preview an outline through
 * VModflowGrid, and the flags moving and rotating stay set until
 * VModflowGrid::ApplyGeoreferenceEdit resets them.
 */
#include "gui/model/VModflowGridCursor.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowDiscretization.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

namespace {

bool gridUnderEdit(const ModelPackageSet& packages)
{
    const ZObjectData* edited = packages.editingData;
    return edited && edited->m_qsObjectType == modelDataTypeName(XEnum::MDT_Grid);
}

// The active model of the grid item's tree, when it is the grid item's model.
XModflowItem* activeItemOf(const XModflowGridItem* gridItem)
{
    const ModelSelection* selection = gridItem ? gridItem->modelSelection() : nullptr;
    XModflowItem* active = selection ? selection->activeModel() : nullptr;
    return active && active == gridItem->modelItem() ? active : nullptr;
}

// What the cursor is drawn with: the preferences of its view, the defaults without one.
const Preferences& cursorPreferences(const MapView* view)
{
    return view ? view->preferences() : Preferences::defaults();
}

}  // namespace

VModflowGridCursor::VModflowGridCursor(XModflowGridItem* item, ZFDModel& model, ModelGrid& grid,
                                       const ModelPackageSet& packages)
    : VObject(item, &model, XItem::viewOf(item)), m_model(model), m_grid(grid), m_packages(packages), m_gridItem(item)
{
    m_model.m_bPickable = true;
}

bool VModflowGridCursor::UpdateCursor()
{
    // A negative row or column means that no cell is current; the call then returns without
    // drawing or clearing anything.
    if (m_grid.currentRow < 0 || m_grid.currentColumn < 0)
        return false;
    return DrawCursor(m_grid.currentColumn, m_grid.currentRow);
}

bool VModflowGridCursor::DrawCursor(int column, int row)
{
    XModflowItem* active = activeItemOf(m_gridItem);
    if (!active) {
        Clear(true);
        return false;
    }
    active->RequestShowData();
    if (!active->isVisibleInTree())
        return false;
    return gridUnderEdit(m_packages) ? DrawCrossHairCursor(column, row) : DrawCellCursor(column, row);
}

bool VModflowGridCursor::modelInView() const
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // Without a view, or when its extent cannot be obtained, the model counts as visible, so
    // drawing is not suppressed.
    if (!m_mapView || !m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0))
        return true;
    // Two rectangles miss each other only if one lies wholly beyond a side of the other. Shared
    // edges count as in view: a model starting at x = 100 is still drawn in a view ending at 100.
    return !(m_model.m_x1 > xmax || m_model.m_y1 > ymax || xmin > m_model.m_x2 || ymin > m_model.m_y2);
}

bool VModflowGridCursor::drawPolygons(const QList<ZPoint2D>& corners, double z, double lineWidth)
{
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto polygons = vtkSmartPointer<vtkCellArray>::New();
    // Four points in a row make one quad, so the eight points of the cross give two quads; a
    // remainder of fewer than four is ignored.
    for (int first = 0; first + 4 <= corners.size(); first += 4) {
        vtkIdType ids[4];
        for (int k = 0; k < 4; ++k)
            ids[k] = points->InsertNextPoint(corners[first + k].x, corners[first + k].y, z);
        polygons->InsertNextCell(4, ids);
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(polygons);
    CreateColoredActor(data, canvasPickMap(), m_props2, cursorPreferences(mapView()).gridCursorColor, cursorPreferences(mapView()).gridCursorOpacity,
                       lineWidth, 0xFFFF, nullptr, m_model.m_bPickable, false);
    AddToMainRenderer(true);
    return true;
}

bool VModflowGridCursor::DrawCellCursor(int column, int row)
{
    // Clearing comes before the checks, so the old mark goes even when the new one cannot be
    // drawn.
    Clear(false);
    ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis || !modelInView())
        return false;
    const QList<ZPoint2D> corners = dis->GetCellCornersWorld(column, row);
    if (corners.size() < 4)
        return false;
    // A higher display order lies deeper. For order 3 the cell mark is at z = 1940, while the
    // cross of DrawCrossHairCursor is at -40.
    const double z = -20.0 * (m_model.getDisplayOrder() - 100);
    return drawPolygons(corners, z, cursorPreferences(mapView()).gridCursorLineWidth);
}

bool VModflowGridCursor::DrawCrossHairCursor(int column, int row)
{
    Clear(false);
    ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis || !modelInView())
        return false;
    const QList<ZPoint2D> strip = dis->GetColumnStripCornersWorld(column);
    const QList<ZPoint2D> band = dis->GetRowStripCornersWorld(row);
    if (strip.size() < 4 || band.size() < 4)
        return false;
    return drawPolygons(strip + band, -20.0 * (m_model.getDisplayOrder() - 1), 2.0);
}

bool VModflowGridCursor::PickPoint(int, double* xyz, bool shift, int control)
{
    XModflowItem* item = m_gridItem ? m_gridItem->modelItem() : nullptr;
    ZModflowDiscretization* dis = m_grid.discretization;
    if (!xyz || !dis || !item || !item->isVisibleInTree())
        return false;
    const bool gridEditing = item->mapView() && item->mapView()->interactionMode == 2;
    VModflowGrid* grid = m_gridItem ? m_gridItem->grid() : nullptr;
    // The flag keeps a move going after Shift is released in mid-drag. Moving is tested before
    // rotating, so it wins if both keys are held at the start.
    if ((shift && gridEditing) || moving) {
        // The offset is the whole way from the press point, not the step since the last event,
        // because the outline restarts from the model's corners: a press at (100, 200) and a
        // pointer at (130, 190) give (30, -10).
        if (grid)
            grid->DrawShiftedOutline(true, ZPoint2D(xyz[0] - m_pressPoint.x, xyz[1] - m_pressPoint.y));
        moving = true;
        return true;
    }
    if ((control && gridEditing) || rotating) {
        const QList<ZPoint2D> corners = dis->GetModelCorners(false);
        if (corners.size() < 4)
            return false;
        // The pivot has to be corner 3, since DrawRotatedOutline turns corners 0 to 2 and leaves
        // that one in place.
        const ZPoint2D pivot = corners[3];
        const double angle = angleBetweenVectors(m_pressPoint.x - pivot.x, m_pressPoint.y - pivot.y, xyz[0] - pivot.x,
                                                 xyz[1] - pivot.y);
        if (grid)
            grid->DrawRotatedOutline(pivot, angle);
        rotating = true;
        return true;
    }
    int column = -1, row = -1;
    if (!dis->GetColumnRow(xyz[0], xyz[1], column, row) || column < 0 || row < 0)
        return false;
    // While the pointer stays within the current cell there is nothing to select or redraw, but
    // the drag still counts as handled.
    if (column == m_grid.currentColumn && row == m_grid.currentRow)
        return true;
    item->SetCurrentCell(column, row, true);
    return DrawCursor(column, row);
}
