/*
 * Offers the package's fields as highlight choices and lists them again whenever the package sends
 * VariablesChanged.
 */
#include "gui/packages/swi2/XModflowModelSWI2SettingTable.h"

#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "gui/tree/XItem.h"

XModflowModelSWI2SettingTable::XModflowModelSWI2SettingTable(QWidget* parent, XItem* item,
                                                             ZModflowSWI2Package* seawater)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item)), m_seawater(seawater)
{
    // Without a package nothing is connected, and UpdateTimeRows leaves the choices as the
    // constructor set them.
    if (m_seawater)
        connect(m_seawater, &ZModflowSWI2Package::VariablesChanged, this,
                &XModflowModelSWI2SettingTable::UpdateTimeRows);
}

void XModflowModelSWI2SettingTable::UpdateTimeRows()
{
    // The choice stays by its place; a place beyond the fields shows none.
    if (m_seawater)
        setHighlightChoices(fieldLabels(m_pItem));
}
