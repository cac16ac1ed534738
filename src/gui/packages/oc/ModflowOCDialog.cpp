/*
 * Shows the output-control settings as a table of options, a frequency tab and a grid of time
 * steps, and writes them back to the package when OK passes its check. The constructor builds the
 * widgets, then fills them from the package and the model's run settings; until OK the edits live
 * in the widgets alone. On OK, accept validates the two numbers, compares new values with old ones
 * to find which other packages need marking as changed, and then overwrites the old values. That
 * comparison has to come before the overwriting, and table rows, enum values and row texts have to
 * stay in the same order.
 */
#include "gui/packages/oc/ModflowOCDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XComboBox.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/oc/ZModflowOCPackage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Fixed texts of one table row: key becomes the label in the hidden vertical header, term goes
// into column 0 and description into column 2. The editable value sits between them in column 1
// and is not part of this struct.
struct RowText {
    const char* key;
    const char* term;
    const char* description;
};

// Indexed by the Row enum, so entries must follow its order: entry 7 is STREAMFLOWOUT_STR because
// STROutput is 7. Inserting a row in one place but not in the other would put the texts beside the
// wrong values. The array size catches an entry too many at compile time, but not one too few,
// which would leave null texts at the end.
const RowText kRows[ModflowOCDialog::RowCount] = {
    {"PRINTINPUT", "Print Input Data", "Print input values in the run listing file (modflow.list)"},
    {"PRINTHEAD", "Print Head", "Print hydraylic head in the run listing file (modflow.list)"},
    {"PRINTDD", "Print Drawdown", "Print drawdown in the run listing file (modflow.list)"},
    {"SAVEHEAD", "Save Head", "Save hydraylic head in the binary file (modflow.head)"},
    {"SAVEDD", "Save Drawdown", "Save drawdown in the binary file (modflow.drawdown)"},
    {"SAVEFLOW", "Save Flow", "Save cell-by-cell flow terms in the binary file (modflow.flow)"},
    {"SAVEVADOSEZONEET", "Save Infiltration and Unsaturated Zone ET",
     "If this box is checked, infiltration and unsaturated zone ET from the UZF Package are saved in the "
     "cell-by-cell flow file (modflow.flow)"},
    {"STREAMFLOWOUT_STR", "STR Output",
     "If Save Flow is not checked or None is selected, no STR Output is produced. If Save Flow is checked and Save "
     "Streamflow Out is selected, streamflow out of each reach of the STR Package will be saved in the file "
     "'modflow.flow'. "},
    {"STREAMFLOWOUT_SFR2", "SFR2 Output",
     "If Save Flow is checked and Print Streamflow Terms is selected, streamflow terms of each reach will be printed "
     "in the text file 'modflow.sfr2.list'. Streamflow terms include inflows, outflows, stream depth, width, "
     "streambed conductance, and head difference and gradient across the streambed."},
    {"FLOWFORMAT", "Compact Format",
     "Save cell-by-cell flow terms (of the binary file 'modflow.flow') in the compact budget format. Note that "
     "ZoneBudget may not work correctly if SFR2 Output is set to \"Save Streamflow Out\" and this box is checked."},
    {"LINKMT3D", "LinkMT3D", "Save flow-transport link data (modflow.linkmt3d)"},
    {"LAK", "LAK",
     "Include LAK terms in the flow-transport link data (LAK terms are required by the Lake Transport Package)"},
    {"SFR", "SFR",
     "Include SFR terms in the flow-transport link data (SFR terms are required by the Streamflow Transport Package)"},
    {"IPHDRY", "IPHDRY",
     "In the UPW Package, set head value to HDRY when head value is less than 1E-04 above the cell bottom "},
    {"HNODFLOW", "HNOFLOW", "Value to be assigned as the hydraulic head of no-flow cells"},
    {"HDRY", "HDRY", "Value to be assigned as the hydraulic head of cells what went dry during a simulation"},
};

