/*
 * Passes the highlight labels to the shared table, in the order of the package's values. The class
 * has no Q_OBJECT, so tr() would look under the base class; translate() names the context itself.
 */
#include "gui/packages/evt/XModflowModelEVTSettingTable.h"

#include <QCoreApplication>

XModflowModelEVTSettingTable::XModflowModelEVTSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(
          parent, item,
          {QCoreApplication::translate("XModflowModelEVTSettingTable", "Maximum ET Flux"),
           QCoreApplication::translate("XModflowModelEVTSettingTable", "Elevation of ET Surface"),
           QCoreApplication::translate("XModflowModelEVTSettingTable", "ET Extinction Depth"),
           QCoreApplication::translate("XModflowModelEVTSettingTable", "ET Withdrawn Layer"),
           QCoreApplication::translate("XModflowModelEVTSettingTable", "Parameter Number")})
{
}
