#pragma once

#include "gui/widgets/XBaseTableModel.h"
#include "core/observations/TimeValue.h"

#include <QList>
#include <QString>

class ObservationPointModel;

// The observed values of one point for one observation type, a row per time: Time, Value and
// Weight, each edited as text. The rows turn back into a list sorted by time.
class ObservationValueModel : public XBaseTableModel
{
    Q_OBJECT
public:
    enum Column { TimeColumn = 0, ValueColumn = 1, WeightColumn = 2 };

    ObservationValueModel(const QString& pointId, const QList<TimeValue>& values);
    ~ObservationValueModel() override;

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void SetColumnTypes() override;
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;
    void ClearData() override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    // Builds the list from the rows in model order: a row whose Time and Value are blank is left
    // out, else a blank Time is 0, a blank Value -99999 and a blank Weight 1; sorted by time.
    virtual bool UpdateTimeValues();
    // Appends count new rows (one when count is 0 or less) with Weight "1".
    virtual void AppendRows(int count);

    void SetTimeValues(const QString& pointId, const QList<TimeValue>& values);
    QList<TimeValue> GetTimeValues() const { return timeValues; }
    void SetType(int observationType) { type = observationType; }
    void SetPointModel(ObservationPointModel* model) { pointModel = model; }
    // The model's time unit as the Time column's header and refusals name it ("d"); empty: the
    // bare "Time".
    void SetTimeUnit(const QString& unit);

    // Why a typed text is no value of the column, with what the column takes; empty when it is one.
    QString refusalOf(int column, const QString& text) const;

    // A number as the table shows it: up to 12 significant digits, "1E-07" for 1e-7.
    static QString displayNumber(double value);

private:
    void InvalidateTimeSeries();
    QString cellText(int row, int column) const;

    ObservationPointModel* pointModel = nullptr;
    int type = -1;
    QString pointId;
    QString timeUnit;
    QList<TimeValue> timeValues;
};
