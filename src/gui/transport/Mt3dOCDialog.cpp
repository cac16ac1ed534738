/*
 * Edits the output control of an MT3D or SEAWAT run: which results are saved or printed, how
 * often, and at which times. The options sit in one table and the output times in another, on a
 * second tab that is open only while NPRS is above 0. Times are read from the transport data,
 * typed by hand, or generated from start, end and interval; loaded and generated lists both pass
 * through showOutputTimes. Typed times are checked at once and again on OK, because a refused
 * entry stays in its cell. Storing writes the form into the transport data and then saves it.
 */
#include "gui/transport/Mt3dOCDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "gui/transport/TransportTables.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Shared by the check made while typing and the one made on OK, so both refuse a time with the
// same words.
const char* const kTimeWarning = "Output Time must be >= 0.\n\n";

// The rich help of NPRS: three sentences, three paragraphs.
const char* const kNprsHelp =
    "<html><head/><body><p>If NPRS &lt; 0, simulation results are saved every NPRS transport steps and at the end "
    "of each stress period.</p><p>If NPRS = 0, simulation results are saved at the end of each stress period.</p>"
    "<p>If NPRS &gt; 0, simulation results are saved at the time points defined in Output Times and at the end of "
    "each stress period.</p></body></html>";

// Either help text may be null. A missing whatsThis falls back to the tool tip, and a row with
// neither, such as NPRS, needs its own branch in buildForm.
struct OutputRow {
    const char* name;
    const char* description;
    const char* toolTip;
    const char* whatsThis;
};

// The position of an entry is its table row, so the order must follow the dialog's Row values,
// through which the cells are filled and read.
const OutputRow kOutputRows[Mt3dOCDialog::RowCount] = {
    {"SAVUCN", "Save the calculated concentration values in binary files.",
     "The filename of an active species is MT3Dnnn.UCN, where nnn is the species index number.", nullptr},
    {"IFMTCN", "Print the calculated concentration to the Run Listing file.",
     "Indicating whether the calculated concentration should be printed to the Run Listing file.", nullptr},
    {"IFMTNP", "Print the number of particles in each cell to the Run Listing file.",
     "Indicating whether the number of particles in each cell should be printed to the Run Listing file.", nullptr},
    {"IFMTRF", "Print the model-calculated retardation factor to the Run Listing file.",
     "Indicating whether the model-calculated retardation factor should be printed to the Run Listing file.", nullptr},
    {"IFMTDP", "Print the model-calculated, distance weighted dispersion coefficient to the Run Listing File",
     "Indicating whether the model-calculated, distance weighted dispersion coefficient should be printed to the Run "
     "Listing File.",
     nullptr},
    {"CHKMAS", "Print mass budget summary information to the mass budget file.",
     "The filename of an active species is MT3Dnnn.MAS, where nnn is the species index number.",
     "The filename for an active species is MT3Dnnn.MAS, where nnn is the species index number."},
    {"NPRMAS", "Mass budget summary information is printed every NPRMAS transport step, if CHKMAS is checked.",
     "The filename of an active species is MT3Dnnn.MAS, where nnn is the species index number.",
     "The filename for an active species is MT3Dnnn.MAS, where nnn is the species index number."},
    {"NPRS",
     "If NPRS < 0, simulation results are saved every NPRS transport steps and at the end of each stress period. If "
     "NPRS = 0, simulation results are saved at the end of each stress period. If NPRS > 0, simulation results are "
     "saved at the time points defined in Output Times and at the end of each stress period.",
     nullptr, nullptr},
};

}  // namespace

