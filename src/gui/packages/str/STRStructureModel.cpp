/*
 * Holds the segments of one stress period as a flat list of table cells and converts them back on
 * commit. Each row takes a status entry followed by kColumnCount cells: segment number,
 * tributaries, then the upstream segment. Loading, adding and removing rows must all keep to this
 * layout. Edits stay in the cells until CommitRows() rebuilds the segment list.
 */
#include "gui/packages/str/STRStructureModel.h"

#include "gui/widgets/MessageFunctions.h"

#include <QIntValidator>

namespace {

constexpr int kStructureTextColumn = 2;
constexpr int kStructureIntegerSort = 0;
constexpr int kLargestSegmentNumber = 10000;

// Zero stands for "none" in the table, so -1 is shown as 0 and 7 stays 7.
int shownNumber(int value)
{
    return value < 1 ? 0 : value;
}

}  // namespace

STRStructureModel::STRStructureModel(const ZSTRPeriodData& data) : XBaseTableModel(nullptr), m_data(data)
{
    SetupModelData();
}

bool STRStructureModel::SetupModelData()
{
    m_HeaderLabels = QStringList{tr("Segment #")};
    for (int i = 1; i <= ZModflowSTRSegment::kTributaries; ++i)
        m_HeaderLabels << QString::number(i);
    m_HeaderLabels << tr("IUpSeg");
    m_ColumnTypes.clear();
    m_ColumnWidths.clear();
    m_SortTypes.clear();
    for (int column = 0; column < kColumnCount; ++column) {
        m_ColumnTypes << kStructureTextColumn;
        m_ColumnWidths << (column == SegmentColumn ? 80 : 40);
        m_SortTypes << kStructureIntegerSort;
    }
    beginResetModel();
    m_Cells.clear();
    for (const ZModflowSTRSegment& segment : m_data.Segments) {
        // The leading 0 is the row's status entry, where AddRow() puts RowNew instead.
        m_Cells << 0 << shownNumber(segment.SegmentNumber);
        for (int i = 0; i < ZModflowSTRSegment::kTributaries; ++i)
            m_Cells << shownNumber(segment.tribs[i]);
        m_Cells << shownNumber(segment.Iupseg);
    }
    endResetModel();
    m_bReady = true;
    return true;
}

bool STRStructureModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    QString text = value.toString().trimmed();
    // A blank cell is accepted and later read as 0 by cellNumber().
    if (text.isEmpty())
        return true;
    QIntValidator range(0, kLargestSegmentNumber);
    int position = 0;
    if (range.validate(text, position) != QValidator::Acceptable) {
        showMessageBox(tr("Must be >= 0 and <= 10000.\n"));
        return false;
    }
    const int number = text.toInt();
    // Zero may occur in several rows, since CommitRows() leaves such rows out.
    if (index.column() == SegmentColumn && number != 0) {
        for (int row = 0; row < rowCount(); ++row)
            if (cellNumber(row, SegmentColumn) == number) {
                showMessageBox(tr("The segment #%1 is already defined in the table.\n").arg(number));
                return false;
            }
    }
    return true;
}

bool STRStructureModel::RemoveRow(int row, const QModelIndex&)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    const int first = statusPosition(row);
    // The extra one covers the status entry; erasing fewer would shift every later row.
    m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + kColumnCount + 1);
    endRemoveRows();
    setModified(true);
    return true;
}

int STRStructureModel::cellNumber(int row, int column) const
{
    // Blank or non-numeric text gives 0, as toInt() does on failure.
    return getValue(index(row, column)).toString().trimmed().toInt();
}

bool STRStructureModel::CommitRows()
{
    QList<ZModflowSTRSegment> segments;
    for (int row = 0; row < rowCount(); ++row) {
        const int number = cellNumber(row, SegmentColumn);
        // A row without a segment number is dropped along with its tributaries.
        if (number <= 0)
            continue;
        ZModflowSTRSegment segment;
        segment.SegmentNumber = number;
        for (int i = 0; i < ZModflowSTRSegment::kTributaries; ++i)
            segment.tribs[i] = cellNumber(row, FirstTributaryColumn + i);
        segment.Iupseg = cellNumber(row, UpstreamColumn);
        segments.append(segment);
    }
    // Replaces the segment list alone, in model row order rather than the sorted order on screen.
    m_data.Segments = segments;
    return true;
}

// The new row is all zeros, so it is not committed until it gets a segment number.
void STRStructureModel::AddRow()
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_Cells << int(RowNew);
    for (int column = 0; column < kColumnCount; ++column)
        m_Cells << 0;
    endInsertRows();
}
