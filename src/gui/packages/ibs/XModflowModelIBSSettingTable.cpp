/*
 * Hands the shared highlighting table the field labels derived from the tree item.
 */
#include "gui/packages/ibs/XModflowModelIBSSettingTable.h"

#include "gui/tree/XItem.h"

XModflowModelIBSSettingTable::XModflowModelIBSSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item))
{
}
