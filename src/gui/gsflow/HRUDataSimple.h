#pragma once

#include "core/gsflow/GsflowData.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class HRUDataDialog;
class QWidget;

// Edits one value per HRU of a parameter stored under its data name: the stored values of the
// model's current HRUs in their stored order, then the default for every HRU without one; OK
// stores the whole list (a refused store is reported and counts as not stored).
class HRUDataSimple
{
public:
    using Range = QPair<QVariant, QVariant>;

    // The model's values edited over the caller's window, the editor's place kept in the
    // settings file.
    HRUDataSimple(const HruModel& hru, QString settingsFile)
        : m_hru(hru), m_settingsFile(std::move(settingsFile))
    {
    }
    virtual ~HRUDataSimple() = default;

    virtual bool EditIntegerData(QWidget* parent, const QString& dataName, int defaultValue, const Range& range,
                                 const QStringList& columnLabels, const QString& labelText);
    virtual bool EditRealData(QWidget* parent, const QString& dataName, double defaultValue, const Range& range,
                              const QStringList& columnLabels, const QString& labelText);
    virtual bool EditStationData(QWidget* parent, const QString& dataName, const QVariant& defaultValue,
                                 const QMap<QString, QString>& choices, const QStringList& columnLabels,
                                 const QString& labelText);

    static GsflowData::ValueList loadValues(const HruModel& hru, const QString& dataName, const QVariant& defaultValue);

private:
    bool runAndStore(HRUDataDialog& dialog, const QString& dataName, const QString& labelText);

    HruModel m_hru;
    QString m_settingsFile;
};
