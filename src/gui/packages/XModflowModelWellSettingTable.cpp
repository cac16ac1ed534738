#include "gui/packages/XModflowModelWellSettingTable.h"

#include "gui/packages/WELFieldForms.h"
#include "core/packages/ZModflowWell.h"

XModflowModelWellSettingTable::XModflowModelWellSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2}, {QStringLiteral("Inactive Well"), 1}},
          WELFieldForms::forms().highlightLabels(ZModflowWell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
