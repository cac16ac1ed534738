#include "packages/XModflowModelDRTSettingTable.h"

#include "packages/ZModflowDRTCell.h"

#include <QCoreApplication>

namespace {

QString drtTableText(const char* text)
{
    return QCoreApplication::translate("XModflowModelDRTSettingTable", text);
}

}  // namespace

XModflowModelDRTSettingTable::XModflowModelDRTSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{drtTableText("Color"), kAllColours}},
          ZModflowDRTCell::fields().settingLabels(),
          drtTableText("When double-clicking on a cell, all cells with the same parameter value\n"
                       "will be filled with a color. If multiple instances are assigned to a cell,\n"
                       "the average parameter value is used."))
{
}
