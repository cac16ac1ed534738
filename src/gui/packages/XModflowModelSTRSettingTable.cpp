#include "packages/XModflowModelSTRSettingTable.h"

#include "forms/RecordFieldForms.h"
#include "packages/STRFieldForms.h"
#include "packages/ZModflowSTRCell.h"

XModflowModelSTRSettingTable::XModflowModelSTRSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      STRFieldForms::all().rowHighlightLabels(ZModflowSTRCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
