#include "packages/XModflowModelSTRSettingTable.h"

#include "common/RecordFieldForms.h"
#include "packages/STRFieldForms.h"
#include "packages/ZModflowSTRCell.h"

XModflowModelSTRSettingTable::XModflowModelSTRSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      STRFieldForms::all().rowHighlightLabels(ZModflowSTRCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
