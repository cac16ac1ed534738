#include "packages/XModflowModelCHDSettingTable.h"

#include "packages/CHDFieldForms.h"
#include "packages/ZModflowCHDCell.h"

XModflowModelCHDSettingTable::XModflowModelCHDSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          CHDFieldForms::forms().highlightLabels(ZModflowCHDCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
