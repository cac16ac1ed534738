/*
 * Edits the subsidence package's general settings together with the interbed values of one grid
 * cell. The constructor builds the form, loads it from the package and only then connects the
 * signals. From there the count boxes resize the two interbed tables, leaving a cell checks its
 * text, and sub-dialogs edit copies of the layer assignments and zone properties. On OK the two
 * current cells are checked and writeSettings() stores the general settings. The table values are
 * not written there: edit() returns them to its caller in request.cellValues.
 */
#include "gui/packages/sub/ModflowSUBDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/TableCellRefusal.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "gui/packages/sub/SUBLayerAssignmentDialog.h"
#include "gui/packages/sub/MZPropertiesDialog.h"
#include "gui/packages/sub/SUBWords.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

using Sub = ZModflowSUBPackage;
// Stands in for "no limit" in the range checks, where a rule bounds a value on one side or not at
// all.
constexpr double kLargest = std::numeric_limits<double>::max();

// A value column of an interbed table: tool tip and check; the kind's words head it.
enum class Rule { AnyNumber, NotNegative, Positive, ZoneNumber };
// Ties a table column to a package array and to the check its text must pass. newSystemValue is
// what a system added in the dialog shows when the package holds no value for it at the current
// cell.
struct SystemColumn {
    Sub::ArrayKind kind;
    const char* tip;
    Rule rule;
    const char* message;
    double newSystemValue;
};

// clang-format off
const SystemColumn kNoDelayColumns[] = {
    {Sub::HC, "preconsolidation head", Rule::AnyNumber, "HC must be a numeric value.\n\n", 0},
    {Sub::Sfe, "elastic skeletal storage coefficient", Rule::NotNegative, "Sfe must be >= 0.\n\n", 0},
    {Sub::Sfv, "inelastic skeletal storage coefficient", Rule::NotNegative, "Sfv must be >= 0.\n\n", 0},
    {Sub::Com, "starting compaction", Rule::AnyNumber, "Com must be a numeric value.\n\n", 0},
};
// The order fixes both the table columns and the order of the numbers GetCurrentCellValues()
// returns. DZ and NZ start new systems at 1 because their own rules refuse 0.
const SystemColumn kDelayColumns[] = {
    {Sub::RNB,
     "<html><head/><body><p>RNB is an array specifying the factor nequiv (equation 20) at each cell for each system "
     "of delay interbeds. The array also is used to define the areal extent of each system of interbeds. For cells "
     "beyond the areal extent of the system of interbeds, enter a number less than 1.0 in the corresponding element "
     "of this array.</p></body></html>",
     Rule::AnyNumber, "RNB must be a numeric value.\n\n", 0},
    {Sub::Dstart, "starting head in interbed", Rule::AnyNumber, "Dstart must be a numeric value.\n\n", 0},
    {Sub::DHC, " starting preconsolidation head", Rule::AnyNumber, "DHC must be a numeric value.\n\n", 0},
    {Sub::DCOM, "starting compaction", Rule::AnyNumber, "DCOM must be a numeric value.\n\n", 0},
    {Sub::DZ, "equivalent thickness", Rule::Positive, "DZ must be > 0.\n\n", 1},
    {Sub::NZ, "material zone numbers", Rule::ZoneNumber, "NZ must lie between 1 and %1, inclusive.\n\n", 1},
};

