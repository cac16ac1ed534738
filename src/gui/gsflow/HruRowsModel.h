#pragma once

#include "gui/widgets/XBaseTableModel.h"
#include "core/gsflow/GsflowData.h"

#include <QModelIndexList>

// The table model of the HRU table editors: one row per keyed row, the key in column 0 and the
// row's values after it. Value cells show their number with 15 significant digits from the
// column m_firstNumberColumn on; rows are never reordered.
class HruRowsModel : public XBaseTableModel
{
    Q_OBJECT
public:
    using TableRows = GsflowData::TableRows;

    explicit HruRowsModel(const TableRows& rows, QObject* parent = nullptr);

    bool IsValidValue(const QModelIndex&, const QVariant&) override { return true; }
    QVariant data(const QModelIndex& index, int role) const override;
    // The rows as the cells hold them: the key cell as text, then the other cells as stored.
    virtual TableRows getRows() const;
    // One value into every listed cell of a value column, without change notifications and
    // without touching the rows' status.
    void setValueForIndexes(const QModelIndexList& indexes, const QVariant& value);

    QList<int> m_ValueColumns;

protected:
    // Fills the cells from the rows; the subclass has set the columns.
    void fillCells();

    TableRows m_rows;
    int m_firstNumberColumn = 0;  // a column count or more: no column shown as a number
};
