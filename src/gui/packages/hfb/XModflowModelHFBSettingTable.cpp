/*
 * Gives the general list-package table what is special to barriers: two rows, the highlight
 * choices from the shared field forms and a help text.
 */
#include "gui/packages/hfb/XModflowModelHFBSettingTable.h"

#include "gui/packages/hfb/HFBFieldForms.h"
#include "core/packages/hfb/ZModflowHFBCell.h"

#include <QCoreApplication>

namespace {

QString hfbTableText(const char* text)
{
    return QCoreApplication::translate("XModflowModelHFBSettingTable", text);
}

}  // namespace

// The rows must stand in the order of HFBRow, Line Width before Color, as that enum numbers them
// on from FirstKindRow.
XModflowModelHFBSettingTable::XModflowModelHFBSettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item, {{hfbTableText("Line Width"), kLineWidth}, {hfbTableText("Color"), kAllColours}},
          HFBFieldForms::forms().highlightLabels(ZModflowHFBCell::fields(), unitsOf(item)),
          hfbTableText("When double-clicking on a cell, all cells with the same parameter value\n"
                       "will be filled with a color. If multiple instances are assigned to a cell,\n"
                       "the average parameter value is used."))
{
}
