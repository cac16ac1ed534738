#include "packages/XModflowModelSWI2SettingTable.h"

#include "packages/ZModflowSWI2Package.h"
#include "tree/XItem.h"

XModflowModelSWI2SettingTable::XModflowModelSWI2SettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item))
{
    if (ZModflowSWI2Package* swi = seawater())
        connect(swi, &ZModflowSWI2Package::VariablesChanged, this, &XModflowModelSWI2SettingTable::UpdateTimeRows);
}

ZModflowSWI2Package* XModflowModelSWI2SettingTable::seawater() const
{
    return dynamic_cast<ZModflowSWI2Package*>(package());
}

void XModflowModelSWI2SettingTable::UpdateTimeRows()
{
    // The choice stays by its place; a place beyond the fields shows none.
    if (seawater())
        setHighlightChoices(fieldLabels(m_pItem));
}
