#include "packages/XModflowModelDRTSettingTable.h"

#include "packages/ZModflowDRTCell.h"

XModflowModelDRTSettingTable::XModflowModelDRTSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      ZModflowDRTCell::fields().settingLabels(), averagedHighlightTip())
{
}