Mt3dOCDialog::Mt3dOCDialog(QWidget* parent, ZMt3dData* transport, const ModelGrid* grid, ModelSessionLink* session,
                           const QString& settingsFile)
    : XTableStateDialog(parent, 4, settingsFile), m_transport(transport), m_grid(grid), m_session(session)
{
    bool waitSet = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/Mt3dOCDialog");
    buildForm();
    // Both tables come from buildForm, so their state can be registered only after it.
    keepTableStateUnder(MT3DOCTable, QStringLiteral("MT3DOCTable"));
    keepTableStateUnder(MT3DOutputTimeTable, QStringLiteral("MT3DOutputTimeTable"));
    restoreState();
    // Also makes the first connections, for the NPRS box and the time table, because it creates or
    // fills those widgets.
    loadSettings();
    connect(pbCancel, &QPushButton::clicked, this, &Mt3dOCDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &Mt3dOCDialog::accept);
    connect(pbApply, &QPushButton::clicked, this, &Mt3dOCDialog::apply_clicked);
    connect(pbDefault, &QPushButton::clicked, this, &Mt3dOCDialog::default_clicked);
    restoreWaitCursor(waitSet);
}

void Mt3dOCDialog::buildForm()
{
    setObjectName(QStringLiteral("Mt3dOCDialog"));
    setWindowTitle(QStringLiteral("Output Control (MT3D/SEAWAT)"));
    resize(752, 524);
    setSizeGripEnabled(true);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    QList<TransportTables::Row> rows;
    // Hands only name and description to the shared table builder; the help texts are added in the
    // loop below.
    for (const OutputRow& row : kOutputRows)
        rows.append(TransportTables::Row{row.name, row.description});
    MT3DOCTable = TransportTables::parameterTable(
        QStringLiteral("MT3DOCTable"),
        {QStringLiteral("Variable"), QStringLiteral("Value"), QStringLiteral("Description")}, rows);
    MT3DOCTable->setAlternatingRowColors(false);
    for (int row = 0; row < RowCount; ++row) {
        QTableWidgetItem* description = MT3DOCTable->item(row, 2);
        const OutputRow& text = kOutputRows[row];
        // NPRS has no help texts in the array and uses the rich text instead. Skipping the rest of
        // the loop keeps its null pointers away from ninePointHelp.
        if (row == NPRS) {
            // Column 1 is left out because its editor does not exist yet. loadSettings gives the
            // spin box the same help.
            for (int column : {0, 2})
                MT3DOCTable->item(row, column)->setToolTip(QLatin1String(kNprsHelp));
            description->setWhatsThis(QLatin1String(kNprsHelp));
            continue;
        }
        description->setToolTip(TransportTables::ninePointHelp(text.toolTip));
        description->setWhatsThis(TransportTables::ninePointHelp(text.whatsThis ? text.whatsThis : text.toolTip));
    }

    tabWidget = new QTabWidget;
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    auto* optionsTab = new QWidget;
    optionsTab->setObjectName(QStringLiteral("tab"));
    (new QGridLayout(optionsTab))->addWidget(MT3DOCTable, 0, 0);
    tabWidget->addTab(optionsTab, QStringLiteral("Output Options"));
    // Must be the second tab: NPRSValueChanged and accept address it as index 1. The call also
    // creates the time fields and buttons used in the tab order below.
    tabWidget->addTab(buildOutputTimePage(), QStringLiteral("Output Times"));
    tabWidget->setCurrentIndex(0);

    pbOK = TransportTables::namedButton("pbOK", QStringLiteral("&OK"));
    pbCancel = TransportTables::namedButton("pbCancel", QStringLiteral("&Cancel"));
    pbCancel->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(tabWidget, 0, 0);
    // The null stands in the place of the import button, which this dialog does not have.
    layout->addLayout(TransportTables::buttonRow(nullptr, pbOK, pbCancel), 1, 0);

    // Set only now that the layouts have placed the widgets in the dialog, as setTabOrder needs
    // both widgets in the same window.
    setTabOrder(MT3DOCTable, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, leStartTime);
    setTabOrder(leStartTime, leEndTime);
    setTabOrder(leEndTime, leTimeInterval);
    setTabOrder(leTimeInterval, pbApply);
    setTabOrder(pbApply, MT3DOutputTimeTable);
    setTabOrder(MT3DOutputTimeTable, tabWidget);
}

