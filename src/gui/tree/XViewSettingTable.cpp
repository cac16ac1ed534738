/*
 * Fills a table from a view's record and writes edits back to it. Changes arrive as cellChanged,
 * and ValueChanged picks the setting by its row: colour and vertices update the whole item, while
 * opacity and name have calls of their own.
 */
#include "gui/tree/XViewSettingTable.h"

#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/canvas/VObject.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/tree/XViewItem.h"
#include "core/tree/ZViewData.h"

#include <vtkActor.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>

XViewSettingTable::XViewSettingTable(XViewItem* item, QWidget* parent)
    : XGeneralSettingTable(item, parent, 5), m_pViewItem(item)
{
    ZViewData* data = item->viewData();
    setLabelRow(1, "Name");
    setEditableItem(1, 1, data->m_qsDisplayName);
    setLabelRow(2, "Opacity");
    // The slider works in whole steps from 0 to 100; the cast cuts off a fraction, so 62.5 would
    // show as 62.
    m_pSlider = new XSliderControl(this, 2, 1, 0, 100, int(data->m_fOpacity));
    setCellWidget(2, 1, m_pSlider);
    setLabelRow(3, "Polygon Color");
    m_pColorPicker = new XColorPicker(this, 3, 1, data->color);
    setCellWidget(3, 1, m_pColorPicker);
    setLabelRow(4, "Show Vertices");
    auto* check = new QInt32Item(data->showVertices ? 1 : 0);
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    setItem(4, 1, check);
    // Connected after the rows are filled, so that filling them does not count as editing.
    connect(this, &QTableWidget::cellChanged, this, &XViewSettingTable::ValueChanged);
    m_bBuilt = true;
    m_bInitialized = true;
}

void XViewSettingTable::ValueChanged(int row, int column)
{
    if (!m_bBuilt || column == 0)
        return;
    ZViewData* data = m_pViewItem->viewData();
    switch (row) {
    case 1:
        renameFromRow(1);
        break;
    case 2:
        // The value comes from the control in the cell; the signal only tells which row changed.
        OpacityChanged(int(m_pSlider->value()));
        break;
    case 3:
        data->color = m_pColorPicker->m_pColorPicker->currentColor();
        m_pViewItem->updateObject(true);
        break;
    case 4:
        // The cast relies on the constructor having put a QInt32Item into this cell.
        data->showVertices = static_cast<QInt32Item*>(item(4, 1))->value();
        m_pViewItem->updateObject(true);
        break;
    default:
        break;
    }
}

void XViewSettingTable::OpacityChanged(int value)
{
    m_pViewItem->viewData()->m_fOpacity = value;
    m_pViewItem->setOpacity(value);
}
