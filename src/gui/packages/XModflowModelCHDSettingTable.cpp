#include "gui/packages/XModflowModelCHDSettingTable.h"

#include "gui/packages/CHDFieldForms.h"
#include "core/packages/ZModflowCHDCell.h"

XModflowModelCHDSettingTable::XModflowModelCHDSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          CHDFieldForms::forms().highlightLabels(ZModflowCHDCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
