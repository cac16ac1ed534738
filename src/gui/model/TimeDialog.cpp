/*
 * Runs the modal dialog in which the user edits the stress periods of a model grid, with the table
 * cells as the working copy. The constructor fills the table from the grid's discretization, edits
 * change cell text and check marks, and accept writes everything back to the model, so Cancel
 * leaves the model as it was. Cells are checked when the user leaves them and once more before
 * saving or accepting. Start and end dates are never stored as input: refreshDates derives them
 * from the model's start time, the length cells and the chosen unit, and must run after any change
 * to these. Code that moves the current cell or rebuilds rows first pauses the cell signal.
 */
#include "gui/model/TimeDialog.h"

#include "gui/app/LastFolder.h"
#include "core/app/UnitConversions.h"
#include "core/model/ZFDModel.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/QInt32Item.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XMenu.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ModelTime.h"
#include "core/model/TimeFile.h"
#include "core/model/ZModflowDiscretization.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

const int kTableStateVersion = 5;
const int kRowHeight = 22;
// Serves as the upper bound in range checks and input boxes where there is no practical limit.
const double kLargestDouble = std::numeric_limits<double>::max();
const char* const kNeedOnePeriod = "At least one stress period is required.\n\n";

// Formats with up to 12 significant digits and no trailing zeros, so 0.5 stays "0.5" and one third
// becomes "0.333333333333". accept parses this text again, so a value passing through the table is
// rounded to these digits even if the user never touches it.
QString realText(double value)
{
    return QString::number(value, 'g', 12);
}

// A cell without an item reads as empty text, so callers can ask about any cell. Surrounding
// blanks are dropped, which lets " 10 " count as 10.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().simplified() : QString();
}

double cellReal(const QTableWidget* table, int row, int column)
{
    return toDoubleOrZero(cellText(table, row, column));
}

// Text that is not a whole number gives 0, which cellProblem refuses for the integer columns.
int cellInt(const QTableWidget* table, int row, int column)
{
    return cellText(table, row, column).toInt();
}

// Works on cells made by checkItem; a missing item or one of another class counts as unchecked.
int cellCheck(const QTableWidget* table, int row, int column)
{
    const auto* item = dynamic_cast<const QInt32Item*>(table->item(row, column));
    return item ? item->value() : 0;
}

// The table takes ownership once the item is passed to setItem, which also deletes the item it
// replaces. Pointers to earlier items of that cell must not be kept.
QTableWidgetItem* editableItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// Any nonzero value is stored as 1, so flags from the model and from other rows compare alike.
QTableWidgetItem* checkItem(int value)
{
    auto* item = new QInt32Item(value != 0 ? 1 : 0);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    return item;
}

}  // namespace

// Keeps cell changes made in code from being validated as if the user had left a cell.
class TimeDialog::CellSignalPause
{
public:
    // The destructor reconnects on every way out of the scope, early returns included. Pauses may
    // overlap, but the end of the inner one turns the signal back on while the outer one still
    // lives; the outer destructor then finds a connection and adds none. Code under a pause should
    // therefore move the current cell before it calls something that pauses too.
    explicit CellSignalPause(TimeDialog* dialog) : m_dialog(dialog) { m_dialog->disconnectCellSignal(); }
    ~CellSignalPause() { m_dialog->connectCellSignal(); }

private:
    TimeDialog* m_dialog;
};

// The model, grid and session are held by reference and must outlive the dialog. The order
// matters: the widgets must exist before they are filled, and the rows must be filled before
// refreshDates can compute their dates. A grid without a discretization leaves the table empty.
TimeDialog::TimeDialog(QWidget* parent, const QString& settingsFile, ZFDModel& model, ModelGrid& grid,
                       ModelSessionLink& session)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile), m_model(model), m_grid(grid), m_session(session)
{
    setWindowTitle("Temporal Discretization");
    m_SettingsGroup = "Dialogs/TimeDialog";
    bool waitSet = setWaitCursor();
    buildForm();

    // The position in this list is the unit's code: it is what the model stores, what the time
    // file receives and what the conversion takes. Day is 3, for example, so reordering the names
    // would change the meaning of existing models.
    cbTimeUnit->addItems({"Second", "Minute", "Hour", "Day", "Year"});
    lastTimeUnit = m_model.timeUnit;
    cbTimeUnit->setCurrentIndex(lastTimeUnit);
    cbDateTimeFormat->setCurrentIndex(m_model.datetimeFormat);

    setUpColumns();
    connectCellSignal();
    if (m_grid.discretization)
        fillTable(m_grid.discretization->periods);
    refreshDates();
    // The column is hidden but still live: its cells are filled, copied by addClicked and read
    // back by accept, so the flag survives an edit unseen.
    table->setColumnHidden(ColSsflag, true);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &TimeDialog::HorizontalHeaderClicked);
    // Connected after the stored format has been selected, because currentIndexChanged also fires
    // for changes made in code.
    connect(cbDateTimeFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TimeDialog::timeFormatChanged);
    restoreState();
    restoreWaitCursor(waitSet);
}

