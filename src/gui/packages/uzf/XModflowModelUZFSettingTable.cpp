/*
 * Supplies the package's setting table with its list of translated choices and leaves all
 * behaviour to the base class.
 */
#include "gui/packages/uzf/XModflowModelUZFSettingTable.h"

#include <QCoreApplication>

namespace {

QString uzfChoice(const char* text)
{
    return QCoreApplication::translate("XModflowModelUZFSettingTable", text);
}

}  // namespace

// The twelve captions run from IUZFBND to IRUNBND, like the UZF value order; keep that order when
// editing the list.
XModflowModelUZFSettingTable::XModflowModelUZFSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(
          parent, item,
          {uzfChoice("Aerial Extent (IUZFBND)"), uzfChoice("Vertical Saturated Hydraulic Conductivity"),
           uzfChoice("Brooks-Corey Epsilon"), uzfChoice("Saturated Water Content"), uzfChoice("Residual Water Content"),
           uzfChoice("Initial Water Content"), uzfChoice("Infiltration Rate"), uzfChoice("Potential ET"),
           uzfChoice("ET Extinction Depth"), uzfChoice("ET Extinction Water Content"), uzfChoice("Parameter Number"),
           uzfChoice("Overland Runoff (IRUNBND)")})
{
}
