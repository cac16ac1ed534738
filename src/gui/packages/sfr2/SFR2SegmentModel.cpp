/*
 * Keeps the editor's rows as one flat list of cells and converts segments to cells and back. The
 * constructor fills the cells from the given segments; from then on edits live in the cells alone,
 * and getSegments() gives the earlier list until applyToSegments() rebuilds it. A column number is
 * at once a Column value and a position in the package's field table, so the two orders must
 * agree.
 */
#include "gui/packages/sfr2/SFR2SegmentModel.h"

#include "core/values/Base64ValueCodec.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2SegmentForms.h"

#include <QBrush>
#include <QColor>

#include <exception>

namespace {

const int kIntegerColumnType = 4;
const int kChoiceColumnType = 1;
const int kTextColumnType = 2;
const int kReadOnlyColumnType = 5;
const int kIntegerSort = 0;
const int kDoubleSort = 1;
const QColor kUnusedSegmentCell(200, 200, 200);

using SegmentField = RecordField<ZModflowSFR2Segment>;

// The field of value column `column`; null for the cross section's column.
const SegmentField* columnField(int column)
{
    return ZModflowSFR2Package::segmentFields().valueField(column);
}

// The form of a value column; null for the cross section's column.
const RecordFieldForm* segmentColumnForm(int column)
{
    for (const RecordFieldForm* form : SFR2SegmentForms::forms().cellForms())
        if (form->cellPosition() == column)
            return form;
    return nullptr;
}

// The tip of a value column's header.
QString segmentColumnTip(int column)
{
    const RecordFieldForm* form = segmentColumnForm(column);
    return form ? SFR2SegmentForms::forms().text(form->cellPlace().tip()) : QString();
}

// A value column's header: its field's label, as the input file names the value.
QString segmentColumnLabel(int column)
{
    const RecordFieldForm* form = segmentColumnForm(column);
    return form ? SFR2SegmentForms::forms().fieldLabel(*form, ModelUnitText()) : QString();
}

}  // namespace

SFR2SegmentModel::SFR2SegmentModel(const QList<ZModflowSFR2Segment>& segments)
    : XBaseTableModel(nullptr), m_segments(segments)
{
    SetupModelData();
}

bool SFR2SegmentModel::SetupModelData()
{
    // The returned flag goes back to restoreWaitCursor() at the end, so a new early return between
    // the two calls must restore the cursor as well.
    bool cursorSet = setWaitCursor();
    m_HeaderLabels.clear();
    m_ColumnTypes.clear();
    m_ColumnWidths.clear();
    m_SortTypes.clear();
    // Labels for columns 0 to 20 come from the forms; the cross section (21) has no form and gets
    // a fixed one, which makes 22 labels for ColumnCount.
    for (int column = 0; column < EightPoint; ++column)
        m_HeaderLabels << segmentColumnLabel(column);
    m_HeaderLabels << QStringLiteral("EightPoint");
    for (int column = 0; column < ColumnCount; ++column) {
        m_ColumnWidths << (column <= IPRIOR ? 60 : 80);
        // Placeholders: SetColumnTypes() assigns by index, so both lists need their ColumnCount
        // entries before it runs.
        m_ColumnTypes << kReadOnlyColumnType;
        m_SortTypes << kIntegerSort;
    }
    SetColumnTypes();
    beginResetModel();
    m_Cells.clear();
    for (const ZModflowSFR2Segment& segment : qAsConst(m_segments))
        appendRow(segment);
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(cursorSet);
    return true;
}

// Allowed values are tested before whole numbers, so a whole field with a code list, such as
// ICALC, gets a choice list and still sorts as an integer. The cross section has no field and
// becomes read-only.
void SFR2SegmentModel::SetColumnTypes()
{
    for (int column = 0; column < ColumnCount; ++column) {
        const SegmentField* field = columnField(column);
        if (field && !field->allowedValues().empty())
            m_ColumnTypes[column] = kChoiceColumnType;
        else if (!field)
            m_ColumnTypes[column] = kReadOnlyColumnType;
        else
            m_ColumnTypes[column] = field->isWhole() ? kIntegerColumnType : kTextColumnType;
        m_SortTypes[column] = field && !field->isWhole() ? kDoubleSort : kIntegerSort;
    }
}