void TimeDialog::buildForm()
{
    setWindowModality(Qt::WindowModal);
    resize(758, 508);
    const QFont font("Segoe UI", 9);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* label = new QLabel("Time Unit:", this);
    label->setObjectName("label");
    label->setToolTip("This is the time unit of all model data values that involve time.");
    cbTimeUnit = new QComboBox(this);
    cbTimeUnit->setObjectName("cbTimeUnit");
    cbTimeUnit->setMinimumWidth(100);
    cbTimeUnit->setToolTip("This is the time unit of model data and stress period length.");
    cbAutoUpdate = new QCheckBox("Auto Update Period Length", this);
    cbAutoUpdate->setObjectName("cbAutoUpdate");
    cbAutoUpdate->setToolTip("If this box is checked, the stress period length will be updated\nwhenever the time unit is changed. The values of all other model \nparameters are not affected.");
    auto* label3 = new QLabel("Date/Time Format: ", this);
    label3->setObjectName("label_3");
    label3->setToolTip("Format of the Date/Time column");
    cbDateTimeFormat = new QComboBox(this);
    cbDateTimeFormat->setObjectName("cbDateTimeFormat");
    cbDateTimeFormat->addItems({"Date Only", "Date and Time"});
    cbDateTimeFormat->setToolTip("Format of the Date/Time column");
    for (QWidget* w : std::initializer_list<QWidget*>{label, cbTimeUnit, cbAutoUpdate})
        w->setFont(font);
    top->addWidget(label);
    top->addWidget(cbTimeUnit);
    top->addWidget(cbAutoUpdate);
    top->addStretch();
    top->addWidget(label3);
    top->addWidget(cbDateTimeFormat);
    layout->addLayout(top);

    table = new XTableWidget(this);

    m_stateTable = table;
    table->setObjectName("table");
    table->setFont(font);
    layout->addWidget(table);

    auto* hint = new QLabel("Click a column header to set a default value to all stress periods. Hover over a column header to display its description.", this);
    hint->setObjectName("label_2");
    hint->setWordWrap(true);
    hint->setFont(font);
    layout->addWidget(hint);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    pbAdd = new QPushButton("&Add", this);
    pbAdd->setToolTip("Add a stress period");
    pbDelete = new QPushButton("&Delete", this);
    pbDelete->setToolTip("Click to delete the selected stress period. Existing data\nof the deleted stress period will not be affected.");
    pbMoreActions = new QPushButton("More Actions", this);
    pbOK = new QPushButton("&OK", this);
    pbCancel = new QPushButton("&Cancel", this);
    for (QPushButton* b : {pbAdd, pbDelete, pbMoreActions, pbOK, pbCancel}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed while
        // editing a cell could then click one of them.
        b->setAutoDefault(false);
        b->setFont(font);
        bottom->addWidget(b);
    }
    layout->addLayout(bottom);

    auto* menu = new XMenu(this);
    actionLoad = menu->addAction("Load...");
    actionSave = menu->addAction("Save...");
    pbMoreActions->setMenu(menu);

    setTabOrder(cbTimeUnit, cbAutoUpdate);
    setTabOrder(cbAutoUpdate, table);
    setTabOrder(table, pbAdd);
    setTabOrder(pbAdd, pbDelete);
    setTabOrder(pbDelete, pbMoreActions);
    setTabOrder(pbMoreActions, pbOK);
    setTabOrder(pbOK, pbCancel);

    connect(pbAdd, &QPushButton::clicked, this, &TimeDialog::addClicked);
    connect(pbDelete, &QPushButton::clicked, this, &TimeDialog::deleteClicked);
    connect(pbOK, &QPushButton::clicked, this, &TimeDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &TimeDialog::reject);
    connect(actionLoad, &QAction::triggered, this, &TimeDialog::loadClicked);
    connect(actionSave, &QAction::triggered, this, &TimeDialog::saveClicked);
    // activated fires for a choice by the user and not for setCurrentIndex. loadClicked depends on
    // this: it can select the file's unit without the loaded lengths being converted.
    connect(cbTimeUnit, QOverload<int>::of(&QComboBox::activated), this, &TimeDialog::timeUnitClicked);
    connect(cbAutoUpdate, &QCheckBox::stateChanged, this, &TimeDialog::autoUpdateChanged);
}