struct OutputRowText {
    const char* term;
    const char* variable;
    const char* key;
};
// Indexed by table row, so the entries must stay in the order of the dialog's output row
// constants: the four switches first, then the four period and step limits.
const OutputRowText kOutputRows[ModflowSUBDialog::OutputRowCount] = {
    {"Save Subsidence", "Save subsidence in the binary file (modflow.subsidence)", "SUBSIDENCE"},
    {"Save Compaction", "Save compaction by model layer in the binary file (modflow.compaction)", "COMPACTION"},
    {"Save Vertical Displacement", "Save vertical displacement by model layer in the binary file (modflow.zdisplacement)",
     "DISPLACEMENT"},
    {"Print Volumetric Budget ", "Print volumetric budget for delay interbeds to the MODFLOW run listing file",
     "BUDGETDELAYBED"},
    {"ISP1", "Starting stress period for saving the results", "ISP1"},
    {"ISP2", "Ending stress period for saving the results. If the value is greater than NPER, the Sub Package will "
             "change it to NPER.", "ISP2"},
    {"ITS1", "Starting time step for saving the results", "ITS1"},
    {"ITS2", "Ending time step for saving the results. If the value is greater than the number of time steps in a "
             "given stress period, the Sub Package will change it to the number of time steps in that stress period.",
     "ITS2"},
};
// clang-format on

const SystemColumn* columnsOf(bool delay, int& count)
{
    // The count leaves out the "System #" column, so entry i belongs to table column i + 1 and a
    // table needs count + 1 columns.
    count = delay ? int(std::size(kDelayColumns)) : int(std::size(kNoDelayColumns));
    return delay ? kDelayColumns : kNoDelayColumns;
}

QString shownValue(double value)
{
    // Fifteen significant digits bring a typed decimal back unchanged: 0.1 shows as "0.1", not as
    // its longer binary expansion. Small values turn to exponents, so 0.00001 shows as "1E-05".
    return QStringLiteral("%1").arg(value, 0, 'G', 15);
}

double cellNumber(const QTableWidget* table, int row, int column)
{
    // A missing item or text that is not a number reads as 0, so the caller gets a number for each
    // cell and the positions in its list do not shift.
    const QTableWidgetItem* item = table->item(row, column);
    bool ok = false;
    const double value = item ? item->text().simplified().toDouble(&ok) : 0.0;
    return ok ? value : 0.0;
}

}  // namespace

// Loading and restoring come before the connections, so filling the tables and setting the counts
// cannot start cell checks or resize the tables. The three tables get their state keys before
// restoreState() runs.
ModflowSUBDialog::ModflowSUBDialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile)
    : XTableStateDialog(parent, 1, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowSUBDialog");
    m_bSilentClose = true;
    m_package = packages ? packages->packageAs<Sub>(PackageKind::SUB) : nullptr;
    // Without a package no form is built. edit() recognises this by the absent OK button, and
    // accept() and reject() test m_package before they touch any widget.
    if (!m_package)
        return;
    buildForm();
    LoadFromPackage();
    keepTableStateUnder(NoDelayTable, QStringLiteral("NoDelayTable"));
    keepTableStateUnder(DelayTable, QStringLiteral("DelayTable"));
    keepTableStateUnder(OCTable, QStringLiteral("OCTable"));
    restoreState();
    connectChecks(false, true);
    connectChecks(true, true);
    // editingFinished waits until the number is complete. Reacting to each keystroke while 12 is
    // typed would pass through 1 and cut the table to one row, losing the values typed in the
    // others.
    connect(sbNNDB, &QSpinBox::editingFinished, this, &ModflowSUBDialog::UpdateNoDelayTable);
    connect(sbNDB, &QSpinBox::editingFinished, this, &ModflowSUBDialog::UpdateDelayTable);
    connect(pbLN, &QPushButton::clicked, this, &ModflowSUBDialog::LNClicked);
    connect(pbLDN, &QPushButton::clicked, this, &ModflowSUBDialog::LDNClicked);
    connect(pbMaterial, &QPushButton::clicked, this, &ModflowSUBDialog::MaterialClicked);
    connect(pbOK, &QPushButton::clicked, this, &ModflowSUBDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowSUBDialog::reject);
}

// ---- The form ----

void ModflowSUBDialog::buildForm()
{
    setWindowTitle(tr("Subsidence and Aquifer Compaction"));
    resize(836, 652);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabWidget->addTab(buildDataTab(), tr("Data"));
    tabWidget->addTab(buildOptionsTab(), tr("Options"));
    tabWidget->setCurrentIndex(0);
    layout->addWidget(tabWidget);
    labelCell = new QLabel(this);
    labelCell->setToolTip(tr("The location is given in [layer, row, column]."));
    layout->addWidget(labelCell);
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setAutoDefault(false);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);
}