// Exact comparison without a tolerance, so the smallest edit counts as a change. NaN on either
// side counts as different, even against another NaN, so such a value leads to marking the package
// rather than skipping it.
bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

}  // namespace

// The order matters: buildForm creates the table that m_stateTable points to and the buttons that
// are connected below, and all of these are null before it. The settings group and state table are
// set ahead of restoreState because that call takes no arguments.
ModflowOCDialog::ModflowOCDialog(QWidget* parent, ZModflowOCPackage* oc, const QString& settingsFile)
    : XTableStateDialog(parent, 1, settingsFile), m_oc(oc)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowOCDialog");
    buildForm();
    m_stateTable = table;
    restoreState();
    fillFromPackage();
    connect(pbOK, &QPushButton::clicked, this, &ModflowOCDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowOCDialog::reject);
}

// Guards the access to the grid, the package set and the run settings. fillFromPackage and accept
// test it once; fillReferenceTable and storeToPackage rely on that and do not test again. The null
// test has to stay first, as the second half dereferences the package.
bool ModflowOCDialog::ownedByModel() const
{
    return m_oc && m_oc->modelServices().belongsToModel();
}

// Creates the widgets without values. Most are made without a parent and are adopted later by a
// layout or the tab widget, so a widget that is added to neither would not be deleted with the
// dialog.
void ModflowOCDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Modflow Output Control"));
    resize(814, 545);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setSizeGripEnabled(true);

    table = new QTableWidget(RowCount, 3);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels({QStringLiteral("Term"), QStringLiteral("Value"), QStringLiteral("Variable")});
    // Starts at 1, so the heading of the Term column keeps the default alignment.
    for (int c = 1; c < 3; ++c)
        table->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QStringList keys;
    for (const RowText& row : kRows)
        keys << QLatin1String(row.key);
    table->setVerticalHeaderLabels(keys);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->setAlternatingRowColors(false);
    table->setLineWidth(1);

    sbPeriod = new QSpinBox;
    sbPeriod->setObjectName(QStringLiteral("sbPeriod"));
    sbTimestep = new QSpinBox;
    sbTimestep->setObjectName(QStringLiteral("sbTimestep"));
    // QSpinBox clamps what it is given: a negative frequency in the package would be shown as 0,
    // and then stored as 0 on OK.
    for (QSpinBox* box : {sbPeriod, sbTimestep})
        box->setRange(0, 99999999);
    cbIncludeFirstTimeStep = new QCheckBox(QStringLiteral("Save the Result of the First Time Step of Each Stress Period"));
    cbIncludeFirstTimeStep->setObjectName(QStringLiteral("cbIncludeFirstTimeStep"));
    cbIncludeFirstTimeStep->setToolTip(
        QStringLiteral("if this box is checked, the results of the first time step of each stress period are saved."));
    cbIncludeLastTimeStep = new QCheckBox(QStringLiteral("Save the Result of the Last Time Step of Each Stress Period"));
    cbIncludeLastTimeStep->setObjectName(QStringLiteral("cbIncludeLastTimeStep"));
    cbIncludeLastTimeStep->setToolTip(
        QStringLiteral("if this box is checked, the results of the last time step of each stress period are saved."));
    auto* frequency = new QGroupBox(QStringLiteral("Output Frequency"));
    frequency->setToolTip(QStringLiteral(
        "The simulation results are saved whenever the time steps and stress\nperiods are an even multiple of the "
        "output frequency. Set the output\nfrequency to zero, if only the result of the last stress period or \nthe "
        "last time step should be saved."));
    frequency->setWhatsThis(frequency->toolTip().remove(QLatin1Char('\n')));
    auto* frequencyLayout = new QVBoxLayout(frequency);
    // The element type is deduced from the first entry, which is why only that one spells out
    // std::pair.
    for (const auto& [text, box] : {std::pair{"Stress Period:", sbPeriod}, {"Time Step:", sbTimestep}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QLatin1String(text)));
        row->addWidget(box);
        row->addStretch();
        frequencyLayout->addLayout(row);
    }
    frequencyLayout->addWidget(cbIncludeFirstTimeStep);
    frequencyLayout->addWidget(cbIncludeLastTimeStep);
    frequencyLayout->addStretch();
    auto* frequencyTab = new QWidget;
    (new QVBoxLayout(frequencyTab))->addWidget(frequency);

    tabWidget = new QTabWidget;
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->addTab(table, QStringLiteral("Output Options"));
    tabWidget->addTab(frequencyTab, QStringLiteral("Output Frequency"));
    tabWidget->addTab(buildReferenceTab(), QStringLiteral("Drawdown Reference"));
    tabWidget->setCurrentIndex(0);

    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // Push buttons in a QDialog are auto-default, so Cancel would take over the Enter key when it
    // gets the focus. Turning this off leaves Enter to OK.
    pbCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    layout->addLayout(buttons);
    // Qt can only chain widgets of the same window, so the tab order is set after the layout on
    // the dialog has adopted them all.
    setTabOrder(sbPeriod, sbTimestep);
    setTabOrder(sbTimestep, cbIncludeFirstTimeStep);
    setTabOrder(cbIncludeFirstTimeStep, cbIncludeLastTimeStep);
    setTabOrder(cbIncludeLastTimeStep, pbOK);
    setTabOrder(pbOK, pbCancel);
}

