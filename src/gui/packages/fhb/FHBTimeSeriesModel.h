#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QList>
#include <QString>

// One series of a flow-and-head boundary: a row per time of BDTIM with the time (read-only) and
// its value, edited as text; the no-value marker shows and edits as 0.
class FHBTimeSeriesModel : public XBaseTableModel
{
    Q_OBJECT
public:
    enum Column { TimeColumn = 0, ValueColumn = 1 };

    FHBTimeSeriesModel(const QList<double>& times, const QList<double>& values, const QString& valueLabel);

    QVariant data(const QModelIndex& index, int role) const override;
    bool SetupModelData() override;
    // A value is empty or a number ("Value must be a number.").
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    // Every row's value in model order (empty or not a number: 0); an unedited marker stays.
    virtual bool UpdateData();
    virtual void SetValue(int row, double value);

    QList<double> getData() const { return m_values; }

private:
    QList<double> m_times;
    QList<double> m_values;
    QString m_valueLabel;
};
