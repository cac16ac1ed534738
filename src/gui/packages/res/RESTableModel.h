#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QVariantList>

// Base of the stage editor's two tables: they always end in one blank row (its first two value
// columns empty), which every accepted edit and every removal renews.
class RESTableModel : public XBaseTableModel
{
    Q_OBJECT
public:
    using XBaseTableModel::XBaseTableModel;

    // A new blank last row unless the last row is blank already.
    void AppendBlankRow() override;
    // A negative row changes nothing; otherwise the row goes and the blank last row is renewed.
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;

protected:
    static bool isBlankText(const QVariant& value);
    // The values of a new blank row, one per column.
    virtual QVariantList blankRowValues() const = 0;
};