QWidget* Mt3dOCDialog::buildOutputTimePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("OutputTimeTab"));
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("groupBox"));
    // Keeps the input column narrow, so that extra width goes to the list of times.
    group->setMaximumWidth(240);
    leStartTime = new QLineEdit;
    leStartTime->setObjectName(QStringLiteral("leStartTime"));
    leEndTime = new QLineEdit;
    leEndTime->setObjectName(QStringLiteral("leEndTime"));
    leTimeInterval = new QLineEdit;
    leTimeInterval->setObjectName(QStringLiteral("leTimeInterval"));
    auto* fields = new QGridLayout;
    const std::pair<const char*, QLineEdit*> labelled[] = {
        {"Start Time:", leStartTime}, {"End Time:", leEndTime}, {"Time Interval:", leTimeInterval}};
    for (int row = 0; row < 3; ++row) {
        fields->addWidget(new QLabel(QLatin1String(labelled[row].first)), row, 0);
        fields->addWidget(labelled[row].second, row, 1);
    }
    auto* hint = new QLabel(QStringLiteral(
        "Specify the Start Time, End Time, and Time Interval, then click Apply to generate a list of output times at "
        "which the simulation results are saved. \n\nTime values are expressed in the simulation time. The model time "
        "unit is used."));
    hint->setObjectName(QStringLiteral("label_4"));
    hint->setWordWrap(true);
    pbDefault = TransportTables::namedButton("pbDefault", QStringLiteral("Set Default"));
    pbApply = TransportTables::namedButton("pbApply", QStringLiteral("Apply"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbDefault);
    buttons->addWidget(pbApply);
    auto* column = new QVBoxLayout(group);
    column->addLayout(fields);
    column->addWidget(hint);
    column->addStretch();
    column->addLayout(buttons);

    // Starts without rows; showOutputTimes sets their number from the list it is given.
    MT3DOutputTimeTable = new QTableWidget(0, 1);
    MT3DOutputTimeTable->setObjectName(QStringLiteral("MT3DOutputTimeTable"));
    MT3DOutputTimeTable->setHorizontalHeaderLabels({QStringLiteral("Output Time")});
    MT3DOutputTimeTable->verticalHeader()->setDefaultSectionSize(60);
    MT3DOutputTimeTable->verticalHeader()->setFixedWidth(40);
    MT3DOutputTimeTable->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    MT3DOutputTimeTable->horizontalHeader()->setStretchLastSection(true);
    // Lets editing start from any trigger, such as a single click or a key press, so times can be
    // typed one after another.
    MT3DOutputTimeTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    MT3DOutputTimeTable->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(group);
    layout->addWidget(MT3DOutputTimeTable);
    return page;
}

void Mt3dOCDialog::loadSettings()
{
    if (!m_transport)
        return;
    // Refreshes the transport data from the stored settings, so the form starts from what was last
    // saved.
    m_transport->readXML();
    const ZMt3dData& t = *m_transport;
    const std::pair<Row, bool> checks[] = {{SAVUCN, t.SAVUCN}, {IFMTCN, t.IFMTCN}, {IFMTNP, t.IFMTNP},
                                           {IFMTRF, t.IFMTRF}, {IFMTDP, t.IFMTDP}, {CHKMAS, t.CHKMAS}};
    // The pairs bind each flag to its row by name, so this part does not depend on the order of
    // the array.
    for (const auto& [row, on] : checks)
        setCellCheckItem(MT3DOCTable, row, 1, on);
    setCellSpinBox(MT3DOCTable, NPRMAS, 1, t.NPRMAS, 0, 999999999);
    // Negative values are allowed because the sign chooses the mode: below 0 counts transport
    // steps, 0 means the end of each stress period, above 0 uses the listed times.
    setCellSpinBox(MT3DOCTable, NPRS, 1, t.NPRS, -999999999, 999999999);
    MT3DOCTable->cellWidget(NPRS, 1)->setToolTip(QLatin1String(kNprsHelp));
    TransportTables::lockNameAndDescription(MT3DOCTable, 26);
    // Connected here because the spin box is created just above, and only after its value is set,
    // so that loading sends no signal to the slot.
    connect(qobject_cast<QSpinBox*>(MT3DOCTable->cellWidget(NPRS, 1)), qOverload<int>(&QSpinBox::valueChanged), this,
            &Mt3dOCDialog::NPRSValueChanged);

    showOutputTimes(t.TIMPRS);
    leStartTime->setText(TransportTables::numberText(t.OutputTimeStart));
    leEndTime->setText(TransportTables::numberText(t.OutputTimeEnd));
    leTimeInterval->setText(TransportTables::numberText(t.OutputTimeInterval));
    // Called by hand for the same reason: without it the tab of output times would stay enabled
    // for a loaded NPRS of 0 or less.
    NPRSValueChanged(t.NPRS);
}

