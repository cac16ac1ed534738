/*
 * Shows a table with one row per stress period, in which the Use flags and notes are edited and a
 * period is chosen for editing its data. The table is filled from the package's period status;
 * ticks and notes stay in the table until accept merges them back, whereas deleting, copying and
 * interpolating work on the package at once and then refill the table. Row numbers, status keys
 * and period indices are the same zero-based number throughout, and only the displayed text adds
 * one. Without a package the table stays empty and the actions do nothing.
 */
#include "core/model/PackageLayerData.h"
#include "gui/model/StressPeriodDataDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kTableStateVersion = 1;
const int kRowHeight = 22;

}  // namespace

// Shared by all instances of the dialog. They are read when the menu is built, so a runner has to
// be set before a dialog is constructed; an empty one means that its entry is not offered.
StressPeriodDataDialog::DataToolRunner StressPeriodDataDialog::copyPeriodDataRunner;
StressPeriodDataDialog::DataToolRunner StressPeriodDataDialog::interpolateDataRunner;

StressPeriodDataDialog::StressPeriodDataDialog(QWidget* parent, const QString& settingsFile, ZModflowPackage* edited)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile), m_package(edited)
{
    bool waitSet = setWaitCursor();
    m_SettingsGroup = "Dialogs/StressPeriodDataDialog";
    buildForm();
    connect(pbCancel, &QPushButton::clicked, this, &StressPeriodDataDialog::reject);
    restoreState();
    setUpColumns();
    // Needs the columns from setUpColumns, because items can only be placed in columns that exist.
    if (m_package)
        fillRows();
    buildMenu();
    connect(pbEdit, &QPushButton::clicked, this, &StressPeriodDataDialog::accept);
    restoreWaitCursor(waitSet);
}

void StressPeriodDataDialog::buildForm()
{
    setWindowTitle("Stress Period Data");
    setWindowModality(Qt::WindowModal);
    resize(397, 467);
    setFont(QFont("Segoe UI", 9));
    auto* layout = new QVBoxLayout(this);
    table = new XTableWidget(this);
    m_stateTable = table;
    table->setObjectName("table");
    table->setToolTip("-- The Data box is checked, if the respective stress period has data.\n"
                      "-- If the Use box is checked, the data will be used in the simulation.\n"
                      "-- If the Use box is unchecked, the data of the previous stress period \n"
                      "   will be used in the simulation.");
    table->setWhatsThis("<p>The Data box is checked, if the respective stress period has data.</p>"
                        "<p>If the Use box is checked, the data will be used in the simulation.</p>"
                        "<p>If the Use box is unchecked, the data of the previous stress period will be used in the simulation.</p>");
    layout->addWidget(table);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbActions = new QPushButton("More Actions", this);
    pbActions->setObjectName("pbActions");
    pbEdit = new QPushButton("&Edit", this);
    pbEdit->setObjectName("pbEdit");
    pbEdit->setToolTip("Click to edit the data of the selected period");
    pbEdit->setWhatsThis("Click to edit the data of the selected period");
    pbCancel = new QPushButton("&Cancel", this);
    pbCancel->setObjectName("pbCancel");
    pbCancel->setToolTip("Cancel the changes made to the Use flags and close the dialog.");
    pbCancel->setWhatsThis("Cancel the changes made to the Use flags\nand close the dialog.");
    buttons->addWidget(pbActions);
    buttons->addWidget(pbEdit);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);
    setTabOrder(table, pbActions);
    setTabOrder(pbActions, pbEdit);
}

void StressPeriodDataDialog::setUpColumns()
{
    table->setColumnCount(ColumnCount);
    // Labels and widths are given by position and have to follow the order of the Col constants
    // that fillRows uses.
    table->setHorizontalHeaderLabels({"Period", "Data", "Use", "Note"});
    const int widths[ColumnCount] = {50, 40, 40, 60};
    for (int c = 0; c < ColumnCount; ++c)
        table->setColumnWidth(c, widths[c]);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Opens editors on every trigger, a single click included; the item flags set in fillRows
    // limit this to the Note column.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Note takes up the remaining width, so its 60 above is only a starting value.
    table->horizontalHeader()->setStretchLastSection(true);
}

