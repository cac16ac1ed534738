#include "gui/packages/XModflowModelIBSSettingTable.h"

XModflowModelIBSSettingTable::XModflowModelIBSSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item))
{
}
