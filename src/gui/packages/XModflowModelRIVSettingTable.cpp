#include "packages/XModflowModelRIVSettingTable.h"

#include "packages/ZModflowRiverCell.h"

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
          ZModflowRiverCell::fields().settingLabels(),
          rivTableText("When double-clicking on a cell, all cells with the same parameter value\n"
                       "will be filled with a color. If multiple instances are assigned to a cell,\n"
                       "the average parameter value is used."))
{
}
