// The model item's part in the grid view: its grid item, the grid cursor and the georeference
// editing of the grid on the map.
#include "model/XModflowItem.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "model/VModflowGrid.h"
#include "model/VModflowGridCursor.h"
#include "model/XModflowGridItem.h"
#include "model/XModflowModelChildItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"

void XModflowItem::CreateGridItem()
{
    if (!m_inputFolder || !m_model)
        return;
    // An item made while the model had no basic package draws nothing: it is made again.
    if (m_gridItem && m_gridItem->settings())
        return;
    delete m_gridItem;
    new XModflowGridItem(this, m_inputFolder, QStringLiteral("Grid"));
}

void XModflowItem::RefreshGridView()
{
    if (m_gridItem) {
        m_gridItem->updateObject(false);
        if (gAppData)
            gAppData->render();
    }
    UpdateGridCursor();
}

void XModflowItem::UpdateGridCursor()
{
    if (m_gridItem && m_gridItem->cursor())
        m_gridItem->cursor()->UpdateCursor();
}

void XModflowItem::DrawGridCursor(double x, double y)
{
    if (!m_model || !m_model->discretization)
        return;
    int column = -1, row = -1;
    if (!m_model->discretization->GetColumnRow(x, y, column, row) || column < 0 || row < 0)
        return;
    SetCurrentCell(column, row, true);
    if (m_gridItem && m_gridItem->cursor())
        m_gridItem->cursor()->DrawCursor(column, row);
}

void XModflowItem::SetGeoreferenceEditing(bool on)
{
    m_georeferenceEditing = on;
    VModflowGrid* grid = m_gridItem ? m_gridItem->grid() : nullptr;
    if (!grid)
        return;
    if (on)
        grid->ShowGeoreferenceMarkers();
    else
        grid->HideGeoreferenceMarkers();
}
