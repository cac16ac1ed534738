/*
 * Supplies the shared list-package table with its stream rows: one colour for all reaches, then
 * highlight labels built from the cell's fields in the item's units.
 */
#include "gui/packages/str/XModflowModelSTRSettingTable.h"

#include "gui/forms/RecordFieldForms.h"
#include "gui/packages/str/STRFieldForms.h"
#include "core/packages/str/ZModflowSTRCell.h"

XModflowModelSTRSettingTable::XModflowModelSTRSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      STRFieldForms::all().rowHighlightLabels(ZModflowSTRCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
