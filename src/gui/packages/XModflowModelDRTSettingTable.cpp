#include "gui/packages/XModflowModelDRTSettingTable.h"

#include "gui/packages/DRTFieldForms.h"
#include "core/packages/ZModflowDRTCell.h"

XModflowModelDRTSettingTable::XModflowModelDRTSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(parent, item, {{tr("Color"), kAllColours}},
                                      DRTFieldForms::forms().highlightLabels(ZModflowDRTCell::fields(), unitsOf(item)),
                                      averagedHighlightTip())
{
}
