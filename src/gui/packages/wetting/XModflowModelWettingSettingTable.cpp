/*
 * Sets up a highlighting table with a single choice, the wetting threshold.
 */
#include "gui/packages/wetting/XModflowModelWettingSettingTable.h"

XModflowModelWettingSettingTable::XModflowModelWettingSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, {QStringLiteral("Wetting threshold")})
{
}