// Builds an empty table whose columns come from the column list for its kind. The package must be
// set already, since the headings carry its units.
XPropertyTableWidget* ModflowSUBDialog::makeSystemTable(bool delay)
{
    auto* table = new XPropertyTableWidget(nullptr, nullptr);
    table->setObjectName(delay ? QStringLiteral("DelayTable") : QStringLiteral("NoDelayTable"));
    table->setToolTip(delay ? tr("properties of dalay interbeds") : tr("properties of no-dalay interbeds"));
    int count = 0;
    const SystemColumn* columns = columnsOf(delay, count);
    table->setColumnCount(count + 1);
    auto setHeader = [table](int column, const QString& text, const QString& tip) {
        auto* header = new QTableWidgetItem(text);
        header->setToolTip(tip);
        header->setWhatsThis(tip);
        table->setHorizontalHeaderItem(column, header);
    };
    setHeader(0, tr("System #"), tr("interbed system number "));
    const RecordFieldForms& words = SUBWords::values();
    const ModelUnitText units = packageUnitsOf(m_package);
    for (int i = 0; i < count; ++i) {
        // The form is dereferenced directly, so each array kind in the column lists needs an entry
        // of the same name in SUBWords::values().
        const RecordFieldForm* kind = words.form(Sub::arrayKind(columns[i].kind).name);
        setHeader(i + 1, words.fieldLabel(*kind, units), tr(columns[i].tip));
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Editing opens as soon as a cell becomes current, so simply moving through the table types
    // into cells; the check therefore hangs on leaving a cell.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setWordWrap(false);
    return table;
}

QWidget* ModflowSUBDialog::buildDataTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto label = [](const QString& text, int minimumWidth = 0) {
        auto* shown = new QLabel(text);
        if (minimumWidth > 0)
            shown->setMinimumWidth(minimumWidth);
        return shown;
    };
    auto spin = [](int minimum, int maximum, int step = 1) {
        auto* box = new QSpinBox;
        box->setRange(minimum, maximum);
        box->setSingleStep(step);
        return box;
    };

    gbNoDelay = new QGroupBox(tr("No-delay Interbeds"), tab);
    // Unticking the group disables the controls in it but keeps their values, and writeSettings()
    // stores the counts and lists along with the tick either way.
    gbNoDelay->setCheckable(true);
    auto* noDelay = new QGridLayout(gbNoDelay);
    sbNNDB = spin(0, 20);
    sbNNDB->setMinimumWidth(80);
    pbLN = new QPushButton(tr("Edit..."));
    NoDelayTable = makeSystemTable(false);
    noDelay->addWidget(label(tr("Number of Interbeds (NNDB):"), 160), 0, 0);
    noDelay->addWidget(sbNNDB, 0, 1);
    noDelay->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    noDelay->addWidget(label(tr("Layer Assignment (LN):")), 1, 0);
    noDelay->addWidget(pbLN, 1, 1);
    noDelay->addWidget(label(tr("Properties of Interbed Systems:")), 2, 0, Qt::AlignTop);
    noDelay->addWidget(NoDelayTable, 2, 1, 1, 2);
    layout->addWidget(gbNoDelay);

    gbDelay = new QGroupBox(tr("Delay Interbeds"), tab);
    gbDelay->setCheckable(true);
    auto* delay = new QGridLayout(gbDelay);
    sbNDB = spin(0, 20);
    sbNDB->setMinimumWidth(80);
    sbNDB->setToolTip(tr("This is the number of the systems of delay interbeds"));
    sbNN = spin(ZModflowSUBPackage::kLeastNodes, 9999, 10);
    // This value is also the upper limit for the NZ cells. checkLeftCell() reads it at the moment
    // of the check, so a changed zone count applies to the next cell left.
    sbNMZ = spin(ZModflowSUBPackage::kLeastMaterialZones, 99);
    pbLDN = new QPushButton(tr("Edit..."));
    pbMaterial = new QPushButton(tr("Edit..."));
    DelayTable = makeSystemTable(true);
    delay->addWidget(label(tr("Number of Interbeds (NDB): "), 160), 0, 0);
    delay->addWidget(sbNDB, 0, 1);
    delay->addWidget(label(tr("   Number of Nodes (NN):")), 0, 2);
    delay->addWidget(sbNN, 0, 3);
    delay->addWidget(label(tr("   Number of Material Zones (NMZ):")), 0, 4);
    delay->addWidget(sbNMZ, 0, 5);
    delay->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6);
    delay->addWidget(label(tr("Layer Assignment (LDN):")), 2, 0);
    delay->addWidget(pbLDN, 2, 1);
    delay->addWidget(label(tr("   Material Zone Properties:")), 2, 2);
    delay->addWidget(pbMaterial, 2, 3);
    delay->addWidget(label(tr("Properties of Interbed Systems:")), 4, 0, Qt::AlignTop);
    delay->addWidget(DelayTable, 4, 1, 1, 6);
    layout->addWidget(gbDelay);
    return tab;
}

