/*
 * Hands the base class three well kinds in the order of the header's rows; their numbers do not
 * follow it: injection is second with 2, inactive third with 1.
 */
#include "gui/packages/mnw2/XModflowModelMNW2SettingTable.h"

XModflowModelMNW2SettingTable::XModflowModelMNW2SettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2},
           {QStringLiteral("Inactive Well"), 1}},
          {tr("Injection/Extraction Rate"), tr("Density of Injection Water"), tr("Parameter Number")},
          averagedHighlightTip())
{
}
