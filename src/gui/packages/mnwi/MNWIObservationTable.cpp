/*
 * Shows observation wells as table rows and reads them back. appendRow builds a row, whether for
 * the package's list or for addObservation, and observations turns the rows into records again, so
 * both must agree on what each cell holds: the well and CONCflag sit in cell widgets, the rest in
 * items. A row is tied to its well by GUID; the name is only shown.
 */
#include "gui/packages/mnwi/MNWIObservationTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>

namespace {

// The item is not editable as text, only ticked. Any non-zero flag shows as ticked and is read
// back as 1.
QTableWidgetItem* flagItem(int flag)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(flag != 0 ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

MNWIObservationTable::MNWIObservationTable(const QList<MNW2Well>& wells, QWidget* parent)
    : QTableWidget(0, ColumnCount, parent), m_wells(wells)
{
    setHorizontalHeaderLabels({tr("Well"), tr("Output File"), tr("QNDflag"), tr("QBHflag"), tr("CONCflag")});
    horizontalHeader()->setSectionResizeMode(FileColumn, QHeaderView::Stretch);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeaderItem(QndColumn)->setToolTip(tr("Write the flow of each node of the well"));
    horizontalHeaderItem(QbhColumn)->setToolTip(tr("Write the flows between the nodes along the borehole"));
    horizontalHeaderItem(ConcColumn)->setToolTip(tr("Write concentrations (0 none, 1 to 3 as the transport engine reads them)"));
}

void MNWIObservationTable::setObservations(const QList<MNWIObservation>& observations)
{
    // Dropping the old rows first makes this a replacement, so a second call does not double the
    // list.
    setRowCount(0);
    for (const MNWIObservation& observation : observations)
        appendRow(observation);
}

void MNWIObservationTable::appendRow(const MNWIObservation& observation)
{
    const int row = rowCount();
    insertRow(row);
    auto* well = new QComboBox(this);
    for (const MNW2Well& candidate : qAsConst(m_wells))
        well->addItem(candidate.WellID, candidate.GUID);
    // A well that is gone gets an entry of its own under the old key. Without it findData would
    // give -1, the box would show no well, and the observation would be left out when the rows are
    // read back.
    if (well->findData(observation.wellKey) < 0)
        well->addItem(tr("(well %1, not in the list)").arg(observation.wellKey), observation.wellKey);
    well->setCurrentIndex(well->findData(observation.wellKey));
    setCellWidget(row, WellColumn, well);
    setItem(row, FileColumn, new QTableWidgetItem(observation.fileName));
    setItem(row, QndColumn, flagItem(observation.QNDflag));
    setItem(row, QbhColumn, flagItem(observation.QBHflag));
    auto* concentration = new QSpinBox(this);
    // The box clips to its range: a CONCflag of 5 would show as 3 and be read back as 3.
    concentration->setRange(0, 3);
    concentration->setValue(observation.CONCflag);
    setCellWidget(row, ConcColumn, concentration);
}

QString MNWIObservationTable::wellKey(int row) const
{
    const auto* well = qobject_cast<QComboBox*>(cellWidget(row, WellColumn));
    return well ? well->currentData().toString() : QString();
}

QList<MNWIObservation> MNWIObservationTable::observations() const
{
    QList<MNWIObservation> rows;
    for (int row = 0; row < rowCount(); ++row) {
        MNWIObservation observation;
        observation.wellKey = wellKey(row);
        observation.fileName = item(row, FileColumn) ? item(row, FileColumn)->text().trimmed() : QString();
        // Blanks alone count as no file name, because the text is trimmed before this test.
        if (observation.wellKey.isEmpty() || observation.fileName.isEmpty())
            continue;
        observation.QNDflag = item(row, QndColumn)->checkState() == Qt::Checked ? 1 : 0;
        observation.QBHflag = item(row, QbhColumn)->checkState() == Qt::Checked ? 1 : 0;
        observation.CONCflag = qobject_cast<QSpinBox*>(cellWidget(row, ConcColumn))->value();
        rows << observation;
    }
    return rows;
}

void MNWIObservationTable::addObservation()
{
    // Wells are compared by GUID, so two wells of the same name count separately. With wells A, B
    // and C and rows for A and C, the new row is for B.
    QStringList observed;
    for (int row = 0; row < rowCount(); ++row)
        observed << wellKey(row);
    for (const MNW2Well& well : qAsConst(m_wells)) {
        if (observed.contains(well.GUID))
            continue;
        MNWIObservation observation;
        observation.wellKey = well.GUID;
        observation.fileName = QStringLiteral("modflow_mnwi_%1.txt").arg(MNW2Well::WrittenWellID(well.WellID));
        appendRow(observation);
        // Makes the new row current, so removeCurrentObservation would act on it.
        setCurrentCell(rowCount() - 1, FileColumn);
        return;
    }
}

void MNWIObservationTable::removeCurrentObservation()
{
    // currentRow is -1 when no cell is current; then nothing is removed.
    if (currentRow() >= 0)
        removeRow(currentRow());
}
