/*
 * Serves a flat row-major list of numbers as an editable table. Reads and writes turn a row and
 * column into the list position row * m_ncol + column, and fitsGrid guards that access, so a list
 * of the wrong length shows an empty table. Typed text passes IsValidValue before setData stores
 * it, whereas setValueAt writes a number to many cells without that check.
 */
#include "gui/dialogs/MatrixModel.h"

#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/exchange/ArrayExchangeWriting.h"

#include <algorithm>

// Negative counts become 0; otherwise two of them could multiply to a positive size that fitsGrid
// accepts.
MatrixModel::MatrixModel(const QList<double>& values, int ncol, int nrow, double minimum, double maximum,
                         bool zeroAllowed, QObject* parent)
    : XBaseTableModel(parent),
      m_values(values),
      m_ncol(std::max(0, ncol)),
      m_nrow(std::max(0, nrow)),
      m_minimum(minimum),
      m_maximum(maximum),
      m_zeroAllowed(zeroAllowed)
{
    m_bReady = true;
}

int MatrixModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !fitsGrid() ? 0 : m_nrow;
}

int MatrixModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !fitsGrid() ? 0 : m_ncol;
}

QVariant MatrixModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !fitsGrid())
        return QVariant();
    const double value = m_values.at(index.row() * m_ncol + index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The editor starts from the same rounded text as the display: with 8 digits, 1234.56789
        // appears as 1234.5679. The list keeps the full number until the cell is set.
        return QString::number(value, 'g', displayPrecision);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

bool MatrixModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // IsValidValue comes last because it may show a message, which an index or role that is
    // refused anyway should not cause.
    if (role != Qt::EditRole || !index.isValid() || !fitsGrid() || !IsValidValue(index, value))
        return false;
    m_values[index.row() * m_ncol + index.column()] = value.toString().trimmed().toDouble();
    markRowModified(index.row());
    emit dataChanged(index, index);
    return true;
}

QVariant MatrixModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int((orientation == Qt::Horizontal ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    return orientation == Qt::Horizontal ? QStringLiteral("%1").arg(section + 1)
                                         : QStringLiteral("%1 ").arg(section + 1);
}

Qt::ItemFlags MatrixModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsEditable : flags;
}

bool MatrixModel::IsValidValue(const QModelIndex&, const QVariant& value)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return false;
    // Zero is tested apart from the range: with -5 to 5 and zero not allowed, "0" lies between the
    // limits and is still refused.
    if (isValidDouble(text, m_minimum, m_maximum) && (m_zeroAllowed || text.toDouble() != 0.0))
        return true;
    const QString range = QStringLiteral("Value must lie between %1 and %2")
                              .arg(ArrayExchange::formatG15(m_minimum), ArrayExchange::formatG15(m_maximum));
    UserInteraction::warning(m_zeroAllowed ? range : range + QStringLiteral(" \nand zero is not allowed."));
    return false;
}

void MatrixModel::loadValues(const QList<double>& values)
{
    // A full reset makes views ask for the row and column counts again, which change when one list
    // fits the grid and the next does not.
    beginResetModel();
    m_values = values;
    endResetModel();
}

void MatrixModel::setValueRange(double minimum, double maximum, bool zeroAllowed)
{
    // Values already in the list are not checked against the new limits; these apply to the next
    // typed entry.
    m_minimum = minimum;
    m_maximum = maximum;
    m_zeroAllowed = zeroAllowed;
}

bool MatrixModel::storeValues()
{
    // The values live as numbers already; there is nothing to gather from cells.
    return fitsGrid();
}

QList<double> MatrixModel::getValues()
{
    return storeValues() ? m_values : QList<double>();
}

void MatrixModel::setValueAt(const QModelIndexList& indexes, double value)
{
    if (!fitsGrid())
        return;
    // The box starts inside out, so the first cell written sets all four sides, and bottom stays
    // -1 if none was. Cells (2, 5) and (4, 1) give the block from (2, 1) to (4, 5).
    int top = m_nrow, left = m_ncol, bottom = -1, right = -1;
    for (const QModelIndex& index : indexes) {
        if (!index.isValid() || index.row() >= m_nrow || index.column() >= m_ncol)
            continue;
        m_values[index.row() * m_ncol + index.column()] = value;
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    // One signal for the whole block: a selection of a million cells is one redraw, not a million.
    if (bottom >= 0)
        emit dataChanged(index(top, left), index(bottom, right));
}

double MatrixModel::valueAt(const QModelIndex& index) const
{
    if (!index.isValid() || !fitsGrid() || index.row() >= m_nrow || index.column() >= m_ncol)
        return 0.0;
    return m_values.at(index.row() * m_ncol + index.column());
}
