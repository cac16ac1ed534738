#include "gui/packages/XModflowModelWettingSettingTable.h"

XModflowModelWettingSettingTable::XModflowModelWettingSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(parent, item, {QStringLiteral("Wetting threshold")})
{
}
