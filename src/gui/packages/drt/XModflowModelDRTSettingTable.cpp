/*
 * Hands the shared list-package table one Color row with the colour choices, and highlight labels
 * built from the cell's fields in the item's units.
 */
#include "gui/packages/drt/XModflowModelDRTSettingTable.h"

#include "gui/packages/drt/DRTFieldForms.h"
#include "core/packages/drt/ZModflowDRTCell.h"

XModflowModelDRTSettingTable::XModflowModelDRTSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      DRTFieldForms::forms().highlightLabels(ZModflowDRTCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
