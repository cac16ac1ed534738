#include "packages/XModflowModelIBSSettingTable.h"

#include <QCoreApplication>

XModflowModelIBSSettingTable::XModflowModelIBSSettingTable(QWidget* parent, XItem* item)
    : XModflowPackageHighlightSettingTable(
          parent, item,
          {QCoreApplication::translate("XModflowModelIBSSettingTable", "Preconsolidation Head"),
           QCoreApplication::translate("XModflowModelIBSSettingTable", "Elastic Storage Factor"),
           QCoreApplication::translate("XModflowModelIBSSettingTable", "Inelastic Storage Factor"),
           QCoreApplication::translate("XModflowModelIBSSettingTable", "Starting Compaction"),
           QCoreApplication::translate("XModflowModelIBSSettingTable", "Parameter Number")})
{
}
