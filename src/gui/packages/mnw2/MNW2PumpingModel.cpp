/*
 * Presents pumping records as table rows and turns them back into records. rowValues spreads a
 * record over the cells, and the concentration cell holds the whole record, so data without a
 * column of its own survives the editing. EditConcentration changes that hidden record, while the
 * other edits change the plain cells. CommitRows joins the two and must run before the records are
 * read. Periods are 0-based in the records and 1-based in the cells.
 */
#include "gui/packages/mnw2/MNW2PumpingModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "core/model/ModelGrid.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

#include <utility>

namespace {

// Column types and sort types handed to the base table. ApplyColumnStates switches the limit
// columns between the value type and the closed type.
constexpr int kPumpingValueColumn = 2;
constexpr int kPumpingClosedColumn = 5;
constexpr int kPumpingConcColumn = 10;
constexpr int kPumpingIntegerSort = 0;
constexpr int kPumpingRealSort = 1;

struct PumpingColumnHelp
{
    const char* toolTip;
    const char* whatsThis;
};

// headerData indexes this array by column, so the entries must keep the column order of rowValues.
// QT_TRANSLATE_NOOP only marks the texts; the translation happens in tr when a header is asked
// for.
const PumpingColumnHelp kPumpingColumnHelp[] = {
    {QT_TRANSLATE_NOOP("MNW2PumpingModel", "Stress period number."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel", "Stress period number.")},
    {QT_TRANSLATE_NOOP("MNW2PumpingModel", "Desired pumping rate for the stress period."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel", "Desired pumping rate for the stress period.")},
    {QT_TRANSLATE_NOOP("MNW2PumpingModel", "Double-click to edit the injection concentration \nfor the stress period."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel", "Double-click to edit the injection concentration for the stress period.")},
    {QT_TRANSLATE_NOOP("MNW2PumpingModel",
         "CapMult is used only if Pumcap is On.\nIf CapMult <= 0, the Pump Curve is ignored for this stress "
         "period.\nIf CapMult > 0, the discharge value indicated by the Pump Curve\nis adjusted by multiplying by "
         "CapMult."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel",
            "CapMult is used only if Pumcap is On.\nIf CapMult <= 0, the Pump Curve is ignored for this stress "
            "period.\n\nIf CapMult > 0, the discharge value indicated by the Pump Curve is adjusted by multiplying "
            "by CapMult.")},
    {QT_TRANSLATE_NOOP("MNW2PumpingModel",
         "Hlim is the limiting head in the well, which is a minimum for discharging \nwells and a maximum for "
         "injection wells."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel",
            "Hlim is the limiting head in the well, which is a minimum for discharging wells and a maximum for "
            "injection wells.")},
    {QT_TRANSLATE_NOOP("MNW2PumpingModel",
         "QCut is a flag that indicates how pumping limits \nQfrcmn and Qfrcmx will be specified."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel",
            "QCut is a flag that indicates how pumping limits Qfrcmn and Qfrcmx will be specified.")},
    {QT_TRANSLATE_NOOP("MNW2PumpingModel",
         "Qfrcmn is used only if Qcut is Rate or Fraction.\nQfrcmn is the minimum pumping rate or fraction of QDes "
         "that a well \nmust exceed to remain active during a stress period."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel",
            "Qfrcmn is used only if Qcut is Rate or Fraction.\nQfrcmn is the minimum pumping rate or fraction of "
            "QDes that a well must exceed to remain active during a stress period.")},
    {QT_TRANSLATE_NOOP("MNW2PumpingModel",
         "Qfrcmx is used only if Qcut is Rate or Fraction.\nQfrcmx is the minimum pumping rate or fraction of QDes "
         "that \nmust be exceeded o reactivate a well that had been shut off \nbased on Qfrcmn during a stress "
         "period."),
        QT_TRANSLATE_NOOP("MNW2PumpingModel",
            "Qfrcmx is used only if Qcut is Rate or Fraction.\nQfrcmx is the minimum pumping rate or fraction of "
            "QDes that must be exceeded o reactivate a well that had been shut off based on Qfrcmn during a stress "
            "period.")},
};

}  // namespace

MNW2PumpingModel::MNW2PumpingModel(QWidget* dialog, const ModelGrid* grid, const ZModflowPackage* package, bool pumpcap,
                                   const QList<MNW2Pumping>& records, QString settingsFile)
    : MNW2TableModel(nullptr), m_dialog(dialog), m_settingsFile(std::move(settingsFile)), m_grid(grid),
      m_package(package), m_pumpcap(pumpcap), m_records(records)
{
    SetupModelData();
}

QVariantList MNW2PumpingModel::rowValues(const MNW2Pumping& record) const
{
    // Period 0 is shown as 1; CommitRows subtracts the 1 again.
    return {record.Period + 1, record.QDes, QVariant::fromValue(record), record.CapMult, record.Hlim, record.QCut,
        record.Qfrcmn, record.Qfrcmx};
}

// Returns the record kept in the concentration cell. Its Conc is current, but its other fields
// date from when the row was built, so their present values must be read from their own cells.
MNW2Pumping MNW2PumpingModel::record(int row) const
{
    return getValue(index(row, ConcColumn)).value<MNW2Pumping>();
}

bool MNW2PumpingModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Period"), tr("Qdes [L^3/T]"), tr("Conc [M/L^3]"), tr("CapMult [-]"),
        tr("Hlim [L]"), tr("Qcut [-]"), tr("Qfrcmn"), tr("Qfrcmx")};
    m_ColumnTypes = QVector<int>(ColumnCount, kPumpingValueColumn).toList();
    m_ColumnTypes[ConcColumn] = kPumpingConcColumn;
    // Without the pump capacity switch CapMult is closed. ApplyColumnStates leaves this column
    // alone, so the state lasts as long as the model.
    if (!m_pumpcap)
        m_ColumnTypes[CapMultColumn] = kPumpingClosedColumn;
    m_ColumnWidths = QVector<int>(ColumnCount, 80).toList();
    m_SortTypes = QVector<int>(ColumnCount, kPumpingRealSort).toList();
    m_SortTypes[PeriodColumn] = m_SortTypes[QCutColumn] = kPumpingIntegerSort;
    beginResetModel();
    m_Cells.clear();
    for (const MNW2Pumping& record : m_records)
        m_Cells << 0 << rowValues(record);
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(waiting);
    return true;
}

QVariant MNW2PumpingModel::data(const QModelIndex& index, int role) const
{
    // The cell holds a whole record, which has no text of its own, so a fixed placeholder is
    // displayed.
    if (index.isValid() && index.column() == ConcColumn && role == Qt::DisplayRole)
        return QStringLiteral("[...]");
    const bool limit = index.column() == QfrcmnColumn || index.column() == QfrcmxColumn;
    // A row whose QCut is 0 has no pumping limits, so its two limit cells are grey. With 1 or -1
    // the base class decides. Only the colour depends on the row; the column type is the same for
    // the whole column.
    if (index.isValid() && limit && role == Qt::BackgroundRole && getValue(this->index(index.row(), QCutColumn)).toInt() == 0)
        return QBrush(QColor(200, 200, 200));
    return MNW2TableModel::data(index, role);
}

QVariant MNW2PumpingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool help = role == Qt::ToolTipRole || role == Qt::WhatsThisRole;
    // Everything but the two help roles goes to the base class, and the section check keeps the
    // array access below in range.
    if (orientation != Qt::Horizontal || !help || section < 0 || section >= ColumnCount)
        return MNW2TableModel::headerData(section, orientation, role);
    const PumpingColumnHelp& texts = kPumpingColumnHelp[section];
    return tr(role == Qt::ToolTipRole ? texts.toolTip : texts.whatsThis);
}

// Only the column types change. The cell values stay, so switching the limits off and on again
// brings back the same numbers, and CommitRows stores them either way.
void MNW2PumpingModel::ApplyColumnStates(bool qlimit)
{
    for (int column : {HlimColumn, QCutColumn, QfrcmnColumn, QfrcmxColumn})
        m_ColumnTypes[column] = qlimit ? kPumpingValueColumn : kPumpingClosedColumn;
    // An empty table has no last cell to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

bool MNW2PumpingModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    if (index.column() == PeriodColumn) {
        const int period = value.toInt();
        for (int row = 0; row < rowCount(); ++row) {
            // The edited row is skipped, so entering its own period again is accepted. With
            // periods 1, 2 and 3, changing the third to 2 is refused.
            if (row != index.row() && getValue(this->index(row, PeriodColumn)).toInt() == period) {
                showMessageBox(tr("Period %1 is used. Unique period is required.").arg(period));
                return false;
            }
        }
        return true;
    }
    if (index.column() == QCutColumn)
        return true;
    // A blank passes here and becomes 0 in CommitRows.
    return acceptsNumberOrBlank(value);
}

// Finds the first gap between the used periods, or else the number after the last: 1, 2, 5 gives
// 3, and 1, 2, 3 gives 4. A gap before the smallest is not filled, so 3, 4 gives 5. The list is
// taken by value, so sorting does not disturb the caller's.
int MNW2PumpingModel::nextPeriod(QList<int> periods)
{
    if (periods.isEmpty())
        return 1;
    std::sort(periods.begin(), periods.end());
    for (int i = 1; i < periods.size(); ++i)
        if (periods[i] - periods[i - 1] > 1)
            return periods[i - 1] + 1;
    return periods.last() + 1;
}

void MNW2PumpingModel::AppendRow()
{
    const int rows = rowCount();
    // Periods are unique, so there can be no more rows than stress periods. Without a grid the
    // number is not limited.
    if (m_grid && rows >= m_grid->GetNumberOfStressPeriods()) {
        showMessageBox(tr("The number of rows may not exceed \nthe number of periods."));
        return;
    }
    QList<int> periods;
    for (int row = 0; row < rows; ++row)
        periods << getValue(index(row, PeriodColumn)).toInt();
    QVariantList values = rowValues(MNW2Pumping());
    values[PeriodColumn] = nextPeriod(periods);
    if (rows > 0) {
        // The new row repeats the last one apart from the period, which must be unique, and the
        // concentration cell. That cell keeps a default record, so concentrations are not
        // inherited.
        for (int column = QDesColumn; column < ColumnCount; ++column)
            if (column != ConcColumn)
                values[column] = getValue(index(rows - 1, column));
    }
    beginInsertRows(QModelIndex(), rows, rows);
    m_Cells << int(RowNew) << values;
    endInsertRows();
}

void MNW2PumpingModel::EditConcentration(int row, int column)
{
    if (column != ConcColumn || row < 0 || row >= rowCount())
        return;
    // The dialog starts from a copy, so cancelling leaves the cell as it was.
    MNW2Pumping edited = record(row);
    ConcentrationDialog dialog(m_dialog, m_package, edited.Conc, tr("Concentration"), m_settingsFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    edited.Conc = dialog.getConcentrations();
    // The whole record goes back into the cell, since record() and CommitRows expect one there.
    m_Cells[cellPosition(row, ConcColumn)] = QVariant::fromValue(edited);
}

bool MNW2PumpingModel::CommitRows()
{
    m_records.clear();
    for (int row = 0; row < rowCount(); ++row) {
        // Starting from the hidden record keeps its Conc; the fields that have columns are then
        // overwritten from the cells. A new column needs its line here as well as in rowValues, or
        // its edits are lost.
        MNW2Pumping committed = record(row);
        committed.Period = getValue(index(row, PeriodColumn)).toInt() - 1;
        committed.QDes = cellNumber(row, QDesColumn);
        committed.CapMult = cellNumber(row, CapMultColumn);
        committed.Hlim = cellNumber(row, HlimColumn);
        committed.QCut = getValue(index(row, QCutColumn)).toInt();
        committed.Qfrcmn = cellNumber(row, QfrcmnColumn);
        committed.Qfrcmx = cellNumber(row, QfrcmxColumn);
        m_records.append(committed);
    }
    return true;
}
