#include "packages/XModflowModelDRTSettingTable.h"

#include "packages/DRTFieldForms.h"
#include "packages/ZModflowDRTCell.h"

XModflowModelDRTSettingTable::XModflowModelDRTSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      DRTFieldForms::forms().highlightLabels(ZModflowDRTCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