void TimeDialog::setUpColumns()
{
    struct Header {
        const char* text;
        int width;
        const char* toolTip;
    };
    // Entries are matched to columns by position, so their order must follow the column constants.
    const Header headers[ColumnCount] = {
        {"Period", 60, ""},
        {"Steady\nState", 80, "If checked, the flow simulation of a stress period is steady state.\nIf unchecked, the flow simulation of a stress period is transient state."},
        {"PERLEN", 80, "PERLEN is the length of a stress period of the flow simulation."},
        {"NSTP", 60, "NSTP is the number of time steps within a stress period."},
        {"TSMULT", 80, "The time step multiplier TSMULT is the ratio of the length \nof each time step to that of the preceding time step."},
        {"DT0", 80, "DT0 is initial transport step length within each time step of the \nflow solution. If DT0 is specified as zero, the length is calculated \nbased on the Courant number specified in the Advection package. The \nsubsequent transport step size depends on the value of TTSMULT."},
        {"MXSTRN", 60, "MXSTRN is the maximum number of transport steps allowed within \none time step of the flow solution. If the number of transport \nsteps within a flow time step exceeds MXSTRN,the simulation \nis terminated."},
        {"TTSMULT", 80, "TTSMULT is the multiplier for successive transport steps within a \nflow time-step if the solution option for the advection term is \nthe standard finite-difference method. For the particle-tracking-\nbased solution options and the third order TVD scheme, TTSMULT \ndoes not apply."},
        {"TTSMAX", 80, "TTSMAX is the maximum transport step size allowed.\nThe limit is lifted by setting TTSMAX = 0."},
        {"SSFlag", 80, "Check the SSFlag box to activate the steady-state transport option."},
        {"Start", 120, "The starting date/time of the period.\nThis column is ready-only."},
        {"End", 120, "The end date/time of the period.\nThis column is ready-only."},
    };
    table->setColumnCount(ColumnCount);
    for (int c = 0; c < ColumnCount; ++c) {
        auto* item = new QTableWidgetItem(headers[c].text);
        item->setToolTip(headers[c].toolTip);
        // The tool tips carry line breaks for layout, while the What's This text of the columns
        // below is made to flow. A blank followed by a break is replaced first, so that "each
        // \nflow" becomes "each flow" with one blank instead of two; the breaks left over then
        // become blanks.
        QString whatsThis = headers[c].toolTip;
        if (c == ColDt0 || c == ColMxstrn || c == ColTtsmult || c == ColStart || c == ColEnd)
            whatsThis.replace(QStringLiteral(" \n"), QStringLiteral(" ")).replace('\n', ' ');
        if (c == ColTsmult)
            whatsThis = "The time step multiplier TSMULT is the ratio of the value of each time step to that of the preceding time step.";
        item->setWhatsThis(whatsThis);
        table->setHorizontalHeaderItem(c, item);
        table->setColumnWidth(c, headers[c].width);
    }
    table->verticalHeader()->hide();
    table->verticalHeader()->setFixedWidth(22);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
}

// The stored handle guards against a second connection, which would validate each left cell twice
// and show its message twice.
void TimeDialog::connectCellSignal()
{
    if (!m_cellConnection)
        m_cellConnection = connect(table, &QTableWidget::currentCellChanged, this, &TimeDialog::currentCellChanged);
}

void TimeDialog::disconnectCellSignal()
{
    disconnect(m_cellConnection);
    // An empty handle tells connectCellSignal that it has to connect again.
    m_cellConnection = QMetaObject::Connection();
}

