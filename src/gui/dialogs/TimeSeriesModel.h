#pragma once

#include "core/files/TimeSeriesFile.h"
#include "gui/widgets/XBaseTableModel.h"

#include <QList>

// The table of a time series: one row per pair, the columns "Time" and "Value", both edited
// as text and sorted as numbers. A Time must be empty or a number from 0 up.
class TimeSeriesModel : public XBaseTableModel
{
    Q_OBJECT
public:
    enum Column { TimeColumn = 0, ValueColumn = 1 };

    explicit TimeSeriesModel(const TimeSeries& series);

    void SetColumnTypes() override {}
    void AppendBlankRow() override {}
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;
    bool IsRowValid(int) const override { return true; }
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    // Turns the rows, in source order, into the model's series. A last row without a valid time
    // and value is dropped; any other such row is returned (source rows) and left out.
    virtual QList<int> UpdateData();
    virtual void AppendRow();
    // Removes the rows (source rows, any order) inside one model reset; false for none.
    virtual bool RemoveRows(QList<int> rows, const QModelIndex& parent = QModelIndex());

    TimeSeries getData() const { return m_Series; }

private:
    bool isRowComplete(int row) const;
    QPair<double, double> rowPair(int row) const;

    TimeSeries m_Series;
};