// Starts with no rows; fillReferenceTable sets the row count once the model's time steps are
// known. The returned tab has no parent yet, and the caller hands it to the tab widget.
QWidget* ModflowOCDialog::buildReferenceTab()
{
    referenceTable = new QTableWidget(0, ReferenceColumnCount);
    referenceTable->setObjectName(QStringLiteral("referenceTable"));
    referenceTable->setHorizontalHeaderLabels(
        {QStringLiteral("Stress Period"), QStringLiteral("Time Step"), QStringLiteral("Reset Drawdown Reference")});
    referenceTable->verticalHeader()->hide();
    referenceTable->horizontalHeader()->setStretchLastSection(true);
    referenceTable->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    auto* note = new QLabel(QStringLiteral(
        "Drawdowns are measured from the starting heads. At the end of a checked time step the reference is reset "
        "to the heads of that step: the drawdowns of the steps after it are measured from them."));
    note->setWordWrap(true);
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(note);
    layout->addWidget(referenceTable);
    return tab;
}

// The rows of the model's time steps, the steps of the package's drawdown references checked.
void ModflowOCDialog::fillReferenceTable()
{
    // Without a discretization there are no time steps to list, and the table keeps zero rows.
    const ZModflowDiscretization* dis = m_oc->grid().discretization;
    if (!dis)
        return;
    const QList<QPair<int, int>>& references = m_oc->DrawdownReferenceSteps;
    const QString toolTip = QStringLiteral("Reset the drawdown reference to the heads at the end of this time step");
    int rows = 0;
    // A negative step count adds nothing here, matching the loop below, which does not run for it.
    // Periods with 3, 0 and 2 steps give 5 rows: (1,1), (1,2), (1,3), (3,1) and (3,2).
    for (const StressPeriod& period : dis->periods)
        rows += qMax(period.nTimeSteps, 0);
    referenceTable->setRowCount(rows);
    int row = 0;
    // Periods and steps count from 1, as in the package's list of references, while the list of
    // periods is indexed from 0. The row number runs on across periods and is not reset for each
    // one.
    for (int period = 1; period <= dis->periods.size(); ++period) {
        for (int step = 1; step <= dis->periods.at(period - 1).nTimeSteps; ++step, ++row) {
            setCellText(referenceTable, row, ReferencePeriod, QString::number(period));
            setCellText(referenceTable, row, ReferenceStep, QString::number(step));
            // Enabled but not editable: checkedReferenceSteps reads the period and step back from
            // these texts, so they must stay as written. The items exist at this point because
            // setCellText has just filled the cells.
            for (int column : {ReferencePeriod, ReferenceStep})
                referenceTable->item(row, column)->setFlags(Qt::ItemIsEnabled);
            setCellCheckItem(referenceTable, row, ResetReference, references.contains({period, step}), toolTip);
        }
    }
}

