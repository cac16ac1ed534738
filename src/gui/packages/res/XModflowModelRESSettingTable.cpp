/*
 * Configures the shared list package table with a single colour row for all cells and highlight
 * labels built from the reservoir cell's fields in the item's units.
 */
#include "gui/packages/res/XModflowModelRESSettingTable.h"

#include "gui/packages/res/RESFieldForms.h"
#include "core/packages/res/ZModflowRESCell.h"

XModflowModelRESSettingTable::XModflowModelRESSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{QStringLiteral("Color"), kAllColours}},
                                      RESFieldForms::forms().highlightLabels(ZModflowRESCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
