/*
 * Edits twelve values per HRU of one parameter, from loading and completing the table to storing
 * it after OK. Both edit methods first make sure that the model has HRUs, then differ only in the
 * value type and the editor data they pass to the dialog.
 */
#include "gui/gsflow/HRUMonthlyData.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/gsflow/HRUDataSimple.h"
#include "gui/gsflow/HRUMonthlyDataDialog.h"

#include <QCoreApplication>

GsflowData::TableRows HRUMonthlyData::loadTable(const HruModel& hru, const QString& dataName,
                                                const QVariant& defaultValue)
{
    GsflowData::TableRows stored;
    GsflowData::getHRUTableFromDB(hru, stored, dataName);
    // A completed row needs a value for each month, so a default of 0.5 becomes a list of twelve
    // times 0.5.
    const QList<QVariant> defaults(QVector<QVariant>(12, defaultValue).toList());
    return GsflowData::keepRowsOfKeys(stored, GsflowData::hruKeys(GsflowData::getHRUIds(hru)),
                                      [&](int) { return defaults; });
}

bool HRUMonthlyData::hasHRUs(QWidget* parent) const
{
    if (!GsflowData::getHRUIds(m_hru).isEmpty())
        return true;
    showMessageBox(QCoreApplication::translate("HRUMonthlyData", "HRU Index must be specified first"), parent);
    return false;
}

bool HRUMonthlyData::EditRealData(QWidget* parent, const QString& dataName, double defaultValue, const Range& range,
                                  const QString& labelText)
{
    // Checked before the table is loaded, since without HRUs there would be no keys to make rows
    // for.
    if (!hasHRUs(parent))
        return false;
    // The default goes along as well, so that the editor gets enough decimals to show it exactly.
    HRUMonthlyDataDialog dialog(parent, m_hru, m_settingsFile, 6, loadTable(m_hru, dataName, defaultValue), {},
                                range, defaultValue);
    return runAndStore(dialog, dataName, labelText);
}

bool HRUMonthlyData::EditStationData(QWidget* parent, const QString& dataName, int defaultValue,
                                     const QMap<QString, QString>& choices, const QString& labelText)
{
    if (!hasHRUs(parent))
        return false;
    // Type 1024 selects the choice editors, which use no range, so an empty one is passed.
    HRUMonthlyDataDialog dialog(parent, m_hru, m_settingsFile, 1024, loadTable(m_hru, dataName, defaultValue),
                                choices, {});
    return runAndStore(dialog, dataName, labelText);
}

bool HRUMonthlyData::runAndStore(HRUMonthlyDataDialog& dialog, const QString& dataName, const QString& labelText)
{
    // Called only after OK, once rows() has been refreshed from the table.
    return dialog.runAndStore(labelText, [&] { return GsflowData::saveHRUTableToDB(m_hru, dialog.rows(), dataName); });
}
