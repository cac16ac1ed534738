#include "packages/XModflowModelSTRSettingTable.h"

#include "packages/RecordFieldTable.h"
#include "packages/ZModflowSTRCell.h"

XModflowModelSTRSettingTable::XModflowModelSTRSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      ZModflowSTRCell::fields().rowSettingLabels(), averagedHighlightTip())
{
}