QWidget* ModflowSUBDialog::buildOptionsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* solver = new QGroupBox(tr("Solver"), tab);
    auto* grid = new QGridLayout(solver);
    // A box with two decimals rounds what it is given: 0.333 is shown, and stored again on OK, as
    // 0.33.
    auto decimal = [](double maximum) {
        auto* box = new QDoubleSpinBox;
        box->setRange(0.0, maximum);
        box->setSingleStep(0.1);
        box->setDecimals(2);
        return box;
    };
    dsbAC1 = decimal(1.0);
    dsbAC1->setMinimumWidth(80);
    dsbAC2 = decimal(5.0);
    sbITMIN = new QSpinBox;
    sbITMIN->setRange(0, 99);
    grid->addWidget(new QLabel(tr("Acceleration Parameter (AC1):")), 0, 0);
    grid->addWidget(dsbAC1, 0, 1);
    grid->addWidget(new QLabel(tr("   Acceleration Parameter (AC2):")), 0, 2);
    grid->addWidget(dsbAC2, 0, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    grid->addWidget(new QLabel(tr("Minimum Number of Iterations (ITMIN):")), 2, 0);
    grid->addWidget(sbITMIN, 2, 1);
    layout->addWidget(solver);

    auto* output = new QGroupBox(tr("Output Control"), tab);
    auto* outputLayout = new QVBoxLayout(output);
    OCTable = new XPropertyTableWidget(nullptr, nullptr);
    OCTable->setObjectName(QStringLiteral("OCTable"));
    OCTable->setColumnCount(3);
    // LoadFromPackage() fills these rows by their constants, so they have to exist before it runs.
    OCTable->setRowCount(OutputRowCount);
    OCTable->setHorizontalHeaderLabels({tr("Term"), tr("Value"), tr("Variable")});
    for (int column : {1, 2})
        OCTable->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QStringList keys;
    for (const OutputRowText& row : kOutputRows)
        keys << QString::fromLatin1(row.key);
    OCTable->setVerticalHeaderLabels(keys);
    OCTable->verticalHeader()->hide();
    OCTable->setAlternatingRowColors(false);
    OCTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    OCTable->horizontalHeader()->setStretchLastSection(true);
    OCTable->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    OCTable->setLineWidth(1);
    outputLayout->addWidget(OCTable);
    layout->addWidget(output);
    return tab;
}

// ---- Values in and out ----

