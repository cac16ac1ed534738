#include "packages/XModflowModelSTRSettingTable.h"

#include <QCoreApplication>

namespace {

QString strTableText(const char* text)
{
    return QCoreApplication::translate("XModflowModelSTRSettingTable", text);
}

}  // namespace

XModflowModelSTRSettingTable::XModflowModelSTRSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{strTableText("Color"), kAllColours}},
          {strTableText("Segment Number"), strTableText("Segment Inflow"), strTableText("Reach Number"),
           strTableText("Stream Stage"), strTableText("Streambed Hydraulic Conductance"),
           strTableText("Elevation of Streambed Top"), strTableText("Elevation of Streambed Bottom"),
           strTableText("Width of the Stream Channel"), strTableText("Slope of the Stream Channel"),
           strTableText("Manning's Roughness Coefficient"), strTableText("Parameter Number")},
          strTableText("When double-clicking on a cell, all cells with the same parameter value\n"
                       "will be filled with a color. If multiple instances are assigned to a cell,\n"
                       "the average parameter value is used."))
{
}
