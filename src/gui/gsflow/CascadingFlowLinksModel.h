#pragma once

#include "gui/gsflow/HruRowsModel.h"

// The cascading flow links: the link number (hidden), hru_up_id, hru_pct_up, hru_down_id and
// hru_strmseg_down_id a row. Rows are removed one at a time, appended with zeros, and numbered
// 1, 2, ... again after deletions.
class CascadingFlowLinksModel : public HruRowsModel
{
    Q_OBJECT
public:
    explicit CascadingFlowLinksModel(const TableRows& links);

    bool SetupModelData() override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool RemoveRow(int row, const QModelIndex& parent = QModelIndex()) override;
    virtual TableRows getData() const { return getRows(); }
    virtual void appendLinks(int count);
    void renumberLinks();
};
