#include "packages/XModflowModelRIVSettingTable.h"

#include <QCoreApplication>

namespace {

QString rivTableText(const char* text)
{
    return QCoreApplication::translate("XModflowModelRIVSettingTable", text);
}

}  // namespace

XModflowModelRIVSettingTable::XModflowModelRIVSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{rivTableText("Color"), kAllColours}},
          {rivTableText("Hydraulic Conductance"), rivTableText("River Stage"), rivTableText("Elevation of Riverbed Bottom"),
           rivTableText("Thickness of Riverbed Sediments"), rivTableText("Density of River Water"),
           rivTableText("Parameter Number")},
          rivTableText("When double-clicking on a cell, all cells with the same parameter value\n"
                       "will be filled with a color. If multiple instances are assigned to a cell,\n"
                       "the average parameter value is used."))
{
}
