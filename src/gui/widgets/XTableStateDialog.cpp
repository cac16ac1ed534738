/*
 * Saves and restores the horizontal header states of a dialog's registered tables, after XDialog
 * has done its own part. keptTables gives both directions the same list of keys and tables, and
 * one version number covers them all. Subclasses must register their tables before restoreState
 * runs.
 */
#include "gui/widgets/XTableStateDialog.h"

#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"

#include <QHeaderView>
#include <QTableView>

#include <utility>

XTableStateDialog::XTableStateDialog(QWidget* parent, int tableStateVersion, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_tableStateVersion(tableStateVersion)
{
}

void XTableStateDialog::keepTableState(QTableView* table, const QString& key)
{
    keepTableStateUnder(table, QStringLiteral("TableState_") + key);
}

void XTableStateDialog::keepTableStateUnder(QTableView* table, const QString& settingsKey)
{
    // The bare pointer is kept, so the table has to exist for as long as states are saved or
    // restored.
    m_keyedTables << qMakePair(settingsKey, table);
}

QList<QPair<QString, QTableView*>> XTableStateDialog::keptTables() const
{
    QList<QPair<QString, QTableView*>> tables = m_keyedTables;
    // Looked up at each call, since the subclass sets m_stateTable after this constructor has run.
    if (m_stateTable)
        tables.prepend(qMakePair(QStringLiteral("TableState"), m_stateTable));
    return tables;
}

void XTableStateDialog::saveState()
{
    XDialog::saveState();
    const auto tables = keptTables();
    if (tables.isEmpty() || settingsFilePath().isEmpty())
        return;
    SettingsFile settings(settingsFilePath());
    settings.setValue(InterfaceSettings::tableStateVersion, m_tableStateVersion, m_SettingsGroup);
    for (const auto& kept : tables)
        settings.setValue(InterfaceSettings::tableHeaderState, kept.second->horizontalHeader()->saveState(),
                          m_SettingsGroup, kept.first);
}

bool XTableStateDialog::tableStateSaved() const
{
    // A stored 0 counts as nothing saved, so a dialog's version has to be other than 0.
    return !settingsFilePath().isEmpty()
           && SettingsFile(settingsFilePath()).value(InterfaceSettings::tableStateVersion, m_SettingsGroup) != 0;
}

void XTableStateDialog::restoreState()
{
    XDialog::restoreState();
    const auto tables = keptTables();
    if (tables.isEmpty() || settingsFilePath().isEmpty())
        return;
    SettingsFile settings(settingsFilePath());
    if (settings.value(InterfaceSettings::tableStateVersion, m_SettingsGroup) != m_tableStateVersion)
        return;
    for (const auto& kept : tables) {
        const QByteArray state = settings.value(InterfaceSettings::tableHeaderState, m_SettingsGroup, kept.first);
        // A table with no state of its own under this version keeps the header it was built with.
        if (!state.isEmpty())
            kept.second->horizontalHeader()->restoreState(state);
    }
}
