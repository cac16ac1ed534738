#include "common/XTableStateDialog.h"

#include "app/GAppData.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableView>

XTableStateDialog::XTableStateDialog(QWidget* parent, int tableStateVersion)
    : XDialog(parent), m_tableStateVersion(tableStateVersion)
{
}

void XTableStateDialog::saveState()
{
    XDialog::saveState();
    if (!m_stateTable)
        return;
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    settings.setValue("TableStateVersion", m_tableStateVersion);
    settings.setValue("TableState", m_stateTable->horizontalHeader()->saveState());
}

void XTableStateDialog::restoreState()
{
    XDialog::restoreState();
    if (!m_stateTable)
        return;
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    if (!settings.contains("TableState") || settings.value("TableStateVersion", 0).toInt() != m_tableStateVersion)
        return;
    const QByteArray state = settings.value("TableState").toByteArray();
    if (!state.isEmpty())
        m_stateTable->horizontalHeader()->restoreState(state);
}