// The row must already exist. The start and end cells are left out because they depend on the rows
// above; callers run refreshDates afterwards.
void TimeDialog::setRow(int row, const StressPeriod& p)
{
    table->setItem(row, ColSteady, checkItem(p.isSteady));
    table->setItem(row, ColLength, editableItem(realText(p.Length)));
    table->setItem(row, ColNstp, editableItem(QString::number(p.nTimeSteps)));
    table->setItem(row, ColTsmult, editableItem(realText(p.TimeStepMultiplier)));
    table->setItem(row, ColDt0, editableItem(realText(p.TransportStepSize)));
    table->setItem(row, ColMxstrn, editableItem(QString::number(p.MaxNumberOfTransportSteps)));
    table->setItem(row, ColTtsmult, editableItem(realText(p.TransportMultipiler)));
    table->setItem(row, ColTtsmax, editableItem(realText(p.MaxTransportStepSize)));
    table->setItem(row, ColSsflag, checkItem(p.SSFlag));
    setRowFlags(row);
}

void TimeDialog::setRowFlags(int row)
{
    table->setItem(row, ColPeriod, readOnlyItem(QString::number(row + 1)));
    table->setRowHeight(row, kRowHeight);
}

// An empty list is refused with a message and the present rows stay. Otherwise the row count goes
// to zero first, which discards the old items, including dates that setRow would not overwrite.
void TimeDialog::fillTable(const QList<StressPeriod>& periods)
{
    if (periods.isEmpty()) {
        showMessageBox(kNeedOnePeriod, this);
        return;
    }
    CellSignalPause pause(this);
    table->setRowCount(0);
    table->setRowCount(periods.size());
    for (int i = 0; i < periods.size(); ++i)
        setRow(i, periods[i]);
    table->setCurrentCell(0, 0);
}

// Needed after a row is inserted or removed, since the numbers are plain text and do not follow
// the row's position.
void TimeDialog::renumber()
{
    for (int row = 0; row < table->rowCount(); ++row)
        table->setItem(row, ColPeriod, readOnlyItem(QString::number(row + 1)));
}

// Chains the periods: the first starts at the model's start time and each later one at the exact
// end of the one before. Lengths and unit come from the form, not from the model, so the dates
// preview edits that are not yet accepted.
void TimeDialog::refreshDates()
{
    CellSignalPause pause(this);
    const QString pattern = cbDateTimeFormat->currentIndex() == 1 ? "MM/dd/yyyy hh:mm:ss:z" : "MM/dd/yyyy";
    QDateTime running = m_model.m_startDateTime;
    const int unit = cbTimeUnit->currentIndex();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QDateTime start = running;
        running = ModelTime::spanFrom(start, cellReal(table, row, ColLength), unit).end;
        QDateTime shownEnd = running;
        const QTime t = running.time();
        // A period ending at midnight is shown as ending one millisecond earlier, so that its end
        // date is its last day. One running from 01/01 00:00 to 01/02 00:00 shows 01/01 as its
        // end. Only the shown value moves; the next period still starts at 01/02 00:00.
        if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
            shownEnd = running.addMSecs(-1);
        table->setItem(row, ColStart, readOnlyItem(start.toString(pattern)));
        table->setItem(row, ColEnd, readOnlyItem(shownEnd.toString(pattern)));
    }
}

// Returns the message for the user, or an empty string if the cell is acceptable. DT0 and TTSMAX
// need only pass the range check from 0 up, while lengths, counts and multipliers must also be
// above zero. A count of "2.5" fails because toInt gives 0 for it. Columns that are not typed into
// never have a problem.
QString TimeDialog::cellProblem(int row, int column) const
{
    const QString text = cellText(table, row, column);
    const bool real = isValidDouble(text, 0.0, kLargestDouble);
    const bool positiveReal = real && text.toDouble() > 0.0;
    const bool positiveInt = isValidInt(text, 0, std::numeric_limits<int>::max()) && text.toInt() > 0;
    switch (column) {
    case ColLength:
        return positiveReal ? QString() : "Period Length must be > 0.\n\n";
    case ColNstp:
        return positiveInt ? QString() : "No. of Time Steps must be > 0.\n\n";
    case ColTsmult:
    case ColTtsmult:
        return positiveReal ? QString() : "Multiplier must be > 0.\n\n";
    case ColDt0:
        return real ? QString() : "Transport Step Size (DT0) must be >= 0.\n\n";
    case ColMxstrn:
        return positiveInt ? QString() : "Maximum number of transport steps (MXSTRN) must be > 0.\n\n";
    case ColTtsmax:
        return real ? QString() : "Maximum Transport Step Size (TTSMAX) must be >= 0.\n\n";
    default:
        return QString();
    }
}

