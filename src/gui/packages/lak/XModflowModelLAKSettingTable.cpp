/*
 * Sets up the list packages' setting table with one Color row of its own, tied to kAllColours.
 */
#include "gui/packages/lak/XModflowModelLAKSettingTable.h"

#include <QCoreApplication>

XModflowModelLAKSettingTable::XModflowModelLAKSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QCoreApplication::translate("XModflowModelLAKSettingTable", "Color"), kAllColours}}, {},
          QString())
{
}