// Turns the checked rows back into 1-based (period, step) pairs. The result follows the row order,
// so it is sorted by period and then by step whatever the order of the package's list was.
QList<QPair<int, int>> ModflowOCDialog::checkedReferenceSteps() const
{
    QList<QPair<int, int>> steps;
    for (int row = 0; row < referenceTable->rowCount(); ++row)
        if (getCellCheckItem(referenceTable, row, ResetReference) != 0)
            steps.append({getCellInt(referenceTable, row, ReferencePeriod), getCellInt(referenceTable, row, ReferenceStep)});
    return steps;
}

// Copies the package and the run settings into the widgets. The value column gets its combo boxes,
// check items and number cells here, not in buildForm.
void ModflowOCDialog::fillFromPackage()
{
    if (!ownedByModel())
        return;
    // Comes before the first member is read; storeToPackage makes the matching SetBasicSettingsXML
    // call after the last one is written.
    m_oc->GetBasicSettingsXML();
    sbPeriod->setValue(m_oc->OutputFrequencyPeriod);
    sbTimestep->setValue(m_oc->OutputFrequencyTimeStep);
    cbIncludeFirstTimeStep->setChecked(m_oc->IncludeFirstTimeStep);
    cbIncludeLastTimeStep->setChecked(m_oc->IncludeLastTimeStep);
    fillReferenceTable();

    // The position in the list is the stored option: 0 is Save Streamflow Out and 1 is None.
    // Reordering or inserting items would change the meaning of values already stored.
    auto* str = new XComboBox(table, STROutput, 1);
    str->addItems({QStringLiteral("Save Streamflow Out"), QStringLiteral("None")});
    str->setCurrentIndex(m_oc->STROutputOption);
    setCellWidgetAndResizeRow(table, STROutput, 1, str);
    // Here None is 2, not 1 as for STR, because Print Streamflow Terms stands between. The two
    // option numbers are therefore not interchangeable.
    auto* sfr = new XComboBox(table, SFR2Output, 1);
    sfr->addItems({QStringLiteral("Save Streamflow Out"), QStringLiteral("Print Streamflow Terms"), QStringLiteral("None")});
    sfr->setCurrentIndex(m_oc->SFR2OutputOption);
    setCellWidgetAndResizeRow(table, SFR2Output, 1, sfr);

    // IPHDRY, HNOFLOW and HDRY are kept in the run settings rather than in the output control
    // package.
    const ModflowRunSettings* settings = &m_oc->runSettings();
    // Each value is paired with its row, so the order within this list is free. A new check row
    // needs an entry here and a matching line in storeToPackage.
    const std::pair<Row, bool> checks[] = {
        {PrintInput, m_oc->PrintInputValues}, {PrintHead, m_oc->PrintHead}, {PrintDrawdown, m_oc->PrintDrawdown},
        {SaveHead, m_oc->SaveHead}, {SaveDrawdown, m_oc->SaveDrawdown}, {SaveFlow, m_oc->SaveFlow},
        {SaveUnsatZoneET, m_oc->SaveUnsatZoneETAndInfiltration}, {CompactFormat, m_oc->CompactBudget != 0},
        {LinkMT3D, m_oc->SaveLinkMT3D}, {LinkLAK, m_oc->SaveLAK}, {LinkSFR, m_oc->SaveSFR},
        {IPHDRY, settings->IPHDRY},
    };
    for (const auto& [row, on] : checks)
        setCellCheckItem(table, row, 1, on);
    // With 15 significant digits a number shows in short form, 1e30 as 1E+30, and a decimal
    // entered with up to 15 digits keeps them all, so an untouched cell does not look like an edit
    // on OK.
    setCellEditableText(table, HNOFLOW, 1, QStringLiteral("%1").arg(settings->HNOFLOW, 0, 'G', 15));
    setCellEditableText(table, HDRY, 1, QStringLiteral("%1").arg(settings->HDRY, 0, 'G', 15));
    for (int row = 0; row < RowCount; ++row) {
        table->setRowHeight(row, 26);
        setCellText(table, row, 0, QLatin1String(kRows[row].term));
        setCellText(table, row, 2, QLatin1String(kRows[row].description));
        for (int column : {0, 2})
            table->item(row, column)->setFlags(Qt::ItemIsEnabled);
    }
}