// Rebuilds all rows from the package's stored status and moves the selection to the grid's current
// period. It is also called after each action that changes the data, so the row that was selected
// before is not kept.
void StressPeriodDataDialog::fillRows()
{
    const QMap<int, StatusNote> status = m_package->periodDataStatus();  // shown, not changed
    const ModelGrid& grid = m_package->grid();
    const int periods = grid.GetNumberOfStressPeriods();
    // Dropping to zero rows first discards the old items, so nothing of an earlier fill remains.
    table->setRowCount(0);
    table->setRowCount(std::max(periods, 0));
    for (int i = 0; i < periods; ++i) {
        const bool hasEntry = status.contains(i);
        const StatusNote entry = status.value(i);
        // Row 0 is shown as period 1.
        auto* period = new QTableWidgetItem(QString::number(i + 1));
        period->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(i, ColPeriod, period);

        // -1 marks a period without a status entry, as distinct from an entry whose flag is 0.
        const int existence = hasEntry ? entry.ExistenceFlag : -1;
        auto* data = new QInt32Item(existence);
        data->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(i, ColData, data);

        auto* use = new QInt32Item(hasEntry ? entry.UseFlag : -1);
        // Only a period with data can have its Use box ticked by hand; for flags 0 and -1 the
        // checkable flag is missing.
        use->setFlags(existence > 0 ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                    : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(i, ColUse, use);

        auto* note = new QTableWidgetItem(hasEntry ? entry.notes : QString());
        note->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->setItem(i, ColNote, note);
        table->setRowHeight(i, kRowHeight);
    }
    // The current period may lie outside the table, for example when there are no periods; nothing
    // is selected then. setCurrentCell matters as much as the highlight, because selectedPeriod
    // reads the current row.
    if (grid.currentStressPeriod >= 0 && grid.currentStressPeriod < periods) {
        table->setCurrentCell(grid.currentStressPeriod, 0);
        table->selectRow(grid.currentStressPeriod);
    }
}

bool StressPeriodDataDialog::hasPeriodData() const
{
    if (!m_package)
        return false;
    for (const StatusNote& note : m_package->periodDataStatus())
        if (note.ExistenceFlag == 1)
            return true;
    return false;
}

void StressPeriodDataDialog::buildMenu()
{
    actionsMenu = new XMenu(this);
    // Decided once, when the dialog opens. A true result also implies that there is a package,
    // which the Interpolate condition relies on when it asks for the data array names.
    if (hasPeriodData()) {
        if (copyPeriodDataRunner) {
            actionCopy = actionsMenu->addAction("Copy");
            actionCopy->setToolTip("Copy the data of a period to another.");
            connect(actionCopy, &QAction::triggered, this, &StressPeriodDataDialog::copyPeriod);
        }
        if (interpolateDataRunner && !m_package->GetDataArrayNames().isEmpty()) {
            actionInterpolate = actionsMenu->addAction("Interpolate");
            actionInterpolate->setToolTip("Interpolate the data between periods.");
            connect(actionInterpolate, &QAction::triggered, this, &StressPeriodDataDialog::interpolate);
        }
        // Relies on both pointers being null unless their entry was added, so that Delete does not
        // follow a lone separator.
        if (actionCopy || actionInterpolate)
            actionsMenu->addSeparator();
    }
    actionDelete = actionsMenu->addAction("Delete");
    actionDelete->setToolTip("Delete the data of the selected period.");
    connect(actionDelete, &QAction::triggered, this, &StressPeriodDataDialog::deletePeriod);
    pbActions->setMenu(actionsMenu);
}

// Gives -1 when no row is current.
int StressPeriodDataDialog::selectedPeriod() const
{
    return table->currentRow();
}

// Merges the table into a copy of the package's status and hands the whole map back. Entries for
// periods beyond the last row are not visited and return unchanged.
void StressPeriodDataDialog::accept()
{
    if (m_package) {
        QMap<int, StatusNote> status = m_package->periodDataStatus();
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString note = table->item(row, ColNote)->text();
            if (!status.contains(row)) {
                // A note typed for a period without data would otherwise be lost.
                if (note.isEmpty())
                    continue;
                StatusNote entry;
                entry.ExistenceFlag = 0;
                entry.UseFlag = 0;
                status.insert(row, entry);
            }
            // The entry exists by now, either from the package or inserted above. With no entry
            // for row 2, the note "wet" creates one with existence 0; an empty note there creates
            // none.
            StatusNote& entry = status[row];
            entry.UseFlag = static_cast<qint16>(table->item(row, ColUse)->checkState() == Qt::Checked ? 1 : 0);
            entry.notes = note;
        }
        const int selected = selectedPeriod();
        // Edit opens the selected period for editing, so if it has data it is marked as used even
        // when its box was unticked. With no row selected the key is -1 and this is passed over.
        if (status.contains(selected) && status[selected].ExistenceFlag != 0)
            status[selected].UseFlag = 1;
        m_package->setPeriodDataStatus(status);
        m_package->setModified(true);
        m_package->SetBasicSettingsXML();
    }
    saveState();
    // QDialog's own accept is called by name, so this method saves the state itself beforehand.
    // The signal comes last, when the dialog result is already set.
    QDialog::accept();
    emit closed(this);
}

// Takes the number as displayed, starting at 1. No is the default button, and any answer other
// than Yes keeps the data.
bool StressPeriodDataDialog::confirmDelete(int periodNumber)
{
    return QMessageBox::question(this, QApplication::applicationName(),
                                 QString("Delete the data of the period %1?").arg(periodNumber),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void StressPeriodDataDialog::deletePeriod()
{
    const int period = table->currentRow();
    if (period < 0 || !m_package)
        return;
    // The question is asked only if the store holds data for this period; otherwise the removal
    // goes ahead without it. The store gets the zero-based period and the question gets the
    // displayed one, so row 4 asks about period 5.
    if (ModelDataStore::modelDataExistsForPeriod(m_package->modelId(), "ModelData", m_package->key(), period)
        && !confirmDelete(period + 1))
        return;
    m_package->RemovePeriodData(period);
    m_package->SetPeriodStatus(period, 0, 0);
    // The loaded layer holds values of the current period, so it is cleared only when that is the
    // one deleted; for another period it must stay as it is.
    if (period == m_package->grid().currentStressPeriod)
        if (PackageLayerData* data = m_package->layerData())
            data->ClearCurrentData();
    fillRows();
    m_package->setModified(true);
}

void StressPeriodDataDialog::runDataTool(const DataToolRunner& runner)
{
    // Checks for data again although the menu did so when it was built: a deletion in the meantime
    // may have removed the last period with data while the entries are still there.
    if (!m_package || !hasPeriodData() || !runner)
        return;
    runner(this, m_package, m_package->grid());
    // The runner works on the package, not on the table, so the rows have to be read again to show
    // the result.
    fillRows();
    m_package->setModified(true);
}

void StressPeriodDataDialog::copyPeriod()
{
    runDataTool(copyPeriodDataRunner);
}

void StressPeriodDataDialog::interpolate()
{
    runDataTool(interpolateDataRunner);
}
