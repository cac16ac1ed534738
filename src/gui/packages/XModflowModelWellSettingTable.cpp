#include "packages/XModflowModelWellSettingTable.h"

#include "packages/ZModflowWell.h"

XModflowModelWellSettingTable::XModflowModelWellSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2}, {QStringLiteral("Inactive Well"), 1}},
          ZModflowWell::fields().settingLabels(),
          averagedHighlightTip())
{
}
