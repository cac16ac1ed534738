#include "packages/XModflowModelWellSettingTable.h"

#include "packages/WELFieldForms.h"
#include "packages/ZModflowWell.h"

XModflowModelWellSettingTable::XModflowModelWellSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2}, {QStringLiteral("Inactive Well"), 1}},
          WELFieldForms::forms().highlightLabels(ZModflowWell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