// Needed even though cells are checked on leaving, because the cell being edited last may not have
// been left yet. The search goes row by row and stops at the first problem, so the user sees one
// message and lands on the cell it is about.
bool TimeDialog::validateTable()
{
    if (table->rowCount() == 0) {
        showMessageBox(kNeedOnePeriod, this);
        return false;
    }
    // Without the pause, moving to the faulty cell would count as leaving another one and could
    // bring up a second message.
    CellSignalPause pause(this);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            const QString problem = cellProblem(row, column);
            if (!problem.isEmpty()) {
                showMessageBox(problem, this);
                table->setCurrentCell(row, column);
                return false;
            }
        }
    }
    return true;
}

void TimeDialog::currentCellChanged(int, int, int previousRow, int previousColumn)
{
    // The previous position is -1 when there was no current cell, and it can lie past the end once
    // rows have gone.
    if (previousRow < 0 || previousColumn < 0 || previousRow >= table->rowCount())
        return;
    const QString problem = cellProblem(previousRow, previousColumn);
    if (!problem.isEmpty()) {
        // Going back is itself a change of current cell; unpaused, it would validate the cell the
        // user had just moved to.
        CellSignalPause pause(this);
        showMessageBox(problem, this);
        table->setCurrentCell(previousRow, previousColumn);
        return;
    }
    // Of the typed columns, the dates depend on the length alone.
    if (previousColumn == ColLength)
        refreshDates();
}

// Inserts a copy of the current row directly below it. With the second of three periods current,
// the copy becomes period 3 and the old third becomes period 4. Without a current cell the first
// row is copied, and an empty table has nothing to copy and stays empty. The inner block ends the
// pause before refreshDates starts its own.
void TimeDialog::addClicked()
{
    {
        CellSignalPause pause(this);
        const int from = std::max(table->currentRow(), 0);
        const int to = from + 1;
        if (from >= table->rowCount())
            return;
        table->insertRow(to);
        table->setItem(to, ColSteady, checkItem(cellCheck(table, from, ColSteady)));
        // Relies on the typed columns being contiguous from ColLength to ColTtsmax. Text is copied
        // into new items because an item can belong to just one cell.
        for (int c = ColLength; c <= ColTtsmax; ++c)
            table->setItem(to, c, editableItem(table->item(from, c) ? table->item(from, c)->text() : QString()));
        table->setItem(to, ColSsflag, checkItem(cellCheck(table, from, ColSsflag)));
        setRowFlags(to);
        renumber();
    }
    refreshDates();
}

// Keeps at least one row, as validateTable demands. With no current cell nothing is removed. The
// discretization itself changes only in accept.
void TimeDialog::deleteClicked()
{
    if (table->rowCount() <= 1) {
        showMessageBox(kNeedOnePeriod, this);
        return;
    }
    {
        CellSignalPause pause(this);
        if (table->currentRow() >= 0)
            table->removeRow(table->currentRow());
        renumber();
    }
    refreshDates();
}

