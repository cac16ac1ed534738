#include "gui/packages/ghb/XModflowModelGHBSettingTable.h"

#include "core/model/ZModflowPackage.h"
#include "gui/packages/ghb/GHBFieldForms.h"
#include "core/packages/ghb/ZModflowGHBCell.h"

XModflowModelGHBSettingTable::XModflowModelGHBSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{QStringLiteral("Color"), 0}},
          GHBFieldForms::forms().highlightLabels(ZModflowGHBCell::fields(), unitsOf(item)),
          averagedHighlightTip())
{
}

void XModflowModelGHBSettingTable::ValueChanged(int row, int column)
{
    XModflowListPackageSettingTable::ValueChanged(row, column);
    // Every entry is drawn in one colour and shown or hidden together, whichever of the three
    // kinds the display picks for it.
    if (row == Colour && column == 1 && m_package) {
        m_package->setColor1(m_package->color0());
        m_package->setColor2(m_package->color0());
        m_package->setVisible1(m_package->isVisible0());
        m_package->setVisible2(m_package->isVisible0());
    }
}
