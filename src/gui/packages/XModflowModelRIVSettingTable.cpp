#include "packages/XModflowModelRIVSettingTable.h"

#include "packages/ZModflowRiverCell.h"

XModflowModelRIVSettingTable::XModflowModelRIVSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          ZModflowRiverCell::fields().settingLabels(),
          averagedHighlightTip())
{
}
