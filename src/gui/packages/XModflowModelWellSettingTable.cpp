#include "packages/XModflowModelWellSettingTable.h"

#include "packages/ZModflowWell.h"

XModflowModelWellSettingTable::XModflowModelWellSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2}, {QStringLiteral("Inactive Well"), 1}},
          ZModflowWell::fields().settingLabels(),
          QStringLiteral("When double-clicking on a cell, all cells with the same parameter value\n"
                         "will be filled with a color. If multiple instances are assigned to a cell,\n"
                         "the average parameter value is used."))
{
}
