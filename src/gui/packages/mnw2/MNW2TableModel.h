#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QList>

// Base of the MNW2 tables: rows are removed at once, while the records behind them follow the
// rows only on CommitRows.
class MNW2TableModel : public XBaseTableModel
{
    Q_OBJECT

public:
    using XBaseTableModel::XBaseTableModel;

    // A negative row changes nothing.
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;

    virtual bool CommitRows() = 0;
    virtual void AppendRow() = 0;
    // The rows ascending, as the dialogs pass them; false for none.
    virtual bool RemoveRows(const QList<int>& rows);

protected:
    // A blank or a finite number; otherwise false after "The entry must be a numeric value.\n".
    bool acceptsNumberOrBlank(const QVariant& value) const;

private:
    void removeCells(int row);
};
