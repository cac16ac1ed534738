#include "packages/XModflowModelCHDSettingTable.h"

#include "packages/ZModflowCHDCell.h"

XModflowModelCHDSettingTable::XModflowModelCHDSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          ZModflowCHDCell::fields().settingLabels(),
          averagedHighlightTip())
{
}
