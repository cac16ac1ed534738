/*
 * Sets up the river settings table with a colour row and highlight labels taken from the shared
 * field forms in the item's units.
 */
#include "gui/packages/riv/XModflowModelRIVSettingTable.h"

#include "gui/packages/riv/RIVFieldForms.h"
#include "core/packages/riv/ZModflowRIVCell.h"

XModflowModelRIVSettingTable::XModflowModelRIVSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          RIVFieldForms::forms().highlightLabels(ZModflowRIVCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
