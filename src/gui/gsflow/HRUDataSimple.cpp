/*
 * Completes the stored values of a parameter for the model's current HRUs, lets the user edit them
 * in a dialog and stores them again under the same data name. The three edit methods differ only
 * in the editor they ask for; loading and storing are shared.
 */
#include "gui/gsflow/HRUDataSimple.h"

#include "gui/gsflow/HRUDataDialog.h"

GsflowData::ValueList HRUDataSimple::loadValues(const HruModel& hru, const QString& dataName,
                                                const QVariant& defaultValue)
{
    GsflowData::ValueList stored;
    GsflowData::getHRUValuesFromDB(hru, stored, dataName);
    // The default does not depend on the key's position, so the callback ignores its argument.
    return GsflowData::keepRowsOfKeys(stored, GsflowData::hruKeys(GsflowData::getHRUIds(hru)),
                                      [&](int) { return defaultValue; });
}

bool HRUDataSimple::EditIntegerData(QWidget* parent, const QString& dataName, int defaultValue, const Range& range,
                                    const QStringList& columnLabels, const QString& labelText)
{
    HRUDataDialog dialog(parent, m_hru, m_settingsFile, 2, loadValues(m_hru, dataName, defaultValue), range,
                         columnLabels);
    return runAndStore(dialog, dataName, labelText);
}

bool HRUDataSimple::EditRealData(QWidget* parent, const QString& dataName, double defaultValue, const Range& range,
                                 const QStringList& columnLabels, const QString& labelText)
{
    HRUDataDialog dialog(parent, m_hru, m_settingsFile, 6, loadValues(m_hru, dataName, defaultValue), range,
                         columnLabels);
    // Has to come before the dialog runs, because it replaces the column's editor with one that
    // has enough decimals for the default.
    dialog.setEditorDefault(defaultValue);
    return runAndStore(dialog, dataName, labelText);
}

bool HRUDataSimple::EditStationData(QWidget* parent, const QString& dataName, const QVariant& defaultValue,
                                    const QMap<QString, QString>& choices, const QStringList& columnLabels,
                                    const QString& labelText)
{
    // This constructor takes choices in place of a value type and range, which is what gives the
    // column its list editor.
    HRUDataDialog dialog(parent, m_hru, m_settingsFile, loadValues(m_hru, dataName, defaultValue), choices,
                         columnLabels);
    return runAndStore(dialog, dataName, labelText);
}

bool HRUDataSimple::runAndStore(HRUDataDialog& dialog, const QString& dataName, const QString& labelText)
{
    // The callback runs only after OK, when values() already holds the table's rows. It may
    // capture by reference because it is used within this call.
    return dialog.runAndStore(labelText, [&] { return GsflowData::saveHRUValuesToDB(m_hru, dialog.values(), dataName); });
}