void ModflowSUBDialog::fillRows(bool delay, int first, bool added)
{
    // Fills the rows from first to the end with the package's values at the grid's current cell.
    // The row count must be set beforehand. added marks rows for systems created in the dialog,
    // which take the column's starting value where the package has none.
    XPropertyTableWidget* table = tableOf(delay);
    const int cell = packageGridOf(m_package)->GetCurrentCellIndex2D();
    int count = 0;
    const SystemColumn* columns = columnsOf(delay, count);
    for (int row = first; row < table->rowCount(); ++row) {
        table->SetLabelItem(row, 0, QString::number(row + 1));
        for (int i = 0; i < count; ++i) {
            // Each system has its own array with one value per cell of a layer. With cell 25, row
            // 2 shows element 25 of the third system's array; a system without an array gives an
            // empty list.
            const QList<double> values = m_package->arrays(columns[i].kind).value(row);
            const bool held = cell >= 0 && cell < values.size();
            // An existing system without a stored value shows 0, while a new one shows its
            // starting value: DZ reads 0 on loading but 1 after the count is raised.
            const double value = held ? values.at(cell) : (added ? columns[i].newSystemValue : 0.0);
            auto* item = new QTableWidgetItem(shownValue(value));
            // Keeps the starting text beside the shown one, so that it outlives an edit of the
            // cell.
            item->setData(Qt::UserRole, item->text());
            table->setItem(row, i + 1, item);
        }
    }
}

// Copies the package into the form and the lists LN, LDN and DP. Sub-dialogs change only those
// copies, so Cancel leaves the package's own lists alone. For each table the row count is set
// before fillRows(), which runs up to that count.
bool ModflowSUBDialog::LoadFromPackage()
{
    const ModelGrid* grid = packageGridOf(m_package);
    // The grid counts rows and columns from 0, the label from 1: row 4, column 9 is shown as [5,
    // 10].
    labelCell->setText(tr("Cell [Row, Column] = [%1, %2]").arg(grid->currentRow + 1).arg(grid->currentColumn + 1));
    // A negative count would be no valid row count, so it gives an empty table.
    NoDelayTable->setRowCount(std::max(0, m_package->NNDB));
    LN = m_package->LN;
    gbNoDelay->setChecked(m_package->IsNoDelayOn);
    sbNNDB->setValue(m_package->NNDB);
    fillRows(false, 0, false);

    DelayTable->setRowCount(std::max(0, m_package->NDB));
    LDN = m_package->LDN;
    DP = m_package->DP;
    gbDelay->setChecked(m_package->IsDelayOn);
    sbNDB->setValue(m_package->NDB);
    sbNN->setValue(m_package->NN);
    sbNMZ->setValue(m_package->NMZ);
    fillRows(true, 0, false);

    dsbAC1->setValue(m_package->AC1);
    dsbAC2->setValue(m_package->AC2);
    sbITMIN->setValue(m_package->ITMIN);

    // Read by row number in the loop below, so the order must match the rows from SubsidenceRow to
    // BudgetRow.
    const bool switches[] = {m_package->SaveSubsidence, m_package->SaveCompaction, m_package->SaveZDisplacement,
                             m_package->PrintDelayBudget};
    // At least 1, so that the range 1 to nper of the two period boxes is never reversed, even for
    // a grid that reports no stress periods.
    const int nper = std::max(1, packageGridOf(m_package)->GetNumberOfStressPeriods());
    for (int row = 0; row < OutputRowCount; ++row) {
        OCTable->SetLabelItem(row, 0, tr(kOutputRows[row].term));
        OCTable->SetLabelItem(row, 2, tr(kOutputRows[row].variable));
        // These two texts are too long for a row, so they are repeated as tool tips; the rich text
        // lets them wrap.
        if (row == Isp2Row || row == Its2Row) {
            const QString tip = QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(tr(kOutputRows[row].variable));
            OCTable->item(row, 2)->setToolTip(tip);
            OCTable->item(row, 2)->setWhatsThis(tip);
        }
        OCTable->setRowHeight(row, 26);
    }
    for (int row = SubsidenceRow; row <= BudgetRow; ++row)
        setCellCheckItem(OCTable, row, 1, switches[row]);
    setCellSpinBox(OCTable, Isp1Row, 1, m_package->ISP1, 1, nper);
    setCellSpinBox(OCTable, Isp2Row, 1, m_package->ISP2, 1, nper);
    setCellSpinBox(OCTable, Its1Row, 1, m_package->ITS1, 1, 99999);
    setCellSpinBox(OCTable, Its2Row, 1, m_package->ITS2, 1, 99999);
    return true;
}