void Mt3dOCDialog::showOutputTimes(const QList<double>& times)
{
    // A table reports cellChanged for changes made by code too, so without this each filled cell
    // would run the check in ValueChanged. It also keeps the connect below from adding a second
    // connection, which would show each warning twice.
    disconnect(MT3DOutputTimeTable, &QTableWidget::cellChanged, this, &Mt3dOCDialog::ValueChanged);
    MT3DOutputTimeTable->setRowCount(times.size());
    // Removes the old items, so no text of the previous list remains in a row that is reused. An
    // empty list leaves a table without rows.
    MT3DOutputTimeTable->clearContents();
    for (int row = 0; row < times.size(); ++row)
        setCellEditableText(MT3DOutputTimeTable, row, 0, TransportTables::numberText(times.at(row)));
    connect(MT3DOutputTimeTable, &QTableWidget::cellChanged, this, &Mt3dOCDialog::ValueChanged);
}

void Mt3dOCDialog::NPRSValueChanged(int value)
{
    // Only disables the page. The times stay in the table and are still stored, so they are there
    // again when NPRS goes back above 0.
    tabWidget->setTabEnabled(1, value > 0);
}

void Mt3dOCDialog::ValueChanged(int row, int column)
{
    const QString text = getCellText(MT3DOutputTimeTable, row, column);
    // Zero is accepted as the lowest time; the upper limit only demands a finite double.
    if (isValidDouble(text, 0.0, std::numeric_limits<double>::max()))
        return;
    showMessageBox(QLatin1String(kTimeWarning), this);
    // Puts the cursor back on the refused cell but keeps its text for correction, which is why
    // accept has to check again.
    MT3DOutputTimeTable->setCurrentCell(row, column);
}

void Mt3dOCDialog::apply_clicked()
{
    // Text that is not a number counts as 0, so an unreadable interval ends in one of the two
    // refusals below whenever the end is not before the start.
    const double start = toDoubleOrZero(leStartTime->text());
    const double end = toDoubleOrZero(leEndTime->text());
    const double interval = toDoubleOrZero(leTimeInterval->text());
    // Tested before the list is built, so a huge list is never started. An interval of 0 gives
    // infinity and is refused here, unless start and end are equal: 0/0 is not a number, the
    // comparison is false, and the next check catches it.
    if (std::fabs((end - start) / interval) > kMaximumIntervals) {
        showMessageBox(QStringLiteral("Cannot proceed. The settings will result in the number \nof output times "
                                      "greater than 10,000."),
                       this);
        return;
    }
    // Repeated additions that never pass the end would never finish.
    if (!(interval > 0.0) && !(end < start)) {
        showMessageBox(QStringLiteral("The Time Interval must be > 0."), this);
        return;
    }
    QList<double> times;
    // The end counts if it is hit exactly: 0 to 100 in steps of 10 gives eleven times. An end
    // before the start passes both checks, skips the loop and so empties the table.
    for (double t = start; t <= end; t += interval) {
        times.append(t);
        // Stops when the step is too small to move the time. Near 1e17 neighbouring doubles are 16
        // apart, so adding 1 gives the same number again and the loop would not end.
        if (t + interval <= t)
            break;
    }
    showOutputTimes(times);
}

