/*
 * Shows a list of wells as table rows and opens the dialogs that edit their details. Each row
 * carries its well's GUID, which ties it to its record in m_wells whatever rows have been removed.
 * In-place edits change only the cells, while the dialogs change the record, after which the
 * summary cell is worked out anew. CommitRows brings the two together, so getData gives the edited
 * list only after it has run.
 */
#include "gui/packages/mnw2/MNW2WellsModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/model/ModelGrid.h"
#include "gui/packages/mnw2/MNW2NodesDialog.h"
#include "gui/packages/mnw2/MNW2PumpcapDialog.h"
#include "gui/packages/mnw2/MNW2PumpingDialog.h"
#include "gui/packages/mnw2/MNW2PumplocDialog.h"
#include "gui/packages/mnw2/MNW2Words.h"

#include <QHash>
#include <QSet>

namespace {

// Type codes for m_ColumnTypes: check boxes for the two flags, text editing for the name,
// double-click for the columns that EditWell opens, and grey for the GUID.
constexpr int kWellCheckColumn = 0;
constexpr int kWellEditColumn = 2;
constexpr int kWellGreyColumn = 5;
constexpr int kWellDoubleClickColumn = 10;
constexpr int kWellSort = 9;

struct WellColumnHelp
{
    const char* toolTip;
    const char* whatsThis;
};

// Indexed by column number, so the entries must follow the Column enum from Active to Pumpcap. The
// GUID column has no entry.
const WellColumnHelp kWellColumnHelp[] = {
    {QT_TRANSLATE_NOOP("MNW2WellsModel",
         "Check the box include the well in the simulation.\nUncheck to exculde the well from the simulation."),
        QT_TRANSLATE_NOOP("MNW2WellsModel",
            "Check the box include the well in the simulation. Uncheck to exculde the well from the simulation.")},
    {QT_TRANSLATE_NOOP("MNW2WellsModel", "Unique Identifier of the well."),
        QT_TRANSLATE_NOOP("MNW2WellsModel", "Unique Identifier of the well.")},
    {QT_TRANSLATE_NOOP("MNW2WellsModel",
         "Check the box to instruct MNW2 package to correct the calculated \nhead in the well for the effect of "
         "partial penetration of the \nwell screen in the cell."),
        QT_TRANSLATE_NOOP("MNW2WellsModel",
            "Check the box to instruct MNW2 package to correct the calculated head in the well for the effect of "
            "partial penetration of the well screen in the cell.")},
    {QT_TRANSLATE_NOOP("MNW2WellsModel", "This is the applicable pumping rate of the \ncurrent period %1"),
        QT_TRANSLATE_NOOP("MNW2WellsModel", "This is the applicable pumping rate of the current period %1")},
    {QT_TRANSLATE_NOOP("MNW2WellsModel", "Double click a cell to edit nodes of the well."),
        QT_TRANSLATE_NOOP("MNW2WellsModel", "Double click a cell to edit nodes of the well.")},
    {QT_TRANSLATE_NOOP("MNW2WellsModel", "Double click a cell to edit location of \nthe pump along the borehole."),
        QT_TRANSLATE_NOOP("MNW2WellsModel", "Double click a cell to edit location of the pump along the borehole.")},
    {QT_TRANSLATE_NOOP("MNW2WellsModel",
         "Double click a cell to edit Pump Curve that is used to adjust the \npumping well discharge for changes in "
         "the lift."),
        QT_TRANSLATE_NOOP("MNW2WellsModel",
            "Double click a cell to edit Pump Curve that is used to adjust the pumping well discharge for changes "
            "in the lift.")},
};

}  // namespace

MNW2WellsModel::MNW2WellsModel(QWidget* dialog, const ModelGrid* grid, const ZModflowPackage* package,
                               const QList<MNW2Well>& wells, const QString& settingsFile)
    : MNW2TableModel(nullptr),
      m_grid(grid),
      m_package(package),
      m_wells(wells),
      m_dialog(dialog),
      m_settingsFile(settingsFile)
{
    // Needs m_wells and m_grid, so it runs after the initializers. The model gets no Qt parent;
    // `dialog` only serves as parent of the well dialogs.
    SetupModelData();
}

double MNW2WellsModel::currentRate(const MNW2Well& well) const
{
    // The flag is only there for the call: the rate of the returned record is used whatever it
    // says. Periods count from 0, and without a grid the first one is taken.
    bool found = false;
    return well.GetPumping(m_grid ? m_grid->currentStressPeriod : 0, found).QDes;
}

QVariantList MNW2WellsModel::rowValues(const MNW2Well& well) const
{
    // The values must stand in the order of the Column enum, since cells are later read by those
    // numbers.
    return {well.Active, well.WellID, well.PPFLAG, currentRate(well), MNW2Words::nodesText(well),
        MNW2Words::pumplocText(well), MNW2Words::pumpcapText(well), well.GUID};
}

bool MNW2WellsModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Active"), tr("WellID"), tr("PPFLAG"), tr("Pumping"), tr("Nodes"), tr("Pumploc"),
        tr("Pumpcap"), tr("GUID")};
    m_ColumnTypes = {kWellCheckColumn, kWellEditColumn, kWellCheckColumn, kWellDoubleClickColumn,
        kWellDoubleClickColumn, kWellDoubleClickColumn, kWellDoubleClickColumn, kWellGreyColumn};
    m_ColumnWidths = {80, 150, 80, 80, 200, 80, 80, 80};
    m_SortTypes = QVector<int>(m_HeaderLabels.size(), kWellSort).toList();
    beginResetModel();
    m_Cells.clear();
    // Each row is a status entry followed by its eight values, nine entries in all, so row 2
    // starts at entry 18. The status is 0 here and RowNew for rows added later.
    for (const MNW2Well& well : m_wells)
        m_Cells << 0 << rowValues(well);
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(waiting);
    return true;
}