// Lists the values of both tables in a fixed order: no-delay systems first, then delay systems,
// each row by row and without the "System #" column. Two no-delay systems and one delay system
// give 2 * 4 + 1 * 6 = 14 numbers, the delay values starting at index 8. A reader needs both
// system counts to split the list, and an unticked group is still included.
QList<double> ModflowSUBDialog::GetCurrentCellValues() const
{
    QList<double> values;
    for (const bool delay : {false, true}) {
        const XPropertyTableWidget* table = tableOf(delay);
        if (!table)
            continue;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 1; column < table->columnCount(); ++column)
                values << cellNumber(table, row, column);
    }
    return values;
}

// ---- Checks ----

QString ModflowSUBDialog::cellProblem(bool delay, int column, const QString& text, int nmz)
{
    // Returns the message for a text that breaks its column's rule, or an empty string when it
    // passes. The "System #" column has no rule and passes.
    int count = 0;
    const SystemColumn* columns = columnsOf(delay, count);
    if (column < 1 || column > count)
        return {};
    const SystemColumn& rule = columns[column - 1];
    bool passed = false;
    switch (rule.rule) {
    case Rule::AnyNumber:
        passed = isValidDouble(text, -kLargest, kLargest);
        break;
    case Rule::NotNegative:
        passed = isValidDouble(text, 0.0, kLargest);
        break;
    case Rule::Positive:
        // The range check lets 0 through, so the second test is what refuses it.
        passed = isValidDouble(text, 0.0, kLargest) && text.toDouble() > 0.0;
        break;
    case Rule::ZoneNumber: {
        // A zone is named by its whole number.
        const double zone = text.toDouble(&passed);
        // With three zones "2" and "2.0" pass, while "2.5", "0" and "4" are refused. passed is
        // tested first, so text that is not a number fails whatever value the conversion returned.
        passed = passed && std::floor(zone) == zone && zone >= 1 && zone <= nmz;
        break;
    }
    }
    if (passed)
        return {};
    // Only the zone message has a place for a number, the current zone count.
    return rule.rule == Rule::ZoneNumber ? tr(rule.message).arg(nmz) : tr(rule.message);
}

// Switches the check on leaving a cell on or off for one table. It disconnects first in either
// case, so repeated calls with on set leave a single connection and a cell is not checked twice.
void ModflowSUBDialog::connectChecks(bool delay, bool on)
{
    XPropertyTableWidget* table = tableOf(delay);
    if (delay) {
        disconnect(table, &QTableWidget::currentCellChanged, this, &ModflowSUBDialog::DelayTableCellChanged);
        if (on)
            connect(table, &QTableWidget::currentCellChanged, this, &ModflowSUBDialog::DelayTableCellChanged);
    } else {
        disconnect(table, &QTableWidget::currentCellChanged, this, &ModflowSUBDialog::NoDelayTableCellChanged);
        if (on)
            connect(table, &QTableWidget::currentCellChanged, this, &ModflowSUBDialog::NoDelayTableCellChanged);
    }
}

