#include "gui/packages/XModflowModelRCHSettingTable.h"

XModflowModelRCHSettingTable::XModflowModelRCHSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, fieldLabels(item))
{
}
