/*
 * Merges the stored table of a parameter with the caller's keys and labels, lets the user edit it
 * in an MxNDataDialog and stores the result when the dialog is accepted. The integer and real
 * entry points differ only in the value type they hand to edit, which loads the rows, runs the
 * dialog and supplies the store step.
 */
#include "gui/gsflow/MxNData.h"

#include "gui/gsflow/HRUDataSimple.h"
#include "gui/gsflow/MxNDataDialog.h"

#include <QHash>

GsflowData::TableRows MxNData::loadTable(const HruModel& hru, const QString& dataName, const CallerRows& rows,
                                         const QVariant& defaultValue, int valueColumns)
{
    // Filled from the last row to the first, so that for a duplicate key the first label wins.
    QHash<QString, QString> labelOfKey;
    QStringList keys;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        labelOfKey.insert(row->first, row->second);
    for (const auto& row : rows)
        keys << row.first;
    GsflowData::TableRows stored;
    GsflowData::getHRUTableFromDB(hru, stored, dataName);
    for (auto& row : stored) {
        if (labelOfKey.contains(row.first)) {
            // A stored row without values gets a slot for the label, since index 0 must exist
            // before it is written.
            if (row.second.isEmpty())
                row.second << QVariant();
            row.second[0] = labelOfKey.value(row.first);
        }
        // With two value columns and default 1, a row of label and 5 becomes label, 5, 1, and one
        // of label, 5, 6, 7 is cut to label, 5, 6.
        while (row.second.size() < valueColumns + 1)
            row.second << defaultValue;
        row.second = row.second.mid(0, valueColumns + 1);
    }
    // The index i fits both lists because keys was built from rows in the same order.
    return GsflowData::keepRowsOfKeys(stored, keys, [&](int i) {
        QList<QVariant> values{rows.at(i).second};
        for (int column = 0; column < valueColumns; ++column)
            values << defaultValue;
        return values;
    });
}

bool MxNData::EditRealData(QWidget* parent, const QString& dataName, const CallerRows& rows, double defaultValue,
                           const Range& range, const QStringList& columnLabels, const QString& labelText)
{
    return edit(parent, 6, dataName, rows, defaultValue, range, columnLabels, labelText);
}

bool MxNData::EditIntegerData(QWidget* parent, const QString& dataName, const CallerRows& rows, int defaultValue,
                              const Range& range, const QStringList& columnLabels, const QString& labelText)
{
    return edit(parent, 2, dataName, rows, defaultValue, range, columnLabels, labelText);
}

bool MxNData::edit(QWidget* parent, int valueType, const QString& dataName, const CallerRows& rows,
                   const QVariant& defaultValue, const Range& range, const QStringList& columnLabels,
                   const QString& labelText)
{
    const int valueColumns = std::max(1, int(columnLabels.size()) - 2);
    MxNDataDialog dialog(parent, m_hru, m_settingsFile, valueType,
                         loadTable(m_hru, dataName, rows, defaultValue, valueColumns), range, columnLabels,
                         defaultValue.toDouble());
    dialog.setWindowTitle(dataName);
    // The rows are read inside the callback, so they are the ones present when the store step
    // runs.
    return dialog.runAndStore(labelText, [&] { return GsflowData::saveHRUTableToDB(m_hru, dialog.rows(), dataName); });
}
