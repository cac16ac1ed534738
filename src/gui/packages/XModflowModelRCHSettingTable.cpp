#include "packages/XModflowModelRCHSettingTable.h"

XModflowModelRCHSettingTable::XModflowModelRCHSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(
          parent, item,
          {QStringLiteral("Recharge Flux"), QStringLiteral("Recharge Layer"), QStringLiteral("Parameter Number")})
{
}
