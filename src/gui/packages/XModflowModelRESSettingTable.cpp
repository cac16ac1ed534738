#include "packages/XModflowModelRESSettingTable.h"

#include "packages/RecordFieldTable.h"
#include "packages/ZModflowRESCell.h"

XModflowModelRESSettingTable::XModflowModelRESSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{QStringLiteral("Color"), kAllColours}},
                                      ZModflowRESCell::fields().settingLabels(), averagedHighlightTip())
{
}
