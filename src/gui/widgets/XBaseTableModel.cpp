#include "gui/widgets/XBaseTableModel.h"

#include <QBrush>
#include <QColor>

namespace {

const int kLeftVCenter = Qt::AlignLeft | Qt::AlignVCenter;
const QColor kReadOnlyBackground(200, 200, 200);

bool isCheckedValue(const QVariant& value)
{
    return value.toInt() == 1 || value.toString() == QLatin1String("True");
}

QVariant checkBoxText(const QVariant& value)
{
    switch (value.toInt()) {
    case 0: return QString();
    case 1: return QString(QChar(13));
    case 2: return QString(QChar(32));
    default: return QVariant();
    }
}

}  // namespace

XBaseTableModel::XBaseTableModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_NewIcon(QStringLiteral(":/images/new1.png")),
      m_ModifiedIcon(QStringLiteral(":/images/pen.png")),
      m_DeletedIcon(QStringLiteral(":/images/delete.png")),
      m_WarningIcon(QStringLiteral(":/images/warning.png")),
      m_pOwner(parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &XBaseTableModel::dataChangedSlot);
}

XBaseTableModel::~XBaseTableModel() = default;

int XBaseTableModel::rowCount(const QModelIndex&) const
{
    return m_Cells.size() / (columnCount() + 1);
}

int XBaseTableModel::columnCount(const QModelIndex&) const { return m_HeaderLabels.size(); }

int XBaseTableModel::cellPosition(int row, int column) const
{
    return row * (columnCount() + 1) + column + 1;
}

int XBaseTableModel::statusPosition(int row) const { return row * (columnCount() + 1); }

int XBaseTableModel::columnType(int column) const
{
    return column >= 0 && column < m_ColumnTypes.size() ? m_ColumnTypes[column] : -1;
}

int XBaseTableModel::rowStatus(int row) const
{
    const int position = statusPosition(row);
    return row >= 0 && position < m_Cells.size() ? m_Cells[position].toInt() : 0;
}

void XBaseTableModel::markRowModified(int row)
{
    const int position = statusPosition(row);
    if (position >= 0 && position < m_Cells.size())
        m_Cells[position] = m_Cells[position].toInt() | RowModified;
}

QVariant XBaseTableModel::getValue(const QModelIndex& index) const
{
    if (!index.isValid())
        return QVariant();
    const int position = cellPosition(index.row(), index.column());
    return position < m_Cells.size() ? m_Cells[position] : QVariant();
}

QVariant XBaseTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return kLeftVCenter;
    const QVariant value = getValue(index);
    const int type = columnType(index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (type) {
        case 0: return checkBoxText(value);
        case 2: return value.toString();
        case 1: case 3: case 4: case 5: case 6: case 10: return value;
        default: return QVariant();
        }
    case Qt::EditRole:
        switch (type) {
        case 2: return value.toString();
        case 3: return value.toDouble();
        case 4: return value.toInt();
        default: return value;
        }
    case Qt::BackgroundRole:
        if (type == 5 || type == 6 || type == 8)
            return QBrush(kReadOnlyBackground);
        return QVariant();
    case Qt::CheckStateRole:
        if (type == 0 || type == 8)
            return isCheckedValue(value) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags XBaseTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    switch (columnType(index.column())) {
    case 0: return flags | Qt::ItemIsUserCheckable;
    case 1: case 2: case 3: case 4: case 7: return flags | Qt::ItemIsEditable;
    default: return flags;
    }
}

bool XBaseTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::EditRole) {
        if (!index.isValid())
            return false;
        if (!IsValidValue(index, value))
            return false;
        const int position = cellPosition(index.row(), index.column());
        if (position >= m_Cells.size())
            return false;
        if (m_Cells[position] != value) {
            m_Cells[position] = value;
            markRowModified(index.row());
        }
        emit dataChanged(index, index);
        emit headerDataChanged(Qt::Vertical, 0, index.row());
        AppendBlankRow();
        return true;
    }
    if (role == Qt::CheckStateRole) {
        if (!index.isValid())
            return false;
        const int position = cellPosition(index.row(), index.column());
        if (position >= m_Cells.size())
            return false;
        m_Cells[position] = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
        markRowModified(index.row());
        AppendBlankRow();
        emit dataChanged(index, index);
        emit headerDataChanged(Qt::Vertical, 0, index.row());
        return true;
    }
    return false;
}

QVariant XBaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return section >= 0 && section < m_HeaderLabels.size() ? m_HeaderLabels[section] : QVariant();
        if (role == Qt::TextAlignmentRole)
            return kLeftVCenter;
        return QVariant();
    }
    if (role != Qt::DecorationRole)
        return QVariant();
    if (!IsRowValid(section))
        return m_WarningIcon;
    const int status = rowStatus(section);
    if (status & RowNew)
        return m_NewIcon;
    if (status & RowDeleted)
        return m_DeletedIcon;
    if (status & RowModified)
        return m_ModifiedIcon;
    return QVariant();
}

void XBaseTableModel::InitColumnTypes()
{
    m_ColumnTypes.clear();
    for (int i = 0; i < m_HeaderLabels.size(); ++i)
        m_ColumnTypes.append(5);
}

bool XBaseTableModel::RemoveRow(int, const QModelIndex&) { return false; }

bool XBaseTableModel::IsRowValid(int) const { return true; }

void XBaseTableModel::ClearData()
{
    beginResetModel();
    m_Cells.clear();
    endResetModel();
}

void XBaseTableModel::dataChangedSlot() { setModified(true); }
