/*
 * Holds the nodes of a well as an editable table and converts between MNW2Node's numbering from 0
 * and the numbering from 1 that users see. SetupModelData fills the cells from m_nodes, edits and
 * appended rows change the cells alone, and CommitRows writes them back to m_nodes. Four
 * whole-number columns come first, followed by ten doubles in the order of valueFields(), which
 * filling and committing share. ApplyColumnStates opens or closes columns by node type, loss type
 * and PPFLAG, and IsValidValue takes that state into account for some of its checks. It has to be
 * called again after SetupModelData, which resets the column types.
 */
#include "gui/packages/mnw2/MNW2NodesModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/packages/mnw2/MNW2Well.h"

#include <limits>

namespace {

constexpr int kNodeIntegerColumn = 4;
constexpr int kNodeValueColumn = 2;
// The type that marks a column as not in use for the chosen settings; isOpen tests for exactly
// this value.
constexpr int kNodeClosedColumn = 5;
constexpr int kNodeIntegerSort = 0;
constexpr int kNodeRealSort = 1;

// Help for an inclusive range of columns, so neighbours can share a text: section 5 falls in the
// range 4 to 5 and gets the Ztop and Zbotm help.
struct NodeColumnHelp
{
    int first, last;
    const char* toolTip;
    const char* whatsThis;
};

// The ranges are literal column numbers and must be adjusted when columns move. QT_TRANSLATE_NOOP
// only marks the texts for translation; headerData translates them when asked, so a language is
// not fixed at start-up.
const NodeColumnHelp kNodeColumnHelp[] = {
    {0, 0,
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "This is used only if Node Type is \"By Node\"\nThe model cells (nodes) for the current well are sorted "
            "from\nthe top to the bottom based on the ascending Order values."),
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "This is used only if Node Type is \"By Node\"\nThe model cells (nodes) for the current well are sorted "
            "from\nthe top to the bottom based on the ascending Order values.")},
    {1, 3,
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "Layer, Row, Column are the layer, row, and column numbers \nof each model cell (node) for the current "
            "well.\nLayer is used only if Node Type is \"By Node\"."),
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "Layer, Row, Column are the layer, row, and column numbers of each model cell (node) for the current "
            "well.\nLayer is used only if Node Type is \"By Node\".")},
    {4, 5,
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "Ztop, Zbotm are the top and bottom elevations of the screened \nintervals of a vertical well.These "
            "values are used only if \nNode Type is \"Screen Interval\"."),
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "Ztop, Zbotm are the top and bottom elevations of the screened intervals of a vertical well. \nThese "
            "values are used only if Node Type is \"Screen Interval\".")},
    {6, 6,
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "PP is the fraction of partial penetration for this cell.\nPP is used only for a well if its PPFLAG is "
            "checked and \nits Node Type is \"By Node\"."),
        QT_TRANSLATE_NOOP("MNW2NodesModel",
            "PP is the fraction of partial penetration for this cell. PP is used only for a well if its PPFLAG is "
            "checked and its Node Type is \"By Node\".")},
    {7, 7, QT_TRANSLATE_NOOP("MNW2NodesModel", "Rs is the radius of the well"),
        QT_TRANSLATE_NOOP("MNW2NodesModel", "Rs is the radius of the well.")},
    {8, 8, QT_TRANSLATE_NOOP("MNW2NodesModel", "Rskin is the outer radius of the skin."),
        QT_TRANSLATE_NOOP("MNW2NodesModel", "Rskin is the outer radius of the skin.")},
    {9, 9, QT_TRANSLATE_NOOP("MNW2NodesModel", "Kskin is the hydraulic conductivity of the skin."),
        QT_TRANSLATE_NOOP("MNW2NodesModel", "Kskin is the hydraulic conductivity of the skin.")},
    {10, 12, QT_TRANSLATE_NOOP("MNW2NodesModel", "B, C, and P are the coefficients of the general well-loss equation."),
        QT_TRANSLATE_NOOP("MNW2NodesModel", "B, C, and P are the coefficients of the general well-loss equation.")},
    {13, 13, QT_TRANSLATE_NOOP("MNW2NodesModel", "CWC is the cell-to-well conductance."),
        QT_TRANSLATE_NOOP("MNW2NodesModel", "CWC is the cell-to-well conductance.")},
};

