#include "packages/XModflowModelCHDSettingTable.h"

#include "packages/ZModflowCHDCell.h"

XModflowModelCHDSettingTable::XModflowModelCHDSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          ZModflowCHDCell::fields().settingLabels(),
          QStringLiteral("When double-clicking on a cell, all cells with the same parameter value\n"
                         "will be filled with a color. If multiple instances are assigned to a cell,\n"
                         "the average parameter value is used."))
{
}
