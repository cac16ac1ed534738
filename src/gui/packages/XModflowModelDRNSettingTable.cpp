#include "packages/XModflowModelDRNSettingTable.h"

#include "packages/ZModflowDRNCell.h"

#include <QCoreApplication>

namespace {

QString drnTableText(const char* text)
{
    return QCoreApplication::translate("XModflowModelDRNSettingTable", text);
}

}  // namespace

XModflowModelDRNSettingTable::XModflowModelDRNSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{drnTableText("Color"), kAllColours}},
          ZModflowDRNCell::fields().settingLabels(),
          drnTableText("When double-clicking on a cell, all cells with the same parameter value\n"
                       "will be filled with a color. If multiple instances are assigned to a cell,\n"
                       "the average parameter value is used."))
{
}
