#include "gui/packages/XModflowModelDRNSettingTable.h"

#include "gui/packages/DRNFieldForms.h"
#include "core/packages/ZModflowDRNCell.h"

XModflowModelDRNSettingTable::XModflowModelDRNSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          DRNFieldForms::forms().highlightLabels(ZModflowDRNCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