void Mt3dOCDialog::default_clicked()
{
    // Falls back to 0 without a grid or its discretization. The interval is then 0 as well, and
    // apply_clicked refuses it with its message.
    const double length = m_grid && m_grid->discretization ? m_grid->discretization->GetSimulationLength() : 0.0;
    leStartTime->setText(TransportTables::numberText(0.0));
    leEndTime->setText(TransportTables::numberText(length));
    // Ten equal steps over the whole simulation: a length of 50 gives an interval of 5 and times
    // from 0 to 50.
    leTimeInterval->setText(TransportTables::numberText(length / 10.0));
    // Works from the text just written into the three fields, so the default list is built by the
    // same rules as one requested by the user.
    apply_clicked();
}

// Applies the same test as ValueChanged to the whole table and returns the first row that fails,
// or -1 if none does, which includes an empty table.
int Mt3dOCDialog::firstInvalidTimeRow() const
{
    for (int row = 0; row < MT3DOutputTimeTable->rowCount(); ++row)
        if (!isValidDouble(getCellText(MT3DOutputTimeTable, row, 0), 0.0, std::numeric_limits<double>::max()))
            return row;
    return -1;
}

void Mt3dOCDialog::accept()
{
    // A time refused when it was typed must not be stored as it stands.
    const int invalid = firstInvalidTimeRow();
    // Checked even while the times page is disabled, since the times are stored whatever NPRS is.
    if (invalid >= 0) {
        showMessageBox(QLatin1String(kTimeWarning), this);
        // A disabled page cannot be edited, so the dialog turns to it only when it is enabled. In
        // either case it stays open and nothing is stored.
        if (tabWidget->isTabEnabled(1))
            tabWidget->setCurrentIndex(1);
        MT3DOutputTimeTable->setCurrentCell(invalid, 0);
        return;
    }
    storeSettings();
    XTableStateDialog::accept();
}

void Mt3dOCDialog::storeSettings()
{
    if (!m_transport)
        return;
    ZMt3dData& t = *m_transport;
    // MT3D reads its output control from the basic transport package, so that package is the one
    // marked as changed.
    if (t.btn) {
        t.btn->setStatus(ZModflowPackage::DataChanged);
        t.btn->setModifiedDateTime(QDateTime::currentDateTimeUtc());
    }
    auto checked = [this](Row row) { return getCellCheckItem(MT3DOCTable, row, 1) != 0; };
    t.SAVUCN = checked(SAVUCN);
    t.IFMTCN = checked(IFMTCN);
    t.IFMTNP = checked(IFMTNP);
    t.IFMTRF = checked(IFMTRF);
    t.IFMTDP = checked(IFMTDP);
    t.CHKMAS = checked(CHKMAS);
    t.NPRMAS = getCellSpinBoxValue(MT3DOCTable, NPRMAS, 1);
    t.NPRS = getCellSpinBoxValue(MT3DOCTable, NPRS, 1);
    t.OutputTimeStart = toDoubleOrZero(leStartTime->text());
    t.OutputTimeEnd = toDoubleOrZero(leEndTime->text());
    t.OutputTimeInterval = toDoubleOrZero(leTimeInterval->text());
    // Cleared first, since the loop appends and would otherwise add the new times after the old
    // ones. The cells have passed the check in accept by now.
    t.TIMPRS.clear();
    for (int row = 0; row < MT3DOutputTimeTable->rowCount(); ++row)
        t.TIMPRS.append(getCellDouble(MT3DOutputTimeTable, row, 0));
    // The basic transport package carries the change flags if it exists. Without it the session is
    // told, so the project still counts as changed.
    if (t.btn)
        t.btn->setModifiedFlags();
    else if (m_session)
        m_session->markProjectChanged();
    // Must stay last: it saves the fields set above, and the next loadSettings reads them back
    // from there.
    t.writeXML();
}

