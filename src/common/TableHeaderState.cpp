/*
 * Saves and restores a table header's layout through the shared settings file. Both functions open
 * it afresh and must use the same group and version to find each other's data.
 */
#include "common/TableHeaderState.h"

#include "app/GAppData.h"

#include <QHeaderView>
#include <QSettings>

void saveTableHeaderState(const QString& group, int version, const QHeaderView* header)
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue("TableStateVersion", version);
    settings.setValue("TableState", header->saveState());
}

void restoreTableHeaderState(const QString& group, int version, QHeaderView* header)
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(group);
    // A missing version reads as 0, so it is rejected by a caller whose version is not 0. Raise
    // the version whenever the columns change, or an old layout would be applied to the new table.
    if (!settings.contains("TableState") || settings.value("TableStateVersion", 0).toInt() != version)
        return;
    const QByteArray state = settings.value("TableState").toByteArray();
    if (!state.isEmpty())
        header->restoreState(state);
}
