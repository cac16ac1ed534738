/*
 * Edits the widths and split factors of a model's grid within a session that can be saved or
 * discarded. New widths go straight into the model's discretization, while split factors only
 * collect in three lists until the session ends. StartEdit must come first, because it resets the
 * splits and stores the widths as a backup. FinishEdit then either reads that backup back or
 * passes the splits to RefineModelGrid, and m_bChanged tells it whether there is anything to do.
 */
#include "core/model/ZModflowGridData.h"

#include "core/app/XEnum.h"
#include "core/formats/GridCellLimit.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"

namespace {

const QString kWidthTable = QStringLiteral("ModelData");
const QString kColumnBackup = QStringLiteral("ColumnWidth_backup");
const QString kRowBackup = QStringLiteral("RowWidth_backup");

// Six significant digits lose precision, so 33.333333333 becomes "33.3333". The text is for
// display and comparison and must not be parsed back over an untouched width.
QString widthText(double width)
{
    return QString::number(width, 'g', 6);
}

// The backup keeps the widths only when it still holds one per column (row); otherwise the
// current widths stay, so the grid never loses its spacing.
void restoreWidths(const QString& modelId, const QString& row, QList<double>& widths)
{
    QList<double> backup;
    if (ModelDataStore::readDoubleListGlobal(modelId, kWidthTable, row, backup) && backup.size() == widths.size())
        widths = backup;
}

// True only when an entry was really replaced. An index outside the list is ignored, so callers
// need not check the current column, row or layer first.
bool setIfDifferent(QList<qint32>& list, int index, int value)
{
    if (index < 0 || index >= list.size() || list[index] == value)
        return false;
    list[index] = value;
    return true;
}

// The exact comparison of doubles is enough here, because a width the user left alone comes back
// as the very same stored value.
bool setIfDifferent(QList<double>& list, int index, double value)
{
    if (index < 0 || index >= list.size() || list[index] == value)
        return false;
    list[index] = value;
    return true;
}

// The count of columns, rows or layers once each is split by its factor, one of them by `split`.
qint64 refinedCount(const QList<int>& splits, int count, int index, int split)
{
    qint64 refined = 0;
    // With 3 columns, splits {1, 4, 1}, index 0 and split 2 the sum is 2 + 4 + 1 = 7. Entries
    // missing from a short list count as 1.
    for (int i = 0; i < count; ++i)
        refined += i == index ? split : splits.value(i, 1);
    return refined;
}

}  // namespace

bool ZModflowGridData::StartEdit()
{
    m_bChanged = false;
    ResetSplitFactors();
    // The backup has to be written before the first edit, since applyCellSize and
    // applyCarriedValues overwrite DELR and DELC in place. A model without a discretization has no
    // widths to keep, and the session still starts.
    if (ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr) {
        ModelDataStore::writeDoubleListGlobal(m_model->m_id, kWidthTable, kColumnBackup, dis->DELR);
        ModelDataStore::writeDoubleListGlobal(m_model->m_id, kWidthTable, kRowBackup, dis->DELC);
    }
    return ZObjectData::StartEdit();
}

// An empty string means that there is nothing to save and so nothing to ask.
QString ZModflowGridData::finishEditQuestion() const
{
    if (!m_bChanged || !m_model || !m_model->grid().discretization)
        return QString();
    return QStringLiteral("Save the changes to the grid of the model '%1'?").arg(m_model->m_qsDisplayName);
}

