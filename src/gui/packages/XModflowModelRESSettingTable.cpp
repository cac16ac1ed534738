#include "packages/XModflowModelRESSettingTable.h"

XModflowModelRESSettingTable::XModflowModelRESSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          {QStringLiteral("Reservoir Number"), QStringLiteral("Land Surface Elevation"),
           QStringLiteral("Vertical Hydraulic Conductivity"), QStringLiteral("Reservoir Bed Thickness"),
           QStringLiteral("Reservoir Connection Layer"), QStringLiteral("Parameter Number")},
          QStringLiteral("When double-clicking on a cell, all cells with the same parameter value\n"
                         "will be filled with a color. If multiple instances are assigned to a cell,\n"
                         "the average parameter value is used."))
{
}
