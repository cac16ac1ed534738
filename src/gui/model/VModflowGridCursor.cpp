#include "model/VModflowGridCursor.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "app/XEnum.h"
#include "common/MapCoordinates.h"
#include "common/PlaneGeometry.h"
#include "model/VModflowGrid.h"
#include "model/XModflowGridItem.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

namespace {

bool gridUnderEdit(const ZModflowData* model)
{
    return model && model->editingData
           && model->editingData->m_qsObjectType == modelDataTypeName(XEnum::MDT_Grid);
}

XModflowItem* activeItemOf(const ZModflowData* model)
{
    XModflowItem* active = gAppData ? gAppData->activeModel : nullptr;
    return active && active->model() == model ? active : nullptr;
}

}  // namespace

VModflowGridCursor::VModflowGridCursor(XModflowGridItem* item, ZModflowData* model)
    : VObject(item, model), m_model(model), m_gridItem(item)
{
    if (m_model)
        m_model->m_bPickable = true;
}

bool VModflowGridCursor::UpdateCursor()
{
    if (!m_model || m_model->currentRow < 0 || m_model->currentColumn < 0)
        return false;
    return DrawCursor(m_model->currentColumn, m_model->currentRow);
}

bool VModflowGridCursor::DrawCursor(int column, int row)
{
    XModflowItem* active = activeItemOf(m_model);
    if (!active) {
        Clear(true);
        return false;
    }
    active->RequestShowData();
    if (!active->isVisibleInTree())
        return false;
    return gridUnderEdit(m_model) ? DrawCrossHairCursor(column, row) : DrawCellCursor(column, row);
}

bool VModflowGridCursor::modelInView() const
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!gAppData || !gAppData->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0))
        return true;
    return !(m_model->m_x1 > xmax || m_model->m_y1 > ymax || xmin > m_model->m_x2 || ymin > m_model->m_y2);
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
    CreateColoredActor(data, canvasPickMap(), m_props2, gAppData->gridCursorColor, gAppData->gridCursorOpacity,
                       lineWidth, 0xFFFF, nullptr, m_model->m_bPickable, false);
    AddToMainRenderer(true);
    return true;
}

bool VModflowGridCursor::DrawCellCursor(int column, int row)
{
    Clear(false);
    if (!m_model || !m_model->discretization || !modelInView())
        return false;
    const QList<ZPoint2D> corners = m_model->discretization->GetCellCornersWorld(column, row);
    if (corners.size() < 4)
        return false;
    return drawPolygons(corners, -20.0 * (m_model->getDisplayOrder() - 100), gAppData->gridCursorLineWidth);
}

bool VModflowGridCursor::DrawCrossHairCursor(int column, int row)
{
    Clear(false);
    if (!m_model || !m_model->discretization || !modelInView())
        return false;
    const QList<ZPoint2D> strip = m_model->discretization->GetColumnStripCornersWorld(column);
    const QList<ZPoint2D> band = m_model->discretization->GetRowStripCornersWorld(row);
    if (strip.size() < 4 || band.size() < 4)
        return false;
    return drawPolygons(strip + band, -20.0 * (m_model->getDisplayOrder() - 1), 2.0);
}

bool VModflowGridCursor::PickPoint(int, double* xyz, bool shift, int control)
{
    auto* item = m_model ? dynamic_cast<XModflowItem*>(m_model->modelItem) : nullptr;
    if (!xyz || !m_model || !m_model->discretization || !item || !item->isVisibleInTree())
        return false;
    const bool gridEditing = gAppData && gAppData->interactionMode == 2;
    VModflowGrid* grid = m_gridItem ? m_gridItem->grid() : nullptr;
    if ((shift && gridEditing) || moving) {
        if (grid)
            grid->DrawShiftedOutline(true, ZPoint2D(xyz[0] - m_pressPoint.x, xyz[1] - m_pressPoint.y));
        moving = true;
        return true;
    }
    if ((control && gridEditing) || rotating) {
        const QList<ZPoint2D> corners = m_model->discretization->GetModelCorners(false);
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
    if (!m_model->discretization->GetColumnRow(xyz[0], xyz[1], column, row) || column < 0 || row < 0)
        return false;
    if (column == m_model->currentColumn && row == m_model->currentRow)
        return true;
    item->SetCurrentCell(column, row, true);
    return DrawCursor(column, row);
}