bool ZModflowGridData::FinishEdit(EditEnd end)
{
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    if (m_bChanged && dis) {
        // Only the widths need undoing, because the split factors never reached the
        // discretization. What depends on the widths is updated after both lists are back.
        if (end == EditEnd::Discard) {
            restoreWidths(m_model->m_id, kColumnBackup, dis->DELR);
            restoreWidths(m_model->m_id, kRowBackup, dis->DELC);
            dis->UpdateEdgeCoordinates();
            dis->UpdateGridPoints();
            m_model->UpdateObservationPointCells();
            m_model->LoadCurrentLayerICBOUND();
            m_model->LoadCurrentLayerIBOUND();
        } else {
            // Copies are passed because RefineModelGrid takes references and has the model's grid
            // data reset its refinement counts before it returns, which may well be this object.
            QList<int> columns(columnRefinements), rows(rowRefinements), layers(layerRefinements);
            m_model->RefineModelGrid(columns, rows, layers);
            // Read again after the refinement, so that the widths stored below are those of the
            // refined grid. If all splits are 1, RefineModelGrid returns at once and the stored
            // widths are simply the edited ones.
            dis = m_model->grid().discretization;
            ModelDataStore::writeDoubleListGlobal(m_model->m_id, kWidthTable, QStringLiteral("ColumnWidth"),
                                                   dis->DELR);
            ModelDataStore::writeDoubleListGlobal(m_model->m_id, kWidthTable, QStringLiteral("RowWidth"), dis->DELC);
            m_model->MarkPackagesModified(XEnum::MDT_Grid);
        }
        // The backups may go only now, after the discard branch has had its chance to read them.
        for (const QString& row : {kColumnBackup, kRowBackup})
            ModelDataStore::deleteModelData(m_model->m_id, kWidthTable, row, -1, -1, -1);
    }
    ResetSplitFactors();
    // Cleared only if this object is the registered one, so that an edit of other data stays
    // registered.
    if (m_model && m_model->packageSet().editingData == this)
        m_model->packageSet().editingData = nullptr;
    // The owner reads the flag after the finish to tell whether the grid changed.
    const bool changed = m_bChanged;
    ZObjectData::FinishEdit(end);
    m_bChanged = changed;
    return true;
}

// Texts and splits of the current cell as an editor shows them. Without a grid the entry keeps its
// defaults; an index outside a list gives width "0" and split 1. applyCellSize compares against
// this result, so both must format widths the same way.
ZModflowGridData::CellSizeEntry ZModflowGridData::currentCellSize() const
{
    CellSizeEntry entry;
    const ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    if (!dis)
        return entry;
    const int c = m_model->grid().currentColumn, r = m_model->grid().currentRow, l = m_model->grid().currentLayer;
    entry.columnWidth = widthText(dis->DELR.value(c));
    entry.rowWidth = widthText(dis->DELC.value(r));
    entry.columnSplit = columnRefinements.value(c, 1);
    entry.rowSplit = rowRefinements.value(r, 1);
    entry.layerSplit = layerRefinements.value(l, 1);
    return entry;
}

// Accepts finite numbers above zero and leaves `width` untouched on failure, which lets a caller
// preset a fallback. Writing the test as !(value > 0.0) also rejects NaN, for which every
// comparison is false.
bool ZModflowGridData::parseWidth(const QString& text, double& width)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value > 0.0) || !qIsFinite(value))
        return false;
    width = value;
    return true;
}

