#include "gui/packages/XModflowModelRESSettingTable.h"

#include "gui/packages/RESFieldForms.h"
#include "core/packages/ZModflowRESCell.h"

XModflowModelRESSettingTable::XModflowModelRESSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{QStringLiteral("Color"), kAllColours}},
                                      RESFieldForms::forms().highlightLabels(ZModflowRESCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
