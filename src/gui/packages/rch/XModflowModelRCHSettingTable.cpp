/*
 * Passes the item's field labels on to the highlighting table.
 */
#include "gui/packages/rch/XModflowModelRCHSettingTable.h"

XModflowModelRCHSettingTable::XModflowModelRCHSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item))
{
}
