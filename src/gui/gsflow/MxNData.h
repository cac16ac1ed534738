#pragma once

#include "core/gsflow/GsflowData.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class QWidget;

// Edits a parameter table of the caller's rows (a key and a label each) and N value columns,
// stored under its data name. Stored rows of the caller's keys keep their values and take the
// caller's label; new rows get the defaults; a stored row of another width is padded with the
// default or cut to the N columns. OK stores the whole table.
class MxNData
{
public:
    using Range = QPair<QVariant, QVariant>;
    using CallerRows = QList<QPair<QString, QString>>;

    // The model's values edited over the caller's window, the editor's place kept in the
    // settings file.
    MxNData(const HruModel& hru, QString settingsFile)
        : m_hru(hru), m_settingsFile(std::move(settingsFile))
    {
    }
    virtual ~MxNData() = default;

    // columnLabels: the key column's, the label column's, then one a value column.
    virtual bool EditRealData(QWidget* parent, const QString& dataName, const CallerRows& rows, double defaultValue,
                              const Range& range, const QStringList& columnLabels, const QString& labelText);
    virtual bool EditIntegerData(QWidget* parent, const QString& dataName, const CallerRows& rows, int defaultValue,
                                 const Range& range, const QStringList& columnLabels, const QString& labelText);

    static GsflowData::TableRows loadTable(const HruModel& hru, const QString& dataName, const CallerRows& rows,
                                           const QVariant& defaultValue, int valueColumns);

private:
    bool edit(QWidget* parent, int valueType, const QString& dataName, const CallerRows& rows,
              const QVariant& defaultValue, const Range& range, const QStringList& columnLabels,
              const QString& labelText);

    HruModel m_hru;
    QString m_settingsFile;
};
