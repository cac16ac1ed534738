#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QList>

// The flow-and-head boundary's time list BDTIM as a numbered table: "Number" (read-only) and
// "Time", edited as text. A row after the first shows its time only when it is above 0.
class FHBTimeModel : public XBaseTableModel
{
    Q_OBJECT
public:
    enum Column { NumberColumn = 0, TimeColumn = 1 };

    explicit FHBTimeModel(const QList<double>& times);

    bool SetupModelData() override;
    // A time is empty or a number from 0 up ("Time must be >= 0.").
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    // Removes the row and numbers the rest 1, 2, 3 ... in model order.
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;

    // The rows in model order into the list of times: a blank or invalid time gives 0, except in
    // the last row, which is then left out.
    virtual bool UpdateData();
    virtual void AppendRow();

    QList<double> getData() const { return m_times; }

private:
    QList<double> m_times;
};
