#include "packages/XModflowModelRESSettingTable.h"

#include "packages/RESFieldForms.h"
#include "packages/ZModflowRESCell.h"

XModflowModelRESSettingTable::XModflowModelRESSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{QStringLiteral("Color"), kAllColours}},
                                      RESFieldForms::forms().highlightLabels(ZModflowRESCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
