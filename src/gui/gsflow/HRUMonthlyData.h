#pragma once

#include "core/gsflow/GsflowData.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include <utility>

class HRUMonthlyDataDialog;
class QWidget;

// Edits twelve monthly values per HRU of a parameter stored under its data name, completed for
// the model's current HRUs as the per-HRU editor does; OK stores the whole table.
class HRUMonthlyData
{
public:
    using Range = QPair<QVariant, QVariant>;

    // The model's values edited over the caller's window, the editor's place kept in the
    // settings file.
    HRUMonthlyData(const HruModel& hru, QString settingsFile)
        : m_hru(hru), m_settingsFile(std::move(settingsFile))
    {
    }
    virtual ~HRUMonthlyData() = default;

    // False, after "HRU Index must be specified first", when the model has no HRUs.
    virtual bool EditRealData(QWidget* parent, const QString& dataName, double defaultValue, const Range& range,
                              const QString& labelText);
    virtual bool EditStationData(QWidget* parent, const QString& dataName, int defaultValue,
                                 const QMap<QString, QString>& choices, const QString& labelText);

    static GsflowData::TableRows loadTable(const HruModel& hru, const QString& dataName, const QVariant& defaultValue);

private:
    bool runAndStore(HRUMonthlyDataDialog& dialog, const QString& dataName, const QString& labelText);
    bool hasHRUs(QWidget* parent) const;

    HruModel m_hru;
    QString m_settingsFile;
};
