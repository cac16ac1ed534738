#include "widgets/XTableStateDialog.h"

#include "app/GAppData.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableView>

XTableStateDialog::XTableStateDialog(QWidget* parent, int tableStateVersion)
    : XDialog(parent), m_tableStateVersion(tableStateVersion)
{
}

void XTableStateDialog::keepTableState(QTableView* table, const QString& key)
{
    keepTableStateUnder(table, QStringLiteral("TableState_") + key);
}

void XTableStateDialog::keepTableStateUnder(QTableView* table, const QString& settingsKey)
{
    m_keyedTables << qMakePair(settingsKey, table);
}

QList<QPair<QString, QTableView*>> XTableStateDialog::keptTables() const
{
    QList<QPair<QString, QTableView*>> tables = m_keyedTables;
    if (m_stateTable)
        tables.prepend(qMakePair(QStringLiteral("TableState"), m_stateTable));
    return tables;
}

void XTableStateDialog::saveState()
{
    XDialog::saveState();
    const auto tables = keptTables();
    if (tables.isEmpty())
        return;
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    settings.setValue("TableStateVersion", m_tableStateVersion);
    for (const auto& kept : tables)
        settings.setValue(kept.first, kept.second->horizontalHeader()->saveState());
}

bool XTableStateDialog::tableStateSaved() const
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    return settings.value("TableStateVersion", 0).toInt() != 0;
}

void XTableStateDialog::restoreState()
{
    XDialog::restoreState();
    const auto tables = keptTables();
    if (tables.isEmpty())
        return;
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    if (settings.value("TableStateVersion", 0).toInt() != m_tableStateVersion)
        return;
    for (const auto& kept : tables) {
        const QByteArray state = settings.value(kept.first).toByteArray();
        if (!state.isEmpty())
            kept.second->horizontalHeader()->restoreState(state);
    }
}