// Sets one value for a whole column, offering the first row's value as the start for typed
// columns. Cancelling or entering a refused value leaves the column as it was. Period, Start and
// End have no entry in the table below, so clicking them does nothing.
void TimeDialog::HorizontalHeaderClicked(int column)
{
    const int rows = table->rowCount();
    if (rows == 0)
        return;
    CellSignalPause pause(this);
    bool ok = false;
    if (column == ColSteady || column == ColSsflag) {
        const QString chosen = askItem("Simulation Type", "Select Value:", {"Transient State", "Steady State"}, ok);
        if (!ok)
            return;
        // Uses the items without a null check: setRow and addClicked put a check item in both of
        // these columns for every row they make.
        for (int row = 0; row < rows; ++row)
            table->item(row, column)->setData(Qt::CheckStateRole, chosen == "Steady State" ? Qt::Checked : Qt::Unchecked);
        return;
    }
    struct Bulk {
        int column;
        const char* title;
        bool integer;
        bool zeroAllowed;
    };
    // zeroAllowed decides what happens to an entered 0: for DT0 it is written to all rows, for the
    // period length the click has no effect.
    static const Bulk bulks[] = {
        {ColLength, "Period Length", false, false},
        {ColNstp, "Number of Time Steps", true, false},
        {ColTsmult, "Time Step Length Multiplier", false, false},
        {ColDt0, "Transport Step Length", false, true},
        {ColMxstrn, "Max. Number of Transport Steps", true, false},
        {ColTtsmult, "Transport Step Length Multiplier", false, false},
        {ColTtsmax, "Maximum Transport Step Size", false, false},
    };
    for (const Bulk& bulk : bulks) {
        if (bulk.column != column)
            continue;
        QString text;
        if (bulk.integer) {
            const int value = askInt(bulk.title, "Enter Value:", cellInt(table, 0, column), ok);
            if (!ok || value <= 0)
                return;
            text = QString::number(value);
        } else {
            const double value = askDouble(bulk.title, "Enter Value:", cellReal(table, 0, column), ok);
            if (!ok || value < 0.0 || (value == 0.0 && !bulk.zeroAllowed))
                return;
            text = realText(value);
        }
        for (int row = 0; row < rows; ++row)
            table->setItem(row, column, editableItem(text));
        if (column == ColLength)
            refreshDates();
        return;
    }
}

// Scales the columns that hold a time; counts and multipliers have no unit and stay. With a factor
// of 24, a length of 1.5 becomes 36. A DT0 or TTSMAX of 0 remains 0 and so keeps its special
// meaning.
void TimeDialog::convertTimes(double factor)
{
    CellSignalPause pause(this);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column : {ColLength, ColDt0, ColTtsmax})
            table->setItem(row, column, editableItem(realText(cellReal(table, row, column) * factor)));
}

// lastTimeUnit is the unit in which the cells are currently expressed, and the combo box holds the
// wanted one. A factor of 1 needs no work, and one of zero or below would turn the lengths into
// values that cellProblem refuses.
void TimeDialog::runAutoUpdate()
{
    if (!cbAutoUpdate->isChecked())
        return;
    const double factor = timeUnitFactor(lastTimeUnit, cbTimeUnit->currentIndex());
    if (factor == 1.0 || factor <= 0.0)
        return;
    convertTimes(factor);
    // Updated together with the cells, so that a further call does not convert the same values
    // twice.
    lastTimeUnit = cbTimeUnit->currentIndex();
    refreshDates();
}

void TimeDialog::timeUnitClicked()
{
    // Must come before lastTimeUnit is overwritten, as the conversion needs the old unit. The
    // assignment that follows covers the case of auto update being off: the numbers stay and are
    // simply taken to be in the new unit. The dates change then too, because 10 days span more
    // than 10 hours.
    runAutoUpdate();
    lastTimeUnit = cbTimeUnit->currentIndex();
    refreshDates();
}

void TimeDialog::autoUpdateChanged()
{
    runAutoUpdate();
}

void TimeDialog::timeFormatChanged()
{
    refreshDates();
}

// The one place where the form reaches the model, and only after the whole table has passed
// validation. Without a discretization the dialog closes and stores nothing.
void TimeDialog::accept()
{
    if (!validateTable())
        return;
    if (ZModflowDiscretization* dis = m_grid.discretization) {
        const int count = table->rowCount();
        dis->NPER = count;
        m_model.timeUnit = cbTimeUnit->currentIndex();
        m_model.datetimeFormat = cbDateTimeFormat->currentIndex();
        // The list is rebuilt from the rows instead of patched, since rows may have been added or
        // removed. Its size must match NPER, which is set from the same count.
        dis->periods.clear();
        for (int row = 0; row < count; ++row) {
            StressPeriod p;
            p.isSteady = cellCheck(table, row, ColSteady) != 0;
            p.Length = cellReal(table, row, ColLength);
            p.nTimeSteps = cellInt(table, row, ColNstp);
            p.TimeStepMultiplier = cellReal(table, row, ColTsmult);
            p.TransportStepSize = cellReal(table, row, ColDt0);
            p.MaxNumberOfTransportSteps = cellInt(table, row, ColMxstrn);
            p.TransportMultipiler = cellReal(table, row, ColTtsmult);
            p.MaxTransportStepSize = cellReal(table, row, ColTtsmax);
            p.SSFlag = cellCheck(table, row, ColSsflag) != 0;
            dis->periods.append(p);
        }
        // The current period is a zero-based index and must stay inside the shortened list: with 3
        // periods left, an index of 4 becomes 2.
        if (m_grid.currentStressPeriod >= count - 1)
            m_grid.currentStressPeriod = count - 1;
        m_model.m_bChanged = true;
        m_session.markProjectChanged();
        // Comes after the list is complete, so that it works on the new periods.
        dis->UpdateTimeSteps();
    }
    XDialog::accept();
}

