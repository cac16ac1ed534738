#include "gui/packages/XModflowModelSTRSettingTable.h"

#include "gui/forms/RecordFieldForms.h"
#include "gui/packages/STRFieldForms.h"
#include "core/packages/ZModflowSTRCell.h"

XModflowModelSTRSettingTable::XModflowModelSTRSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      STRFieldForms::all().rowHighlightLabels(ZModflowSTRCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