// The loss-equation columns each loss type opens.
QList<int> openLossColumns(int lossType)
{
    switch (lossType) {
    case MNW2Well::Thiem: return {MNW2NodesModel::RwColumn};
    case MNW2Well::Skin: return {MNW2NodesModel::RwColumn, MNW2NodesModel::RskinColumn, MNW2NodesModel::KskinColumn};
    case MNW2Well::General:
        return {MNW2NodesModel::RwColumn, MNW2NodesModel::BColumn, MNW2NodesModel::CColumn, MNW2NodesModel::PColumn};
    case MNW2Well::SpecifyCwc: return {MNW2NodesModel::CWCColumn};
    // LossNone and an unknown type open nothing, which closes every column from Rw to CWC.
    default: return {};
    }
}

}  // namespace

// The order is a contract: entry 0 belongs to ZtopColumn, entry 9 to CWCColumn, and the node file
// lists its doubles the same way. Reordering it without the columns and headers would put values
// under the wrong names.
QList<double MNW2Node::*> MNW2NodesModel::valueFields()
{
    return {&MNW2Node::Ztop, &MNW2Node::Zbotm, &MNW2Node::PP, &MNW2Node::Rw, &MNW2Node::Rskin, &MNW2Node::Kskin,
        &MNW2Node::B, &MNW2Node::C, &MNW2Node::P, &MNW2Node::CWC};
}

MNW2NodesModel::MNW2NodesModel(const ModelGrid* grid, bool ppflag, const QList<MNW2Node>& nodes)
    : MNW2TableModel(nullptr), m_grid(grid), m_ppflag(ppflag), m_nodes(nodes)
{
    SetupModelData();
}

QVariantList MNW2NodesModel::rowValues(const MNW2Node& node) const
{
    // Order and the cell indices are shown from 1, so Layer 0 appears as 1; CommitRows takes the 1
    // off again.
    QVariantList values = {node.Order + 1, node.Layer + 1, node.Row + 1, node.Column + 1};
    for (double MNW2Node::*field : valueFields())
        values << node.*field;
    return values;
}

bool MNW2NodesModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Order"), tr("Layer"), tr("Row"), tr("Column"), tr("Ztop"), tr("Zbotm"), tr("PP"),
        tr("Rw"), tr("Rskin"), tr("Kskin"), tr("B"), tr("C"), tr("P"), tr("CWC")};
    m_ColumnTypes.clear();
    m_SortTypes.clear();
    m_ColumnWidths = QVector<int>(ColumnCount, 80).toList();
    // Columns up to ColumnColumn hold whole numbers and sort as such; the rest hold doubles.
    // Nothing is closed here, so the node and loss types take effect only with ApplyColumnStates.
    for (int column = 0; column < ColumnCount; ++column) {
        const bool cellNumber = column <= ColumnColumn;
        m_ColumnTypes << (cellNumber ? kNodeIntegerColumn : kNodeValueColumn);
        m_SortTypes << (cellNumber ? kNodeIntegerSort : kNodeRealSort);
    }
    beginResetModel();
    m_Cells.clear();
    // Each row goes in as a status entry followed by its values. Loaded nodes get 0, while
    // AppendRow uses RowNew.
    for (const MNW2Node& node : m_nodes)
        m_Cells << 0 << rowValues(node);
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(waiting);
    return true;
}

QVariant MNW2NodesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only tips of the horizontal header are answered here; other roles, and sections outside the
    // help ranges, go to the base model.
    if (orientation == Qt::Horizontal && (role == Qt::ToolTipRole || role == Qt::WhatsThisRole)) {
        for (const NodeColumnHelp& help : kNodeColumnHelp)
            if (section >= help.first && section <= help.last)
                return tr(role == Qt::ToolTipRole ? help.toolTip : help.whatsThis);
    }
    return XBaseTableModel::headerData(section, orientation, role);
}

