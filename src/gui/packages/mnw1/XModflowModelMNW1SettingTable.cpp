/*
 * Supplies the MNW1 display settings with their well categories and highlight labels, and lets a
 * click on the first column header fold or unfold the rows while recording the state in the
 * package.
 */
#include "gui/packages/mnw1/XModflowModelMNW1SettingTable.h"

#include "core/model/ZModflowPackage.h"

#include <QCoreApplication>
#include <QPixmap>

namespace {

// Looks the text up under the class name as translation context, so entries in the translation
// files must use that same name.
QString settingText(const char* text)
{
    return QCoreApplication::translate("XModflowModelMNW1SettingTable", text);
}

}  // namespace

XModflowModelMNW1SettingTable::XModflowModelMNW1SettingTable(QWidget* parent, XItem* item)
    : XModflowListPackageSettingTable(
          parent, item,
          {{QStringLiteral("Pumping Well"), 0}, {QStringLiteral("Injection Well"), 2}, {QStringLiteral("Inactive Well"), 1}},
          {settingText("Injection/Extraction Rate"), settingText("Density of Injection Water"),
           settingText("Parameter Number")},
          settingText("When double-clicking on a cell, all cells with the same parameter value\n"
                      "will be filled with a color. If multiple instances are assigned to a cell,\n"
                      "the average parameter value is used."))
{
}

void XModflowModelMNW1SettingTable::HorizontalHeaderClicked(int column)
{
    if (column != 0 || !m_package)
        return;
    // SettingsExpanded decides the new state and both flags are then set to it. From true, both
    // become false, the icon closes and every row up to lastRow() except DisplaySettings is
    // hidden.
    const bool open = !m_package->SettingsExpanded;
    m_package->SettingsExpanded = open;
    m_package->DisplaySettings_Expanded = open;
    item(DisplaySettings, 0)->setData(
        Qt::DecorationRole,
        QPixmap(open ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png")));
    for (int row = 0; row <= lastRow(); ++row)
        if (row != DisplaySettings)
            setRowHidden(row, !open);
}