// Adds 23 cells: the row's status cell, 21 values in column order and the cross section.
// RemoveRow() takes out the same number, so the two must change together. Callers wrap this in the
// model's reset or insert signals.
void SFR2SegmentModel::appendRow(const ZModflowSFR2Segment& s)
{
    m_Cells << 0;
    for (int column = 0; column < EightPoint; ++column) {
        const SegmentField* field = columnField(column);
        m_Cells << (field->isWhole() ? QVariant(int(field->get(s))) : QVariant(field->get(s)));
    }
    m_Cells << toBase64Value(s.eightpoint);
}

double SFR2SegmentModel::number(int row, int column) const
{
    return getValue(index(row, column)).toDouble();
}

// Only the row's ICALC and m_isfropt decide. ICALC 1 keeps ROUGHCH and the widths in use and
// shades ROUGHBK and the depths; ICALC 2 keeps both roughness values and shades widths and depths.
// The streambed columns ignore ICALC and are shaded for a nonzero ISFROPT.
bool SFR2SegmentModel::isUnusedCell(int row, int column) const
{
    const int icalc = getValue(index(row, ICALC)).toInt();
    switch (column) {
    case ROUGHCH: return icalc != 1 && icalc != 2;
    case ROUGHBK: return icalc != 2;
    case WIDTH1: case WIDTH2: return icalc >= 2;
    case DEPTH1: case DEPTH2: return icalc > 0;
    case HCOND1: case HCOND2: case THICKM1: case THICKM2: case ELEVUP: case ELEVDN: return m_isfropt != 0;
    default: return false;
    }
}

QVariant SFR2SegmentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Up to 15 significant digits without padding zeros: 0.1 shows as 0.1, one third as
    // 0.333333333333333. Whole-number columns keep the base model's text.
    if (role == Qt::DisplayRole && index.column() > IPRIOR && index.column() < EightPoint)
        return QStringLiteral("%1").arg(number(index.row(), index.column()), 0, 'g', 15);
    if (role == Qt::BackgroundRole && index.column() < EightPoint)
        return isUnusedCell(index.row(), index.column()) ? QVariant(QBrush(kUnusedSegmentCell)) : QVariant();
    return XBaseTableModel::data(index, role);
}

QVariant SFR2SegmentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::ToolTipRole || role == Qt::WhatsThisRole) && section >= 0
        && section < EightPoint)
        return segmentColumnTip(section);
    return XBaseTableModel::headerData(section, orientation, role);
}

bool SFR2SegmentModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    // The list closes up after each removal, so the same position is removed each time: the status
    // cell first, then the 22 columns.
    const int first = statusPosition(row);
    for (int i = 0; i <= columnCount(); ++i)
        m_Cells.removeAt(first);
    endRemoveRows();
    setModified(true);
    return true;
}

// Text that is no number converts to 0 and does not fail the row; false comes from an exception
// inside the loop.
bool SFR2SegmentModel::applyToSegments()
{
    m_segments.clear();
    try {
        for (int row = 0; row < rowCount(); ++row) {
            ZModflowSFR2Segment s;
            for (int column = 0; column < EightPoint; ++column) {
                const SegmentField* field = columnField(column);
                field->set(s, field->isWhole() ? double(getValue(index(row, column)).toInt()) : number(row, column));
            }
            s.eightpoint = crossSection(row);
            m_segments.append(s);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void SFR2SegmentModel::appendSegment()
{
    // The row count is read before the cells grow, because it is the number of the new row.
    // m_segments does not get the segment until applyToSegments().
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendRow(ZModflowSFR2Segment());
    endInsertRows();
    setModified(true);
}

void SFR2SegmentModel::setIsfropt(int isfropt)
{
    m_isfropt = isfropt;
    // ISFROPT changes nothing but the shading, so only the background is announced. An empty table
    // has no last row to name, hence the test.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::BackgroundRole});
}

int SFR2SegmentModel::segmentNumber(int row) const
{
    return getValue(index(row, NSEG)).toInt();
}

SFR2SegmentModel::CrossSection SFR2SegmentModel::crossSection(int row) const
{
    return fromBase64Value(getValue(index(row, EightPoint)).toString(), ZModflowSFR2Segment().eightpoint);
}

void SFR2SegmentModel::setCrossSection(int row, const CrossSection& points)
{
    const int position = cellPosition(row, EightPoint);
    // A row outside the table changes no cell and sends no signal.
    if (row < 0 || position >= m_Cells.size())
        return;
    m_Cells[position] = toBase64Value(points);
    emit dataChanged(index(row, EightPoint), index(row, EightPoint));
}