// Checks the two free-text numbers, HNOFLOW first, and reports one problem at a time. It changes
// nothing in the package, so a refused OK leaves the dialog open and the model as it was.
bool ModflowOCDialog::CheckValues()
{
    // lowest() is the most negative double. min() would be the smallest positive one and would
    // rule out negative head values such as -999.
    const double lowest = std::numeric_limits<double>::lowest(), highest = std::numeric_limits<double>::max();
    QString message;
    const QString hnoflow = getCellText(table, HNOFLOW, 1), hdry = getCellText(table, HDRY, 1);
    if (hnoflow.trimmed().isEmpty() || !isValidDouble(hnoflow, lowest, highest))
        message = QStringLiteral("HNOFLOW must be a numeric value.");
    else if (hdry.trimmed().isEmpty() || !isValidDouble(hdry, lowest, highest))
        message = QStringLiteral("HDRY must be a numeric value.");
    if (message.isEmpty())
        return true;
    showMessageBox(message, this);
    // OK can be pressed from another tab, so the one holding the faulty cell is brought to the
    // front before the table takes the focus.
    tabWidget->setCurrentIndex(0);
    table->setFocus();
    return false;
}

// Accepts null, so callers can pass the result of a package lookup directly when the model may not
// have that package.
void ModflowOCDialog::markModified(ZModflowPackage* package)
{
    if (package)
        package->setStatus(ZModflowPackage::DataChanged);
}

// Validation, marking, storing, then closing. A failed check returns before anything has been
// touched.
void ModflowOCDialog::accept()
{
    if (!CheckValues())
        return;
    if (ownedByModel()) {
        // The output control package is marked on every OK that passes the check, whether or not a
        // value was edited; the other packages are marked only for a changed value that concerns
        // them.
        m_oc->setStatus(ZModflowPackage::DataChanged);
        const ModelPackageSet* packages = &m_oc->packageSet();
        const int str = getCellComboBoxIndex(table, STROutput, 1);
        const int sfr = getCellComboBoxIndex(table, SFR2Output, 1);
        // Must run before storeToPackage, which overwrites the option compared here. STR is marked
        // only if its status is FileBuilt: going from 0 to 1 then turns it into DataChanged, while
        // any other status is left alone. SFR2 is handled in the same way below.
        if (str != m_oc->STROutputOption && packages->typedPackage(PackageKind::STR) &&
            packages->typedPackage(PackageKind::STR)->status() == ZModflowPackage::FileBuilt)
            markModified(packages->typedPackage(PackageKind::STR));
        if (sfr != m_oc->SFR2OutputOption && packages->typedPackage(PackageKind::SFR2) &&
            packages->typedPackage(PackageKind::SFR2)->status() == ZModflowPackage::FileBuilt)
            markModified(packages->typedPackage(PackageKind::SFR2));
        storeToPackage();
    }
    // The signal comes last, so a receiver finds the dialog already accepted and the package
    // already updated.
    saveState();
    QDialog::accept();
    emit closed(this);
}

