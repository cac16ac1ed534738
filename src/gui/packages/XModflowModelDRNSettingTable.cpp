#include "packages/XModflowModelDRNSettingTable.h"

#include "packages/DRNFieldForms.h"
#include "packages/ZModflowDRNCell.h"

XModflowModelDRNSettingTable::XModflowModelDRNSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          DRNFieldForms::forms().highlightLabels(ZModflowDRNCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
