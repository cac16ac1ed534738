#include "gui/packages/XModflowModelRIVSettingTable.h"

#include "gui/packages/RIVFieldForms.h"
#include "core/packages/ZModflowRiverCell.h"

XModflowModelRIVSettingTable::XModflowModelRIVSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{tr("Color"), kAllColours}},
          RIVFieldForms::forms().highlightLabels(ZModflowRiverCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}