// Works in two halves: first the table is compared with the old values to mark the affected
// packages, then the old values are replaced. An assignment moved above its comparison would make
// both sides equal, and the package would no longer be marked.
void ModflowOCDialog::storeToPackage()
{
    auto checked = [this](Row row) { return getCellCheckItem(table, row, 1) != 0; };
    const ModelPackageSet* packages = &m_oc->packageSet();
    ModflowRunSettings* settings = &m_oc->runSettings();
    // Relies on CheckValues having passed, since the conversion falls back to zero for text it
    // cannot read.
    const double hnoflow = toDoubleOrZero(getCellText(table, HNOFLOW, 1));
    const double hdry = toDoubleOrZero(getCellText(table, HDRY, 1));
    // Each of the two numbers concerns different packages: a new HNOFLOW marks Basic, a new HDRY
    // marks every flow package kind the model has. Changing HDRY from 1E+30 to -1E+30 therefore
    // leaves Basic unmarked.
    if (differs(hnoflow, settings->HNOFLOW))
        markModified(packages->typedPackage(PackageKind::Basic));
    if (differs(hdry, settings->HDRY))
        for (PackageKind flow : PackageKindTable::flowPackageKinds())
            markModified(packages->typedPackage(flow));
    // IPHDRY is written into the UPW file, the unsaturated-zone flag read by the UZF package.
    if (checked(IPHDRY) != settings->IPHDRY)
        markModified(packages->typedPackage(PackageKind::UPW));
    if (checked(SaveUnsatZoneET) != m_oc->SaveUnsatZoneETAndInfiltration)
        markModified(packages->typedPackage(PackageKind::UZF));
    // The print flag reaches many packages, so each one is asked whether it depends on it instead
    // of being listed here.
    if (checked(PrintInput) != m_oc->PrintInputValues)
        for (ZModflowPackage* package : packages->packages)
            if (package->isPrintFlagDependent())
                markModified(package);

    // From here on the old values are gone, so a comparison for a new setting belongs above this
    // line.
    m_oc->PrintInputValues = checked(PrintInput);
    m_oc->PrintHead = checked(PrintHead);
    m_oc->PrintDrawdown = checked(PrintDrawdown);
    m_oc->SaveHead = checked(SaveHead);
    m_oc->SaveDrawdown = checked(SaveDrawdown);
    m_oc->SaveFlow = checked(SaveFlow);
    m_oc->SaveUnsatZoneETAndInfiltration = checked(SaveUnsatZoneET);
    m_oc->STROutputOption = getCellComboBoxIndex(table, STROutput, 1);
    m_oc->SFR2OutputOption = getCellComboBoxIndex(table, SFR2Output, 1);
    m_oc->CompactBudget = getCellCheckItem(table, CompactFormat, 1);
    m_oc->SaveLinkMT3D = checked(LinkMT3D);
    m_oc->SaveLAK = checked(LinkLAK);
    m_oc->SaveSFR = checked(LinkSFR);
    settings->IPHDRY = checked(IPHDRY);
    settings->HNOFLOW = hnoflow;
    settings->HDRY = hdry;
    m_oc->OutputFrequencyPeriod = sbPeriod->value();
    m_oc->OutputFrequencyTimeStep = sbTimestep->value();
    m_oc->IncludeFirstTimeStep = cbIncludeFirstTimeStep->isChecked();
    m_oc->IncludeLastTimeStep = cbIncludeLastTimeStep->isChecked();
    // Replaces the whole list instead of merging into it. A reference to a time step that has no
    // row in the table, for example step 5 of a period that now has 3, is dropped.
    m_oc->DrawdownReferenceSteps = checkedReferenceSteps();
    // Follows the last assignment to the package, so the settings it works from are complete; the
    // model and the project are flagged as changed after that.
    m_oc->SetBasicSettingsXML();
    m_oc->modelServices().markModelChanged();
    m_oc->markProjectChanged();
}