// Checks one cell and returns false if it was refused. Row -1, as when the table has no current
// cell, the label column and a cell without an item count as passed.
bool ModflowSUBDialog::checkLeftCell(bool delay, int row, int column)
{
    XPropertyTableWidget* table = tableOf(delay);
    QTableWidgetItem* item = row >= 0 && column > 0 ? table->item(row, column) : nullptr;
    if (!item)
        return true;
    const QString problem = cellProblem(delay, column, item->text().simplified(), sbNMZ->value());
    if (problem.isEmpty()) {
        // A text that passes becomes the remembered one, so this has to run on success only.
        TableCellRefusal::rememberText(table, row, column);
        return true;
    }
    // The callback turns this table's check off while the refusal restores the cell and on again
    // afterwards. Otherwise moving the current cell back would count as leaving another cell and
    // start a second check.
    TableCellRefusal::refuse(table, row, column, problem, this,
                             [this, delay](bool restoring) { connectChecks(delay, !restoring); },
                             QItemSelectionModel::Select);
    return false;
}

// The signal names the cell entered and the cell left; only the one left is checked.
void ModflowSUBDialog::NoDelayTableCellChanged(int, int, int previousRow, int previousColumn)
{
    if (m_package)
        m_package->modelServices().markModelChanged();
    checkLeftCell(false, previousRow, previousColumn);
}

void ModflowSUBDialog::DelayTableCellChanged(int, int, int previousRow, int previousColumn)
{
    checkLeftCell(true, previousRow, previousColumn);
}

// ---- Systems and sub-dialogs ----

void ModflowSUBDialog::resizeTable(bool delay, int rows)
{
    // Rows beyond a smaller count are dropped with whatever was typed in them. Going from 3 to 1
    // and back to 3 refills rows 2 and 3 from the package or with starting values, not with the
    // lost text.
    XPropertyTableWidget* table = tableOf(delay);
    // Removing rows can move the current cell, which would check a cell that is about to vanish.
    connectChecks(delay, false);
    const int before = table->rowCount();
    table->setRowCount(rows);
    // Only the new rows are filled, so edits in the rows that stay are kept.
    if (rows > before)
        fillRows(delay, before, true);
    connectChecks(delay, true);
}

void ModflowSUBDialog::UpdateNoDelayTable()
{
    resizeTable(false, sbNNDB->value());
}

void ModflowSUBDialog::UpdateDelayTable()
{
    resizeTable(true, sbNDB->value());
}

// Lets the user assign a layer to each system, working on the dialog's own list. The list is
// lengthened but not shortened here, so entries beyond a reduced count are still handed to the
// sub-dialog.
void ModflowSUBDialog::editLayers(QList<int>& layers, int systems)
{
    // Systems without an assignment start in layer 1: {3} with three systems becomes {3, 1, 1}.
    // This stays in the list even if the sub-dialog is cancelled.
    while (layers.size() < systems)
        layers << 1;
    const ModelGrid* grid = packageGridOf(m_package);
    const int layerCount = grid ? grid->GetNumberOfLayers() : 0;
    SUBLayerAssignmentDialog dialog(this, layerCount, ModelChangeMark::of(*m_package), layers, tr("Layer #"),
                                 settingsFilePath());
    if (dialog.exec() == QDialog::Accepted)
        layers = dialog.layers();
}

void ModflowSUBDialog::LNClicked()
{
    editLayers(LN, sbNNDB->value());
}

void ModflowSUBDialog::LDNClicked()
{
    editLayers(LDN, sbNDB->value());
}

void ModflowSUBDialog::MaterialClicked()
{
    // The size serves as the next key, which relies on the keys running from 0 without gaps: with
    // one zone stored and three wanted, keys 1 and 2 are added. The zero in the first place must
    // be replaced before the sub-dialog accepts it, as VK has to be positive.
    while (DP.size() < sbNMZ->value())
        DP.insert(DP.size(), {0.0, 0.0, 0.0});
    MZPropertiesDialog dialog(this, ModelChangeMark::of(*m_package), DP, settingsFilePath());
    if (dialog.exec() == QDialog::Accepted)
        DP = dialog.zones();
}

// ---- OK and Cancel ----

