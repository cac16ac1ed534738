/*
 * Sets up the CHD setting table by handing its base class a colour row and the highlight labels,
 * made from the CHD field forms with the item's units.
 */
#include "gui/packages/chd/XModflowModelCHDSettingTable.h"

#include "gui/packages/chd/CHDFieldForms.h"
#include "core/packages/chd/ZModflowCHDCell.h"

XModflowModelCHDSettingTable::XModflowModelCHDSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), kAllColours}},
          CHDFieldForms::forms().highlightLabels(ZModflowCHDCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
