#pragma once

#include "gui/packages/mnw2/MNW2TableModel.h"
#include "core/packages/mnw2/MNW2Node.h"

#include <QList>

class ModelGrid;

// The nodes of one MNW2 well: one row per node, layer, row and column shown 1-based. Which
// columns are open follows the node type, the loss type and the well's PPFLAG.
class MNW2NodesModel : public MNW2TableModel
{
    Q_OBJECT

public:
    enum Column { OrderColumn, LayerColumn, RowColumn, ColumnColumn, ZtopColumn, ZbotmColumn, PPColumn, RwColumn,
        RskinColumn, KskinColumn, BColumn, CColumn, PColumn, CWCColumn, ColumnCount };

    // The first node appended stands at the grid's current cell (at 0, 0, 0 without a grid).
    MNW2NodesModel(const ModelGrid* grid, bool ppflag, const QList<MNW2Node>& nodes);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool SetupModelData() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    bool CommitRows() override;
    void AppendRow() override;

    void ApplyColumnStates(int nodeType, int lossType);
    // The real values of a node in the order of the columns from Ztop on, which the nodes file
    // keeps too.
    static QList<double MNW2Node::*> valueFields();
    QList<MNW2Node> getData() const { return m_nodes; }

private:
    QVariantList rowValues(const MNW2Node& node) const;
    bool isOpen(int column) const;
    double cellNumber(int row, int column) const { return getValue(index(row, column)).toDouble(); }

    const ModelGrid* m_grid = nullptr;
    bool m_ppflag = false;
    QList<MNW2Node> m_nodes;
};
