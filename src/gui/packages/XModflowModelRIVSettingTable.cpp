#include "packages/XModflowModelRIVSettingTable.h"

#include "packages/RIVFieldForms.h"
#include "packages/ZModflowRiverCell.h"

XModflowModelRIVSettingTable::XModflowModelRIVSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          RIVFieldForms::forms().highlightLabels(ZModflowRiverCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
