/*
 * Sets up the drain setting table by handing its base class a colour row and the highlight labels,
 * made from the DRN field forms with the item's units.
 */
#include "gui/packages/drn/XModflowModelDRNSettingTable.h"

#include "gui/packages/drn/DRNFieldForms.h"
#include "core/packages/drn/ZModflowDRNCell.h"

XModflowModelDRNSettingTable::XModflowModelDRNSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          DRNFieldForms::forms().highlightLabels(ZModflowDRNCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
