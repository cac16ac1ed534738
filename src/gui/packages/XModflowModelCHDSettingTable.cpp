#include "packages/XModflowModelCHDSettingTable.h"

XModflowModelCHDSettingTable::XModflowModelCHDSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          {QStringLiteral("Start Head"), QStringLiteral("End Head"), QStringLiteral("Water Density"),
           QStringLiteral("Parameter Number")},
          QStringLiteral("When double-clicking on a cell, all cells with the same parameter value\n"
                         "will be filled with a color. If multiple instances are assigned to a cell,\n"
                         "the average parameter value is used."))
{
}