void ModflowSUBDialog::writeSettings()
{
    // Stores everything except the interbed table values, which belong to one cell and leave
    // through GetCurrentCellValues(). Nothing is checked here, so accept() must have passed its
    // checks first.
    m_package->IsNoDelayOn = gbNoDelay->isChecked();
    m_package->NNDB = sbNNDB->value();
    m_package->LN = LN;
    m_package->NDB = sbNDB->value();
    m_package->NN = sbNN->value();
    m_package->NMZ = sbNMZ->value();
    m_package->IsDelayOn = gbDelay->isChecked();
    m_package->LDN = LDN;
    m_package->DP = DP;
    m_package->AC1 = dsbAC1->value();
    m_package->AC2 = dsbAC2->value();
    m_package->ITMIN = sbITMIN->value();
    // Taken before the fields are overwritten, as the comparison below needs the old values. Its
    // order must match that of chosenOutput.
    const QList<int> shownOutput = {m_package->SaveSubsidence, m_package->SaveCompaction, m_package->SaveZDisplacement,
                                    m_package->PrintDelayBudget, m_package->ISP1, m_package->ISP2, m_package->ITS1,
                                    m_package->ITS2};
    m_package->SaveSubsidence = getCellCheckItem(OCTable, SubsidenceRow, 1) != 0;
    m_package->SaveCompaction = getCellCheckItem(OCTable, CompactionRow, 1) != 0;
    m_package->SaveZDisplacement = getCellCheckItem(OCTable, DisplacementRow, 1) != 0;
    m_package->PrintDelayBudget = getCellCheckItem(OCTable, BudgetRow, 1) != 0;
    m_package->ISP1 = getCellSpinBoxValue(OCTable, Isp1Row, 1);
    m_package->ISP2 = getCellSpinBoxValue(OCTable, Isp2Row, 1);
    m_package->ITS1 = getCellSpinBoxValue(OCTable, Its1Row, 1);
    m_package->ITS2 = getCellSpinBoxValue(OCTable, Its2Row, 1);
    const QList<int> chosenOutput = {m_package->SaveSubsidence, m_package->SaveCompaction, m_package->SaveZDisplacement,
                                     m_package->PrintDelayBudget, m_package->ISP1, m_package->ISP2, m_package->ITS1,
                                     m_package->ITS2};
    // An imported output control is kept as long as the eight values are unchanged; a single
    // different value, such as ISP2 going from 5 to 4, drops it.
    if (chosenOutput != shownOutput)
        m_package->forgetImportedOutputControl();
}

// Closes with success only if both current cells pass. They need this extra check because the
// normal one runs when a cell is left, and clicking OK does not change a table's current cell.
void ModflowSUBDialog::accept()
{
    if (!m_package) {
        XTableStateDialog::accept();
        return;
    }
    // The cell still open is checked as if it were left.
    for (const bool delay : {false, true}) {
        XPropertyTableWidget* table = tableOf(delay);
        // A refusal returns before anything is written, so the dialog stays open and the package
        // keeps its old settings.
        if (!checkLeftCell(delay, table->currentRow(), table->currentColumn()))
            return;
    }
    writeSettings();
    saveState();
    XTableStateDialog::accept();
}

// The window and table state is saved on Cancel too, but the settings in the form are not written.
void ModflowSUBDialog::reject()
{
    if (m_package)
        saveState();
    XTableStateDialog::reject();
}

// Runs the dialog modally and returns true only after OK. request.cellValues is filled in that
// case alone and stays untouched when the form could not be built or the user cancelled.
bool ModflowSUBDialog::edit(ZModflowSUBPackage& package, ZModflowSUBPackage::EditRequest& request, QWidget* parent)
{
    ModflowSUBDialog dialog(packageSetOf(&package), parent, packageSettingsFile(&package));
    if (!dialog.pbOK)
        return false;
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (request.reset)
        dialog.setWindowTitle(tr("Reset - ") + dialog.windowTitle());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The values are read from the tables while the dialog still exists; it is destroyed when this
    // function returns.
    request.cellValues = dialog.GetCurrentCellValues();
    return true;
}