bool ZModflowGridData::applyCellSize(const CellSizeEntry& entry, bool carryWidths, bool carrySplits)
{
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    if (!dis)
        return false;
    const int c = m_model->grid().currentColumn, r = m_model->grid().currentRow, l = m_model->grid().currentLayer;
    const CellSizeEntry shown = currentCellSize();
    // A field left as shown keeps the stored width, even one that six digits cannot show.
    auto typedWidth = [](const QString& text, const QString& shownText, double stored) {
        // For a stored 33.333333333 the shown text is "33.3333"; if that text comes back
        // unchanged, the full value is kept and no change is recorded. Text that parseWidth
        // rejects falls back to the stored width too.
        double width = stored;
        if (text != shownText && parseWidth(text, width))
            return width;
        return stored;
    };
    const double columnWidth = typedWidth(entry.columnWidth, shown.columnWidth, dis->DELR.value(c));
    const double rowWidth = typedWidth(entry.rowWidth, shown.rowWidth, dis->DELC.value(r));

    // Checked before the first write, so a refused split leaves the whole entry unapplied,
    // including a valid new width.
    if (!splitRefusal(entry).isEmpty())
        return false;
    bool changed = setIfDifferent(dis->DELR, c, columnWidth);
    // The call stands to the left of || so that it runs even when an earlier field has already
    // changed; the other way round, short-circuiting would skip it.
    changed = setIfDifferent(dis->DELC, r, rowWidth) || changed;
    changed = setIfDifferent(columnRefinements, c, entry.columnSplit) || changed;
    changed = setIfDifferent(rowRefinements, r, entry.rowSplit) || changed;
    changed = setIfDifferent(layerRefinements, l, entry.layerSplit) || changed;
    if (!changed)
        return false;

    if (m_model)
        m_model->sessionLink().markProjectChanged();
    m_bChanged = true;
    dis->UpdateModelCorners();
    dis->UpdateEdgeCoordinates();
    dis->UpdateGridPoints();
    // The current widths and refinements of the discretization are what applyCarriedValues later
    // writes into another cell, so they are refreshed only after the new values are in place.
    if (carryWidths)
        dis->UpdateCurrentWidths();
    if (carrySplits)
        dis->UpdateCurrentRefinements();
    m_model->LoadCurrentLayerICBOUND();
    m_model->LoadCurrentLayerIBOUND();
    return true;
}

// An empty result means the split is allowed, or that there is no grid to check. The entry's
// factors replace the listed ones only for the current layer, row and column, so splits collected
// earlier in the session count towards the limit as well.
QString ZModflowGridData::splitRefusal(const CellSizeEntry& entry) const
{
    const ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    if (!dis)
        return QString();
    return GridCellLimit::refusal(refinedCount(layerRefinements, dis->NLAY, m_model->grid().currentLayer, entry.layerSplit),
                                  refinedCount(rowRefinements, dis->NROW, m_model->grid().currentRow, entry.rowSplit),
                                  refinedCount(columnRefinements, dis->NCOL, m_model->grid().currentColumn, entry.columnSplit),
                                  GridCellLimit::physicalMemory());
}

bool ZModflowGridData::applyCarriedValues(bool carryWidths, bool carrySplits)
{
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    if (!dis)
        return false;
    const int c = m_model->grid().currentColumn, r = m_model->grid().currentRow;
    bool widthsChanged = false;
    if (carryWidths) {
        // A carried width of 0 means the tool has not taken one yet.
        if (dis->currentColumnWidth > 0.0)
            widthsChanged = setIfDifferent(dis->DELR, c, dis->currentColumnWidth);
        if (dis->currentRowWidth > 0.0)
            widthsChanged = setIfDifferent(dis->DELC, r, dis->currentRowWidth) || widthsChanged;
        // Only widths change the geometry at this point; splits have no effect on it until
        // FinishEdit refines the grid.
        if (widthsChanged) {
            dis->UpdateModelCorners();
            dis->UpdateEdgeCoordinates();
            dis->UpdateGridPoints();
        }
    }
    bool splitsChanged = false;
    // Starting from the current cell keeps its layer split in the check, as only column and row
    // splits are carried.
    CellSizeEntry carried = currentCellSize();
    carried.columnSplit = dis->currentColumnRefinement;
    carried.rowSplit = dis->currentRowRefinement;
    // A refusal drops both carried splits, but widths applied above remain and still count as a
    // change.
    if (carrySplits && splitRefusal(carried).isEmpty()) {
        splitsChanged = setIfDifferent(columnRefinements, c, dis->currentColumnRefinement);
        splitsChanged = setIfDifferent(rowRefinements, r, dis->currentRowRefinement) || splitsChanged;
    }
    if (!widthsChanged && !splitsChanged)
        return false;
    m_bChanged = true;
    if (m_model)
        m_model->sessionLink().markProjectChanged();
    return true;
}
