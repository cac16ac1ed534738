#include "packages/XModflowModelSUBSettingTable.h"

#include "common/XComboBox.h"
#include "packages/ZModflowSUBPackage.h"
#include "tree/XItem.h"

#include <QSignalBlocker>

XModflowModelSUBSettingTable::XModflowModelSUBSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item))
{
    ZModflowSUBPackage* sub = subsidence();
    if (!sub)
        return;
    selectArray(sub->FloodFillParameterArrayName);
    connect(this, &QTableWidget::cellChanged, this, &XModflowModelSUBSettingTable::storeHighlightArray);
    connect(sub, &ZModflowSUBPackage::VariablesChanged, this, &XModflowModelSUBSettingTable::UpdateTimeRows);
}

ZModflowSUBPackage* XModflowModelSUBSettingTable::subsidence() const
{
    return dynamic_cast<ZModflowSUBPackage*>(package());
}

void XModflowModelSUBSettingTable::selectArray(const QString& arrayName)
{
    auto* highlight = dynamic_cast<XComboBox*>(cellWidget(HighlightParameter, 1));
    ZModflowSUBPackage* sub = subsidence();
    if (!highlight || !sub)
        return;
    const QSignalBlocker quiet(highlight);
    const ZObjectData::KeyLabelList arrays = sub->getVariables();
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
    if (row != HighlightParameter || column != 1 || !highlight || !subsidence())
        return;
    subsidence()->FloodFillParameterArrayName = highlight->currentData().toString();
}

void XModflowModelSUBSettingTable::UpdateTimeRows()
{
    ZModflowSUBPackage* sub = subsidence();
    auto* highlight = dynamic_cast<XComboBox*>(cellWidget(HighlightParameter, 1));
    if (!sub || !highlight)
        return;
    const QString kept = sub->FloodFillParameterArrayName;
    setHighlightChoices(fieldLabels(m_pItem));
    selectArray(kept);
    sub->FloodFillParameter = highlight->currentIndex();
    sub->FloodFillParameterArrayName = highlight->currentData().toString();
}
