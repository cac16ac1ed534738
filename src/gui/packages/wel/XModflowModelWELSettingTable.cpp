/*
 * Sets up the well package's settings rows, whose three well kinds must stay in the order of the
 * WellRow enum, whatever number is paired with each.
 */
#include "gui/packages/wel/XModflowModelWELSettingTable.h"

#include "gui/packages/wel/WELFieldForms.h"
#include "core/packages/wel/ZModflowWELCell.h"

XModflowModelWELSettingTable::XModflowModelWELSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2}, {QStringLiteral("Inactive Well"), 1}},
          WELFieldForms::forms().highlightLabels(ZModflowWELCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
