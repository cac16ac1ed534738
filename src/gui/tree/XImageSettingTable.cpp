/*
 * Fills rows 1 to 5 with the values of an image overlay and writes edits back to its ZImageData.
 * The constructor connects cellChanged only after the rows are filled, so the filling itself
 * reaches no handler. ValueChanged then picks the field by row number, so its cases must stay in
 * step with the constructor's rows. Opacity takes one more step, through OpacityChanged to the
 * item, which also updates the legend widget.
 */
#include "gui/tree/XImageSettingTable.h"

#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/tree/XImageItem.h"
#include "core/tree/ZImageData.h"

namespace {
const char* const kInteractionTip = "If this option is checked, you can use the mouse\nto drag and resize the image.";
}

XImageSettingTable::XImageSettingTable(XImageItem* item, QWidget* parent)
    : XGeneralSettingTable(item, parent, 6), m_pImageItem(item)
{
    ZImageData* data = item->imageData();
    setLabelRow(1, "Name");
    setEditableItem(1, 1, data->m_qsDisplayName);
    setLabelRow(2, "Source File");
    setEditableItem(2, 1, data->m_qsDescription);
    setLabelRow(3, "Notes", "notes about this item");
    m_pNotesWidget = new XLabelPushButton(this, notesSummary(data->UserNotes),
                                          "Click the [...] button to edit \nnotes about this item", 0);
    setCellWidget(3, 1, m_pNotesWidget);
    connect(m_pNotesWidget, &XLabelPushButton::buttonClicked, this, &XPropertyTableWidget::DisplayNotes);
    setLabelRow(4, "Enable Interaction", kInteractionTip);
    auto* check = new QInt32Item(data->m_LogoData.isEnabled ? 1 : 0);
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    check->setToolTip(kInteractionTip);
    setItem(4, 1, check);
    setLabelRow(5, "Opacity");
    m_pSlider = new XSliderControl(this, 5, 1, 0, 100, int(data->m_LogoData.opacity));
    setCellWidget(5, 1, m_pSlider);
    connect(this, &QTableWidget::cellChanged, this, &XImageSettingTable::ValueChanged);
    m_bBuilt = true;
    m_bInitialized = true;
}

void XImageSettingTable::ValueChanged(int row, int column)
{
    // Edits count only in column 1, where the values are; column 0 holds the labels.
    if (!m_bBuilt || column != 1)
        return;
    ZImageData* data = m_pImageItem->imageData();
    switch (row) {
    case 1:
        renameFromRow(1);
        break;
    case 2:
        // simplified() trims the ends and joins inner runs of spaces, so "  a   b " is stored as
        // "a b".
        data->m_qsDescription = item(2, 1)->text().simplified();
        break;
    case 4:
        data->m_LogoData.isEnabled = static_cast<QInt32Item*>(item(4, 1))->value() != 0;
        m_pImageItem->updateObject(false);
        break;
    case 5:
        // The slider is a cell widget, so the value is read from it and not from a table item's
        // text.
        OpacityChanged(int(m_pSlider->value()));
        break;
    default:
        break;
    }
}

void XImageSettingTable::OpacityChanged(int value)
{
    m_pImageItem->LogoWidgetOpacityChanged(value);
}
