/*
 * Keeps the highlight choice of the subsidence package tied to an array name while the list of
 * arrays changes. Each combo box entry carries its array name as item data; a user's choice stores
 * that name in the package, and VariablesChanged refills the box and looks the name up again.
 */
#include "gui/packages/sub/XModflowModelSUBSettingTable.h"

#include "gui/widgets/XComboBox.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "gui/tree/XItem.h"

#include <QSignalBlocker>

XModflowModelSUBSettingTable::XModflowModelSUBSettingTable(QWidget* parent, XItem* item,
                                                           ZModflowSUBPackage* subsidence)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item)), m_subsidence(subsidence)
{
    if (!m_subsidence)
        return;
    selectArray(m_subsidence->FloodFillParameterArrayName);
    connect(this, &QTableWidget::cellChanged, this, &XModflowModelSUBSettingTable::storeHighlightArray);
    connect(m_subsidence, &ZModflowSUBPackage::VariablesChanged, this, &XModflowModelSUBSettingTable::UpdateTimeRows);
}

void XModflowModelSUBSettingTable::selectArray(const QString& arrayName)
{
    auto* highlight = dynamic_cast<XComboBox*>(cellWidget(HighlightParameter, 1));
    ZModflowSUBPackage* sub = m_subsidence;
    if (!highlight || !sub)
        return;
    // Blocked so that selecting an entry here is not taken for a user's choice.
    const QSignalBlocker quiet(highlight);
    const ZObjectData::KeyLabelList arrays = sub->getVariables();
    // Falls back to the first array when the name is not found, or to no selection when there are
    // no arrays.
    int chosen = arrays.isEmpty() ? -1 : 0;
    for (int i = 0; i < arrays.size() && i < highlight->count(); ++i) {
        highlight->setItemData(i, arrays[i].second);
        if (arrays[i].second == arrayName)
            chosen = i;
    }
    highlight->setCurrentIndex(chosen);
}

void XModflowModelSUBSettingTable::storeHighlightArray(int row, int column)
{
    auto* highlight = dynamic_cast<XComboBox*>(cellWidget(HighlightParameter, 1));
    if (row != HighlightParameter || column != 1 || !highlight || !m_subsidence)
        return;
    m_subsidence->FloodFillParameterArrayName = highlight->currentData().toString();
}

void XModflowModelSUBSettingTable::UpdateTimeRows()
{
    ZModflowSUBPackage* sub = m_subsidence;
    auto* highlight = dynamic_cast<XComboBox*>(cellWidget(HighlightParameter, 1));
    if (!sub || !highlight)
        return;
    // Copied first, because refilling the choices can change the stored name before it is looked
    // up.
    const QString kept = sub->FloodFillParameterArrayName;
    setHighlightChoices(fieldLabels(m_pItem));
    selectArray(kept);
    // Index and name are both written back, so they agree even when the old array is gone.
    sub->setFloodFillParameter(highlight->currentIndex());
    sub->FloodFillParameterArrayName = highlight->currentData().toString();
}