// Writes the form as it stands, including edits not yet accepted, and leaves the model alone.
// Validation comes first, so an existing file is not truncated for a table that would be refused.
void TimeDialog::saveClicked()
{
    if (!validateTable())
        return;
    const QString name = saveFileName();
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    LastFolder(settingsFilePath()).remember(info.absolutePath());
    // A file that does not exist yet also reports itself as not writable, so existence is tested
    // first to let new names through.
    if (info.exists() && !info.isWritable()) {
        showMessageBox("The selected file is not writable!", this);
        return;
    }
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QList<TimeFile::Row> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        TimeFile::Row r;
        r.steady = cellCheck(table, row, ColSteady) != 0;
        // Real values go out as the cell's own text, which keeps the digits the user typed. The
        // dates are likewise written as displayed, in the chosen format and with the midnight
        // adjustment.
        r.length = table->item(row, ColLength)->text();
        r.nTimeSteps = cellInt(table, row, ColNstp);
        r.timeStepMultiplier = table->item(row, ColTsmult)->text();
        r.transportStepSize = table->item(row, ColDt0)->text();
        r.maxTransportSteps = cellInt(table, row, ColMxstrn);
        r.transportMultiplier = table->item(row, ColTtsmult)->text();
        r.maxTransportStepSize = table->item(row, ColTtsmax)->text();
        r.ssFlag = cellCheck(table, row, ColSsflag) != 0;
        r.start = cellText(table, row, ColStart);
        r.end = cellText(table, row, ColEnd);
        rows.append(r);
    }
    file.write(TimeFile::compose(rows, cbTimeUnit->currentIndex()));
}

void TimeDialog::loadClicked()
{
    const QString name = openFileName();
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    if (info.exists() && !info.isReadable()) {
        showMessageBox("Cannot read the selected file!", this);
        return;
    }
    QFile file(name);
    if (file.open(QIODevice::ReadOnly)) {
        QList<StressPeriod> periods;
        // Starts from the present unit and is passed by reference for the reader to set. The form
        // is touched only once the status is Ok, so a failed read leaves rows and unit unchanged.
        int unit = lastTimeUnit;
        const TimeFile::Status status = TimeFile::read(file, periods, unit);
        if (status != TimeFile::Ok) {
            showMessageBox(TimeFile::message(status), this);
        } else {
            cbTimeUnit->setCurrentIndex(unit);
            // Keeps the remembered unit in step with the loaded lengths. After loading a file in
            // hours, a later choice of Day with auto update on converts from hours, not from the
            // unit in force before the load.
            lastTimeUnit = unit;
            fillTable(periods);
        }
    }
    refreshDates();
}

QString TimeDialog::openFileName()
{
    return QFileDialog::getOpenFileName(this, "Open", LastFolder(settingsFilePath()).path(), "Temporal Discretization File (*.txt)");
}

QString TimeDialog::saveFileName()
{
    return QFileDialog::getSaveFileName(this, "Save ", LastFolder(settingsFilePath()).path(), "Temporal Discretization File (*.txt)");
}

// The first entry is preselected whatever the column holds. As in the two functions below, ok
// turns false when the user cancels, and the returned value must then be ignored.
QString TimeDialog::askItem(const QString& title, const QString& label, const QStringList& items, bool& ok)
{
    return QInputDialog::getItem(this, title, label, items, 0, true, &ok);
}

// The box itself rules out negative numbers and takes up to 12 decimals; zero can be entered, so
// the caller has to decide whether it is allowed.
double TimeDialog::askDouble(const QString& title, const QString& label, double value, bool& ok)
{
    return QInputDialog::getDouble(this, title, label, value, 0.0, kLargestDouble, 12, &ok);
}

// The range starts at 1, matching the rule that counts must be above zero.
int TimeDialog::askInt(const QString& title, const QString& label, int value, bool& ok)
{
    return QInputDialog::getInt(this, title, label, value, 1, 999999999, 1, &ok);
}
