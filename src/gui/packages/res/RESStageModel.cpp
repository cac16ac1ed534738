/*
 * Backs the stage table with a flat cell list that is filled from a reservoir's entries and read
 * back into entries on request. Between those two steps edits live only in the cells, so getData()
 * returns the last entry list until UpdateSourceData() rebuilds it. That rebuild reads whatever
 * the cells hold, loaded doubles and typed text alike.
 */
#include "gui/packages/res/RESStageModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

const int kStageTextColumn = 2;
const int kStageDoubleSort = 1;
const double kLargestStage = std::numeric_limits<double>::max();

// Loaded cells hold doubles and are returned unchanged, while other values are parsed as text in
// the C locale, so "2.5" means the same on every machine. Text that cannot be parsed yields 0,
// which is why callers filter blanks first.
double stageNumberOf(const QVariant& value)
{
    if (value.type() == QVariant::Double)
        return value.toDouble();
    return QLocale::c().toDouble(value.toString().simplified());
}

}  // namespace

RESStageModel::RESStageModel(const QString& reservoirId, const Entries& entries)
    : RESTableModel(nullptr), m_reservoirId(reservoirId), m_entries(entries)
{
    SetupModelData();
}

bool RESStageModel::SetupModelData()
{
    bool cursorSet = setWaitCursor();
    m_HeaderLabels = QStringList{QStringLiteral("Time"), QStringLiteral("Stage")};
    InitColumnTypes();
    SetColumnTypes();
    m_ColumnWidths = {120, 120};
    m_SortTypes = {kStageDoubleSort, kStageDoubleSort};
    SetStageData(m_reservoirId, m_entries);
    restoreWaitCursor(cursorSet);
    return true;
}

void RESStageModel::SetColumnTypes()
{
    m_ColumnTypes[TimeColumn] = kStageTextColumn;
    m_ColumnTypes[StageColumn] = kStageTextColumn;
}

// Each row takes three slots, a status followed by time and stage, so the entry (10, 2.5) is
// stored as 0, 10, 2.5. The reset brackets the refill because the row count may change, and views
// must drop their old indexes.
void RESStageModel::SetStageData(const QString& reservoirId, const Entries& entries)
{
    m_reservoirId = reservoirId;
    beginResetModel();
    m_Cells.clear();
    for (const auto& entry : entries)
        m_Cells << 0 << entry.first << entry.second;
    endResetModel();
    m_bReady = true;
}

// A time that is no number is refused like a negative one: taken as 0, it would move a stage to
// the start of the run.
bool RESStageModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    const QString text = value.toString();
    if (index.column() == TimeColumn) {
        // Blank text passes so that a time can be cleared; such a row is then skipped when the
        // entries are rebuilt.
        if (text.simplified().isEmpty() || isValidDouble(text, 0.0, kLargestStage))
            return true;
        showMessageBox(tr("Time must be >= 0.\n"));
        return false;
    }
    if (index.column() == StageColumn) {
        if (text.isEmpty() || isValidDouble(text, -kLargestStage, kLargestStage))
            return true;
        showMessageBox(tr("Stage must be a numerical value.\n"));
        return false;
    }
    return true;
}

bool RESStageModel::UpdateSourceData()
{
    m_entries.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant time = getValue(index(row, TimeColumn));
        const QVariant stage = getValue(index(row, StageColumn));
        if (!isBlankText(time) && !isBlankText(stage))
            m_entries.append({stageNumberOf(time), stageNumberOf(stage)});
    }
    // Only the entries are sorted, not the table rows. Rows (10, 5), (0, 3) and (20, blank) give
    // (0, 3), (10, 5), and rows with equal times keep their table order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}
