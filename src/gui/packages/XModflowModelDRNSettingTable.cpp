#include "packages/XModflowModelDRNSettingTable.h"

#include "packages/ZModflowDRNCell.h"

XModflowModelDRNSettingTable::XModflowModelDRNSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          ZModflowDRNCell::fields().settingLabels(),
          averagedHighlightTip())
{
}