QVariant MNW2WellsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool help = role == Qt::ToolTipRole || role == Qt::WhatsThisRole;
    // The upper limit keeps the GUID column out of the help array; it and the other roles get the
    // base class's answer.
    if (orientation != Qt::Horizontal || !help || section < 0 || section > PumpcapColumn)
        return XBaseTableModel::headerData(section, orientation, role);
    const WellColumnHelp& texts = kWellColumnHelp[section];
    const QString text = tr(role == Qt::ToolTipRole ? texts.toolTip : texts.whatsThis);
    // The stored period counts from 0, so 2 is shown as period 3.
    return section == PumpingColumn ? text.arg((m_grid ? m_grid->currentStressPeriod : 0) + 1) : text;
}

bool MNW2WellsModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    if (index.column() != WellIDColumn)
        return true;
    const QString name = value.toString();
    if (name.trimmed().isEmpty()) {
        showMessageBox(tr("WellID may not be blank."));
        return false;
    }
    // The engine file tells wells apart by their upper-cased first 20 characters.
    const QString written = MNW2Well::WrittenWellID(name);
    for (int row = 0; row < rowCount(); ++row) {
        // The edited row is skipped, so a well may keep its own name or change only its letter
        // case. Another row's "WELL_1" does block "well_1".
        if (row != index.row() && MNW2Well::WrittenWellID(cell(row, WellIDColumn).toString()) == written) {
            showMessageBox(tr("The WellID \"%1\" is used.\nUnique WellID is required.").arg(name));
            return false;
        }
    }
    return true;
}

void MNW2WellsModel::AppendRow()
{
    MNW2Well well;
    QSet<QString> used;
    for (int row = 0; row < rowCount(); ++row)
        used.insert(MNW2Well::WrittenWellID(cell(row, WellIDColumn).toString()));
    // The default name of a new well is kept if it is free. Otherwise the lowest free number is
    // taken: with the default, Well_1 and Well_3 in use, the result is Well_2.
    for (int counter = 1; used.contains(MNW2Well::WrittenWellID(well.WellID)); ++counter)
        well.WellID = tr("Well_%1").arg(counter);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_Cells << int(RowNew) << rowValues(well);
    endInsertRows();
    // The record joins the list at once, so that EditWell and CommitRows can find it by the GUID
    // in the new row.
    m_wells.append(well);
}

bool MNW2WellsModel::CommitRows()
{
    // The hash holds copies, so the list can be cleared and refilled in row order. Wells whose
    // rows were removed are not put back: A, B and C without B's row become A and C.
    QHash<QString, MNW2Well> byKey;
    for (const MNW2Well& well : m_wells)
        byKey.insert(well.GUID, well);
    m_wells.clear();
    for (int row = 0; row < rowCount(); ++row) {
        auto found = byKey.constFind(cell(row, GUIDColumn).toString());
        if (found == byKey.constEnd())
            continue;
        MNW2Well well = *found;
        // Only these three columns are edited in place; the other values in the record are already
        // current through EditWell.
        well.WellID = cell(row, WellIDColumn).toString();
        well.PPFLAG = cell(row, PPFLAGColumn).toInt();
        well.Active = cell(row, ActiveColumn).toInt();
        m_wells.append(well);
    }
    return true;
}

// A row number is no index into m_wells, because removed wells stay there until CommitRows: once
// row 0 is deleted, the new row 0 belongs to well 1.
int MNW2WellsModel::wellOfRow(int row) const
{
    const QString key = cell(row, GUIDColumn).toString();
    for (int i = 0; i < m_wells.size(); ++i)
        if (m_wells[i].GUID == key)
            return i;
    return -1;
}

void MNW2WellsModel::EditWell(int row, int column)
{
    // The row is one of this model, not of a sorted view; one out of range or without a record
    // opens nothing.
    const int at = row >= 0 && row < rowCount() ? wellOfRow(row) : -1;
    if (at < 0)
        return;
    MNW2Well& well = m_wells[at];
    // Pending cell edits go into the record first, so the dialog starts from the name and flags on
    // screen. They stay there even if the dialog is cancelled.
    well.WellID = cell(row, WellIDColumn).toString();
    well.PPFLAG = cell(row, PPFLAGColumn).toInt();
    well.Active = cell(row, ActiveColumn).toInt();
    // The column test comes first in each condition, so at most one dialog opens, and the cell is
    // rewritten only after that dialog was accepted.
    if (column == PumpingColumn && editIn<MNW2PumpingDialog>(well, m_grid, m_package))
        setCell(row, PumpingColumn, currentRate(well));
    else if (column == NodesColumn && editIn<MNW2NodesDialog>(well, m_grid))
        setCell(row, NodesColumn, MNW2Words::nodesText(well));
    else if (column == PumplocColumn && editIn<MNW2PumplocDialog>(well, m_grid))
        setCell(row, PumplocColumn, MNW2Words::pumplocText(well));
    else if (column == PumpcapColumn && editIn<MNW2PumpcapDialog>(well, m_grid))
        setCell(row, PumpcapColumn, MNW2Words::pumpcapText(well));
}