void MNW2NodesModel::ApplyColumnStates(int nodeType, int lossType)
{
    // Every column is reopened first, so nothing closed by an earlier choice stays closed. For
    // example, By Node with SKIN and PPFLAG off closes Ztop, Zbotm and PP, opens Rw, Rskin and
    // Kskin, and closes B, C, P and CWC.
    for (int column = 0; column < ColumnCount; ++column)
        m_ColumnTypes[column] = column <= ColumnColumn ? kNodeIntegerColumn : kNodeValueColumn;
    // PP needs both conditions: the well's PPFLAG set and the node type By Node.
    if (!m_ppflag || nodeType != MNW2Well::ByNode)
        m_ColumnTypes[PPColumn] = kNodeClosedColumn;
    if (nodeType == MNW2Well::ByNode)
        m_ColumnTypes[ZtopColumn] = m_ColumnTypes[ZbotmColumn] = kNodeClosedColumn;
    else if (nodeType == MNW2Well::ScreenInterval)
        m_ColumnTypes[OrderColumn] = m_ColumnTypes[LayerColumn] = kNodeClosedColumn;
    const QList<int> open = openLossColumns(lossType);
    for (int column = RwColumn; column <= CWCColumn; ++column)
        m_ColumnTypes[column] = open.contains(column) ? kNodeValueColumn : kNodeClosedColumn;
    // An empty table has no last row, and rowCount() - 1 would be -1; otherwise the whole table is
    // reported as changed because any column may have switched state.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

bool MNW2NodesModel::isOpen(int column) const
{
    return columnType(column) != kNodeClosedColumn;
}

bool MNW2NodesModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    const int column = index.column();
    // Order and cell numbers pass without a check here; with a grid, the dialog's spin box
    // delegates limit Layer, Row and Column.
    if (column <= ColumnColumn)
        return true;
    const QString text = value.toString().trimmed();
    const double largest = std::numeric_limits<double>::max();
    if (text.isEmpty() || !isValidDouble(text, -largest, largest)) {
        showMessageBox(tr("The entry must be a numeric value."));
        return false;
    }
    const double number = text.toDouble();
    QString refusal;
    // The new number is compared with the other elevation already in the row, and equal values are
    // refused. Entry order can therefore matter: from 0 and 0, a screen from -5 to -20 needs Zbotm
    // set to -20 first, since Ztop -5 is not above 0.
    if ((column == ZtopColumn && number <= cellNumber(index.row(), ZbotmColumn))
        || (column == ZbotmColumn && number >= cellNumber(index.row(), ZtopColumn)))
        refusal = tr("Ztop must be greater than Zbotm.");
    else if (column == RwColumn && isOpen(column) && number == 0.0)
        refusal = tr("Rw may not be zero.");
    else if (column == RskinColumn && isOpen(column) && number == 0.0)
        refusal = tr("Rskin may not be zero.");
    else if (column == KskinColumn && isOpen(column) && number == 0.0)
        refusal = tr("Kskin may not be zero.");
    else if (column == PColumn && isOpen(column) && (number < 1.0 || number > 3.5))
        refusal = tr("P must be 1 <= P <=3.5.");
    if (refusal.isEmpty())
        return true;
    showMessageBox(refusal);
    return false;
}

void MNW2NodesModel::AppendRow()
{
    const int rows = rowCount();
    QVariantList values;
    // The first row starts at the grid's current cell, or at cell 0, 0, 0 without a grid. It
    // passes through rowValues so that it gets the shown numbering from 1.
    if (rows == 0) {
        MNW2Node node;
        node.Order = 0;
        const ModelGrid* grid = m_grid;
        node.Layer = grid ? grid->currentLayer : 0;
        node.Row = grid ? grid->currentRow : 0;
        node.Column = grid ? grid->currentColumn : 0;
        values = rowValues(node);
    } else {
        // Later rows copy the last row's cells as they stand, including edits not yet committed,
        // and raise Order by one: after Order 3 comes 4. These values already count from 1, so no
        // conversion is applied.
        for (int column = 0; column < ColumnCount; ++column)
            values << getValue(index(rows - 1, column));
        values[OrderColumn] = values[OrderColumn].toInt() + 1;
    }
    // Views must be told before and after the cells grow, so the append stays between these two
    // calls. m_nodes gets the row only at CommitRows.
    beginInsertRows(QModelIndex(), rows, rows);
    m_Cells << int(RowNew) << values;
    endInsertRows();
}

bool MNW2NodesModel::CommitRows()
{
    // The list is rebuilt from scratch, so m_nodes afterwards matches the table row for row, in
    // table order and not sorted by Order.
    m_nodes.clear();
    for (int row = 0; row < rowCount(); ++row) {
        MNW2Node node;
        node.Order = getValue(index(row, OrderColumn)).toInt() - 1;
        node.Layer = getValue(index(row, LayerColumn)).toInt() - 1;
        node.Row = getValue(index(row, RowColumn)).toInt() - 1;
        node.Column = getValue(index(row, ColumnColumn)).toInt() - 1;
        // Walks the columns in step with valueFields(), from Ztop at 4 to CWC at 13. Closed
        // columns are stored as well, so their values survive a change of node or loss type.
        int column = ZtopColumn;
        for (double MNW2Node::*field : valueFields())
            node.*field = cellNumber(row, column++);
        m_nodes.append(node);
    }
    return true;
}
