#include "model/VModflowGridCursor.h"

#include "app/XEnum.h"
#include "model/ZFDModel.h"
#include "geometry/MapCoordinates.h"
#include "canvas/MapView.h"
#include "geometry/PlaneGeometry.h"
#include "model/ModelGrid.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "model/ModelSelection.h"
#include "model/VModflowGrid.h"
#include "model/XModflowGridItem.h"
#include "model/XModflowItem.h"
#include "model/ZModflowDiscretization.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

namespace {

bool gridUnderEdit(const ModelPackageSet* packages)
{
    const ZObjectData* edited = packages ? packages->editingData : nullptr;
    return edited && edited->m_qsObjectType == modelDataTypeName(XEnum::MDT_Grid);
}

// The active model of the grid item's tree, when it is the model.
XModflowItem* activeItemOf(const XItem* gridItem, const ZModflowData* model)
{
    const ModelSelection* selection = gridItem ? gridItem->modelSelection() : nullptr;
    XModflowItem* active = selection ? selection->activeModel() : nullptr;
    return active && active->model() == model ? active : nullptr;
}

// What the cursor is drawn with: the preferences of its view, the defaults without one.
const Preferences& cursorPreferences(const MapView* view)
{
    return view ? view->preferences() : Preferences::defaults();
}

}  // namespace

VModflowGridCursor::VModflowGridCursor(XModflowGridItem* item, ZModflowData* model)
    : VObject(item, modelObjectOf(model), XItem::viewOf(item)), m_model(model), m_gridItem(item)
{
    if (m_model)
        modelObjectOf(m_model)->m_bPickable = true;
}

bool VModflowGridCursor::UpdateCursor()
{
    const ModelGrid* grid = gridOf(m_model);
    if (!grid || grid->currentRow < 0 || grid->currentColumn < 0)
        return false;
    return DrawCursor(grid->currentColumn, grid->currentRow);
}

bool VModflowGridCursor::DrawCursor(int column, int row)
{
    XModflowItem* active = activeItemOf(m_gridItem, m_model);
    if (!active) {
        Clear(true);
        return false;
    }
    active->RequestShowData();
    if (!active->isVisibleInTree())
        return false;
    return gridUnderEdit(packagesOf(m_model)) ? DrawCrossHairCursor(column, row) : DrawCellCursor(column, row);
}

bool VModflowGridCursor::modelInView() const
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!m_mapView || !m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0))
        return true;
    const ZFDModel* bounds = modelObjectOf(m_model);
    return !(bounds->m_x1 > xmax || bounds->m_y1 > ymax || xmin > bounds->m_x2 || ymin > bounds->m_y2);
}

bool VModflowGridCursor::drawPolygons(const QList<ZPoint2D>& corners, double z, double lineWidth)
{
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto polygons = vtkSmartPointer<vtkCellArray>::New();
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
                       lineWidth, 0xFFFF, nullptr, modelObjectOf(m_model)->m_bPickable, false);
    AddToMainRenderer(true);
    return true;
}

bool VModflowGridCursor::DrawCellCursor(int column, int row)
{
    Clear(false);
    ZModflowDiscretization* dis = m_model ? gridOf(m_model)->discretization : nullptr;
    if (!dis || !modelInView())
        return false;
    const QList<ZPoint2D> corners = dis->GetCellCornersWorld(column, row);
    if (corners.size() < 4)
        return false;
    const double z = -20.0 * (modelObjectOf(m_model)->getDisplayOrder() - 100);
    return drawPolygons(corners, z, cursorPreferences(mapView()).gridCursorLineWidth);
}

bool VModflowGridCursor::DrawCrossHairCursor(int column, int row)
{
    Clear(false);
    ZModflowDiscretization* dis = m_model ? gridOf(m_model)->discretization : nullptr;
    if (!dis || !modelInView())
        return false;
    const QList<ZPoint2D> strip = dis->GetColumnStripCornersWorld(column);
    const QList<ZPoint2D> band = dis->GetRowStripCornersWorld(row);
    if (strip.size() < 4 || band.size() < 4)
        return false;
    return drawPolygons(strip + band, -20.0 * (modelObjectOf(m_model)->getDisplayOrder() - 1), 2.0);
}

bool VModflowGridCursor::PickPoint(int, double* xyz, bool shift, int control)
{
    auto* item = m_model ? dynamic_cast<XModflowItem*>(treeItemOf(m_model)) : nullptr;
    const ModelGrid* modelGrid = gridOf(m_model);
    ZModflowDiscretization* dis = modelGrid ? modelGrid->discretization : nullptr;
    if (!xyz || !dis || !item || !item->isVisibleInTree())
        return false;
    const bool gridEditing = item->mapView() && item->mapView()->interactionMode == 2;
    VModflowGrid* grid = m_gridItem ? m_gridItem->grid() : nullptr;
    if ((shift && gridEditing) || moving) {
        if (grid)
            grid->DrawShiftedOutline(true, ZPoint2D(xyz[0] - m_pressPoint.x, xyz[1] - m_pressPoint.y));
        moving = true;
        return true;
    }
    if ((control && gridEditing) || rotating) {
        const QList<ZPoint2D> corners = dis->GetModelCorners(false);
        if (corners.size() < 4)
            return false;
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
    if (column == modelGrid->currentColumn && row == modelGrid->currentRow)
        return true;
    item->SetCurrentCell(column, row, true);
    return DrawCursor(column, row);
}
