/*
 * Edits the lake package: the values of the current cell, a table with one row per lake, the
 * solution options, the gage outputs and the multiple-lake systems. LoadInputData copies the
 * package into the widgets, the slots work on the widgets and on the dialog's own copy of the
 * systems, and accept runs the checks before SaveInputData writes back. The cell values take
 * another way: edit returns them in the request. Row r of the lake table stands for key r of the
 * package's lakes and shows lake number r + 1. Without a package the form opens with defaults and
 * saves nothing.
 */
#include "gui/packages/lak/ModflowLAKDialog.h"

#include "core/app/Preferences.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/packages/lak/LAKWords.h"
#include "gui/packages/base/PackageDialogParts.h"

#include "gui/forms/IntegerRecordTable.h"
#include "core/values/Base64ValueCodec.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/TableCellRefusal.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/widgets/XPushButton.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ZMt3dData.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"
#include "gui/packages/lak/LAKConcentrationDialog.h"
#include "gui/packages/lak/LAKSublakesDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Bound of the fields that take any finite number. The lower bound is its negative, since min() of
// numeric_limits is the smallest positive normal double and not the most negative one.
constexpr double kLargest = std::numeric_limits<double>::max();
// Key of the "None" choice: stored for a lake without an observation point and used as the
// fallback for a point that is not in the list.
const QString kNoPoint = QStringLiteral("-999999999");
// The two roles work as a pair: setLakeNumberCell writes them and lakeCellValue reads them to tell
// an untouched cell from an edited one.
const int kShownTextRole = Qt::UserRole + 1;   // the text the cell was filled with
const int kGivenValueRole = Qt::UserRole + 2;  // the value behind that text
// Qt::Dialog has to be in the list because setWindowFlags replaces the flags as a whole.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

// Twelve significant digits can be fewer than the value has: 0.1234567890123 becomes
// 0.123456789012. SaveInputData therefore compares a field with the text first shown before it
// parses it.
QString g12(double value)
{
    return QString::number(value, 'G', 12);
}

// Even 15 digits do not tell every double apart: the sum of 0.1 and 0.2 is shown as 0.3. For this
// reason a lake cell keeps the number itself beside its text.
QString g15(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'G', 15);
}

// A tool tip on one line: each line break dropped, a space in its place unless one is there.
QString oneLine(const QString& tip)
{
    QString line;
    for (const QChar c : tip) {
        if (c != QLatin1Char('\n'))
            line += c;
        else if (!line.endsWith(QLatin1Char(' ')))
            line += QLatin1Char(' ');
    }
    return line;
}

void setTip(QWidget* widget, const QString& tip, const QString& help = QString())
{
    widget->setToolTip(tip);
    widget->setWhatsThis(help.isEmpty() ? oneLine(tip) : help);
}

// A null tool tip leaves the header without help, and a width of 0 leaves the column's width
// alone.
struct LakeColumnText {
    const char* header;
    const char* toolTip;
    int width;
};

// Entries are taken by column index, so they must stand in the order of the dialog's column
// constants. A column added there needs its entry at the same place here; with one entry too few
// the build still succeeds and the last column has no texts.
const LakeColumnText kLakeColumns[ModflowLAKDialog::LakeColumnCount] = {
    {"Lake #", nullptr, 60},
    {"STAGE [L]", "Lake stage at the beginning of the simulation", 90},
    {"GAGE",
     "If this box is checked, a gaging station is designated to the lake. \nThe simulated lake stage will be "
     "written by the Gage Package to \nits output file (modflow.lakestageoutput). ",
     70},
    {"OBSPT",
     "This dropdown box contains a list of observation points that have \nstage observation data. If GAGE is "
     "checked and an observation \npoint is selected, PEST can use the observed and calculated \nlake stage "
     "values for parameter estimation. ",
     70},
    {"WEIGHT [-]", nullptr, 70},
    {"PRCPLK [L/T]", "The rate of precipitation per unit area at the surface of the lake", 106},
    {"EVAPLK [L/T]", "The rate of evaporation per unit area from the surface of a lake.", 106},
    {"RNF [L^3/T] or [-]",
     "Overland runoff from an adjacent watershed entering the lake.\n\nIf RNF > 0, it is specified directly as a "
     "volumetric rate [L^3/T].\nIf RNF < 0, its absolute value is used as a multiplier applied to the \nproduct "
     "of PRCPLK and the surface area of the lake at its full stage.",
     133},
    {"WTHDRW [L^3/T]",
     "The volumetric rate of water removal from a lake by means other than \nrainfall, evaporation, surface "
     "outflow, or groundwater seepage. \nA negative value indicates augmentation.",
     142},
    {"SSMN [L]", "Minimum stage allowed for each lake in steady-state simulation.", 90},
    {"SSMX [L]", "Maximum stage allowed for the lake in steady-state simulation.", 90},
    {"Conc",
     "Initial concentration values, and concentration values \nassociated with the precipitation and runoff of up "
     "to\n100 species for the lake.",
     60},
    {"concdata", nullptr, 0},
};

// What's This text of the runoff column, used in place of its one-line tool tip. It is rich text,
// so the signs < and > are written as entities.
const char* const kRunoffHelp =
    "<html><head/><body><p>Overland runoff from an adjacent watershed entering the lake.</p><p>If RNF &gt; 0, it "
    "is specified directly as a volumetric rate [L^3/T]. <BR/>If RNF &lt; 0, its absolute value is used as a "
    "multiplier applied to the product of PRCPLK and the surface area of the lake at its full stage.</p></body>"
    "</html>";

// The checked lake columns: the name in the message and the range.
struct LakeCheck {
    int column;
    const char* name;
    double minimum;
    double maximum;
};

// WEIGHT alone has a narrow range, 0 to 1; for the other columns the check amounts to the text
// being a finite number. The columns not listed hold no typed text: the lake number, the check
// box, the combo box, the button and the hidden data.
const LakeCheck kLakeChecks[] = {
    {ModflowLAKDialog::Stage, "Stage", -kLargest, kLargest},
    {ModflowLAKDialog::Weight, "Weight", 0.0, 1.0},
    {ModflowLAKDialog::Precipitation, "PRCPLK", -kLargest, kLargest},
    {ModflowLAKDialog::Evaporation, "EVAPLK", -kLargest, kLargest},
    {ModflowLAKDialog::Runoff, "RNF", -kLargest, kLargest},
    {ModflowLAKDialog::Withdrawal, "WTHDRW", -kLargest, kLargest},
    {ModflowLAKDialog::MinimumStage, "SSMN", -kLargest, kLargest},
    {ModflowLAKDialog::MaximumStage, "SSMX", -kLargest, kLargest},
};

// Null for a column without a check, which lakeCellProblem reports as no problem.
const LakeCheck* lakeCheckOf(int column)
{
    for (const LakeCheck& check : kLakeChecks)
        if (check.column == column)
            return &check;
    return nullptr;
}


// Fills a table row for which the package has no lake yet.
ZModflowLAKLake defaultLake()
{
    ZModflowLAKLake lake;
    lake.m_ObsptID = kNoPoint;
    return lake;
}

}  // namespace

// A package that belongs to no model is treated like none at all, so the other methods need to
// test m_package alone. The cell values are lake number, leakance and parameter number, in this
// order.
ModflowLAKDialog::ModflowLAKDialog(ZModflowLAKPackage* lakes, const QList<double>& cellValues, QWidget* parent,
                                   const QString& settingsFile)
    : XTableStateDialog(parent, kTableStateVersion, settingsFile),
      m_package(lakes && lakes->modelServices().belongsToModel() ? lakes : nullptr),
      m_CellValues(cellValues)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowLAKDialog");
    m_bSilentClose = true;
    // These are the choices of the OBSPT combo boxes, with "None" as the single one when there are
    // no observations. They must be ready before LoadInputData, which creates the boxes row by
    // row.
    if (ZModflowObservationSet* observations = m_package ? m_package->modelServices().observationSet() : nullptr)
        m_ObservationPoints = observations->observations()->GetStagePoints(true);
    else
        m_ObservationPoints.insert(kNoPoint, QStringLiteral("None"));
    buildForm();
    setUpLakeTable();
    setUpSystemTable();
    // The signal comes when the entry is complete. Reacting to each digit would take 12 through 1
    // and drop the rows of all lakes but the first, with their edits.
    connect(sbNLAKES, &QSpinBox::editingFinished, this, &ModflowLAKDialog::nLakesChangedSlot);
    connectLakeTable(true);
    connect(MultiLakeSystemTable, &QTableWidget::cellDoubleClicked, this, &ModflowLAKDialog::EditSublakeSlot);
    connect(sbNSLMS, &QSpinBox::editingFinished, this, &ModflowLAKDialog::UpdateMultiLakeSystemTable);
    connect(pbOK, &QPushButton::clicked, this, &ModflowLAKDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowLAKDialog::reject);
    const Preferences* preferences = m_package ? m_package->sessionLink()->preferences() : nullptr;
    const int parameterLimit = Preferences::orDefaults(preferences).parameterSlotCount;
    // Parameter numbers count from 0, so 500 slots allow 0 to 499. The maximum is set before the
    // values are loaded because a spin box clamps: under its default maximum of 99 a loaded 120
    // would become 99.
    sbParameterNumber->setMaximum(parameterLimit - 1);
    LoadInputData();
    // Each table has its own key, so the two layouts are kept apart; both are registered before
    // the state is restored.
    keepTableStateUnder(lakeTable, QStringLiteral("lakeTableState"));
    keepTableStateUnder(MultiLakeSystemTable, QStringLiteral("MultiLakeSystemTableState"));
    restoreState();
}

bool ModflowLAKDialog::edit(ZModflowLAKPackage& lakes, ZModflowLAKPackage::EditRequest& request, QWidget* parent)
{
    ModflowLAKDialog dialog(&lakes, request.values, parent, packageSettingsFile(&lakes));
    dialog.setWindowFlags(kDialogFlags);
    dialog.setModal(true);
    // The package has been written by accept when exec returns Accepted. The request then receives
    // the cell values; after a cancel it is left as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.values = dialog.GetCellValues();
    return true;
}

// ---- Form ----

void ModflowLAKDialog::buildForm()
{
    setObjectName(QStringLiteral("ModflowLAKDialog"));
    setWindowTitle(tr("Lake Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(758, 717);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    buildParametersTab();
    buildOptionsTab();
    tabWidget->setCurrentIndex(0);

    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    layout->addLayout(buttons);

    // The order can be set once both tabs and the buttons exist. It runs from the cell fields and
    // the lake table over the buttons to the tab bar, then to NLAKES and the fields of the Options
    // tab.
    setTabOrder(sbLakeNumber, leLeakance);
    setTabOrder(leLeakance, sbParameterNumber);
    setTabOrder(sbParameterNumber, lakeTable);
    setTabOrder(lakeTable, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, tabWidget);
    setTabOrder(tabWidget, sbNLAKES);
    setTabOrder(sbNLAKES, sbTheta);
    setTabOrder(sbTheta, sbNSSITR);
    setTabOrder(sbNSSITR, leSSCNCR);
    setTabOrder(leSSCNCR, leSurfDepth);
    setTabOrder(leSurfDepth, sbNSLMS);
    setTabOrder(sbNSLMS, MultiLakeSystemTable);
}

void ModflowLAKDialog::buildParametersTab()
{
    tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, tr("Parameters"));

    groupBox_6 = new QGroupBox(tr("Simulation Settings"), tab);
    setTip(groupBox_6, QStringLiteral("Simulation Settings apply to the entire simulation."));
    labelNLAKES = new QLabel(tr("Number of Lakes (NLAKES):"), groupBox_6);
    sbNLAKES = new QSpinBox(groupBox_6);
    sbNLAKES->setObjectName(QStringLiteral("sbNLAKES"));
    sbNLAKES->setRange(0, 99999);
    // Remains when there is no package, so the lake table then shows one default lake.
    sbNLAKES->setValue(1);
    setTip(sbNLAKES, QStringLiteral("NLAKES Number of separate lakes. Sublakes of multiple-lake systems are \n"
                                    "considered separate lakes for input purposes. "));
    auto* simulation = new QHBoxLayout(groupBox_6);
    simulation->addWidget(labelNLAKES);
    simulation->addWidget(sbNLAKES);
    simulation->addStretch();

    groupBox_2 = new QGroupBox(tr("Cell Properties"), tab);
    setTip(groupBox_2, QStringLiteral("This group defines the cell properties of the current stress period."));
    const RecordFieldForms& words = LAKWords::values();
    const ModelUnitText units = packageUnitsOf(m_package);
    // The form found is dereferenced at once, so a key used here must be one that LAKWords lists.
    const auto labelOf = [&](const char* key) { return words.placeLabel(*words.form(key), RecordFormPlace(), units); };
    const auto tipOf = [&](const char* key) { return words.text(words.form(key)->tip()); };
    labelLKARR = new QLabel(labelOf("ILake"), groupBox_2);
    sbLakeNumber = new QSpinBox(groupBox_2);
    sbLakeNumber->setObjectName(QStringLiteral("sbLakeNumber"));
    sbLakeNumber->setRange(0, 9999);
    sbLakeNumber->setMinimumWidth(60);
    labelBDLKNC = new QLabel(labelOf("BDLKNC"), groupBox_2);
    leLeakance = new QLineEdit(groupBox_2);
    leLeakance->setObjectName(QStringLiteral("leLeakance"));
    labelPN = new QLabel(labelOf("pn"), groupBox_2);
    sbParameterNumber = new QSpinBox(groupBox_2);
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    // The casts give the braced list one element type; a QLabel pointer next to a QSpinBox pointer
    // would not compile in this loop.
    for (QWidget* widget : {static_cast<QWidget*>(labelLKARR), static_cast<QWidget*>(sbLakeNumber)})
        setTip(widget, tipOf("ILake"));
    for (QWidget* widget : {static_cast<QWidget*>(labelBDLKNC), static_cast<QWidget*>(leLeakance)})
        setTip(widget, tipOf("BDLKNC"));
    for (QWidget* widget : {static_cast<QWidget*>(labelPN), static_cast<QWidget*>(sbParameterNumber)})
        setTip(widget, tipOf("pn"));
    auto* cells = new QGridLayout(groupBox_2);
    cells->addWidget(labelLKARR, 0, 0);
    cells->addWidget(sbLakeNumber, 0, 1);
    cells->addWidget(labelBDLKNC, 1, 0);
    cells->addWidget(leLeakance, 1, 1);
    cells->addWidget(labelPN, 2, 0);
    cells->addWidget(sbParameterNumber, 2, 1);
    cells->setColumnStretch(2, 1);

    groupBox = new QGroupBox(tr("Lake Properties"), tab);
    groupBox->setToolTip(QStringLiteral(
        "<html><head/><body><p><span style=\" font-size:9pt;\">This table defines the lake properties of the "
        "current stress period, with the exception of STAGE, GAGE, and OBSPT that are only defined once for the "
        "entire simulation.</span></p></body></html>"));
    groupBox->setWhatsThis(QStringLiteral(
        "This table defines the lake properties of the current stress period, with the exception of STAGE, GAGE, "
        "and OBSPT that are only defined once for the entire simulation."));
    lakeTable = new XPropertyTableWidget(groupBox, nullptr);
    lakeTable->setObjectName(QStringLiteral("lakeTable"));
    auto* lakes = new QVBoxLayout(groupBox);
    lakes->addWidget(lakeTable);

    label = new QLabel(tab);
    label->setObjectName(QStringLiteral("label"));
    label->setToolTip(QStringLiteral("The location is given in [layer, row, column]."));

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(groupBox_6);
    layout->addWidget(groupBox_2);
    layout->addWidget(groupBox, 1);
    layout->addWidget(label);
}

void ModflowLAKDialog::buildOptionsTab()
{
    const ModelUnitText units = packageUnitsOf(m_package);
    tab_2 = new QWidget;
    tab_2->setObjectName(QStringLiteral("tab_2"));
    tabWidget->addTab(tab_2, tr("Options"));

    groupBox_4 = new QGroupBox(tr("Solution Parameters"), tab_2);
    labelTHETA = new QLabel(tr("Time-Weighting Factor (THETA) [-]:"), groupBox_4);
    sbTheta = new QDoubleSpinBox(groupBox_4);
    sbTheta->setObjectName(QStringLiteral("sbTheta"));
    sbTheta->setRange(-1.0, 1.0);
    // Two decimals round what is loaded: a THETA of 0.667 is shown as 0.67. The comparison with
    // m_shownTheta on saving keeps 0.667 in the package unless the user changes the field.
    sbTheta->setDecimals(2);
    sbTheta->setSingleStep(0.5);
    sbTheta->setValue(1.0);
    LabelNSSITR = new QLabel(tr("Maximum Number of Iterations (NSSITR) [-]:"), groupBox_4);
    sbNSSITR = new QSpinBox(groupBox_4);
    sbNSSITR->setObjectName(QStringLiteral("sbNSSITR"));
    sbNSSITR->setRange(1, 9999);
    sbNSSITR->setSingleStep(10);
    sbNSSITR->setMinimumWidth(60);
    LabelSSCNCR = new QLabel(units.inBrackets(tr("Convergence Criterion (SSCNCR) [L]:")), groupBox_4);
    leSSCNCR = new QLineEdit(groupBox_4);
    leSSCNCR->setObjectName(QStringLiteral("leSSCNCR"));
    LabelNSSITR_3 = new QLabel(units.inBrackets(tr("Height of Lake Bottom Undulation (SURFDEPTH) [L]:")), groupBox_4);
    leSurfDepth = new QLineEdit(groupBox_4);
    leSurfDepth->setObjectName(QStringLiteral("leSurfDepth"));

    const QString thetaTip = QStringLiteral(
        "THETA is automatically set to a value of 1.0 for all steady-state \nstress periods. For transient stress "
        "periods, Explicit (THETA = 0.0), \nsemi-implicit (0.5 < THETA < 1.0), or implicit (THETA = 1.0). If\nTHEHA "
        "lies between 0 and 0.5, it is set to 0 by the Lake package.");
    for (QWidget* widget : {static_cast<QWidget*>(labelTHETA), static_cast<QWidget*>(sbTheta)})
        setTip(widget, thetaTip, oneLine(thetaTip) + QLatin1Char(' '));
    const QString nssitrTip = QStringLiteral(
        "Maximum number of iterations for the solution for equilibrium lake stages in \neach MODFLOW iteration for "
        "steady-state aquifer head solution.");
    for (QWidget* widget : {static_cast<QWidget*>(LabelNSSITR), static_cast<QWidget*>(sbNSSITR)})
        setTip(widget, nssitrTip);
    const QString sscncrTip =
        QStringLiteral("Convergence criterion for equilibrium lake stage solution by Newton\u2019s method.");
    setTip(leSSCNCR, sscncrTip);
    LabelSSCNCR->setWhatsThis(sscncrTip);
    const QString surfdepTip = QStringLiteral(
        "SURFDEPTH provides a smooth transition for lakes between dry and wet, \nand thus reduces numerical "
        "oscillations. Values of SURFDEPTH ranging \nfrom 0.01 to 0.5 have been used successfully in test "
        "simulations.");
    for (QWidget* widget : {static_cast<QWidget*>(LabelNSSITR_3), static_cast<QWidget*>(leSurfDepth)})
        setTip(widget, surfdepTip);

    auto* solution = new QGridLayout(groupBox_4);
    solution->addWidget(labelTHETA, 0, 0);
    solution->addWidget(sbTheta, 0, 1);
    solution->addWidget(LabelNSSITR, 1, 0);
    solution->addWidget(sbNSSITR, 1, 1);
    solution->addWidget(LabelSSCNCR, 2, 0);
    solution->addWidget(leSSCNCR, 2, 1);
    solution->addWidget(LabelNSSITR_3, 4, 0);
    solution->addWidget(leSurfDepth, 4, 1);

    groupBox_3 = new QGroupBox(tr("Multiple-Lake Systems"), tab_2);
    labelNSLMS = new QLabel(tr("Number of Multiple-Lake Systems (NSLMS):"), groupBox_3);
    sbNSLMS = new QSpinBox(groupBox_3);
    sbNSLMS->setObjectName(QStringLiteral("sbNSLMS"));
    sbNSLMS->setRange(0, 9999);
    sbNSLMS->setMinimumWidth(60);
    sbNSLMS->setMaximumWidth(120);
    MultiLakeSystemTable = new XPropertyTableWidget(groupBox_3, nullptr);
    MultiLakeSystemTable->setObjectName(QStringLiteral("MultiLakeSystemTable"));
    label_2 = new QLabel(tr("double-click a row to edit sublakes"), groupBox_3);
    auto* count = new QHBoxLayout;
    count->addWidget(labelNSLMS);
    count->addWidget(sbNSLMS);
    count->addStretch();
    auto* systems = new QVBoxLayout(groupBox_3);
    systems->addLayout(count);
    systems->addWidget(MultiLakeSystemTable, 1);
    systems->addWidget(label_2);

    auto* layout = new QVBoxLayout(tab_2);
    layout->addWidget(groupBox_4);
    layout->addWidget(groupBox_3, 1);
    layout->addWidget(gageGroup(), 1);
}

QWidget* ModflowLAKDialog::gageGroup()
{
    auto* group = new QGroupBox(tr("Gage Output"), tab_2);
    group->setToolTip(tr("The units and OUTTYPE of the lakes' gages as an imported gage file gives them. A lake gaged "
                         "(the Gage column) without a row here writes to the program's lake gage file; the rows of a "
                         "lake without a gage are kept but not written."));
    // A record is lake number, unit and OUTTYPE. Lake numbers count from 1 here while the
    // package's keys count from 0, and an OUTTYPE of -1 means that none is given.
    gageTable = new IntegerRecordTable(
        {{tr("Lake"), tr("The lake's number"), 1, 999},
         {tr("Unit"), tr("The unit of the gage's file; a unit above 100 is written as one of the program's"), 1},
         {tr("OUTTYPE"), tr("What the engine writes: 0 stage, volume and concentration; 1 with the flow terms; 2 with "
                            "the changes; 3 all of them. \"Not given\": the file gives none (the engine takes 0)."),
          -1, 3, tr("Not given")}},
        group);
    gageTable->setObjectName(QStringLiteral("gageTable"));
    pbAddGage = new QPushButton(tr("Add Gage Output"), group);
    pbRemoveGage = new QPushButton(tr("Remove Gage Output"), group);
    connect(pbAddGage, &QPushButton::clicked, this, [this] {
        // Column 1 is the unit. The new row proposes the number after the largest one in the
        // table, 58 for units 41 and 57, or 40 if there is none yet. Its lake is that of the
        // current row in the lake table; with no current row currentRow() is -1 and lake 1 is
        // taken.
        const int unit = gageTable->largestOf(1);
        gageTable->appendRecord({std::max(1, lakeTable->currentRow() + 1), unit > 0 ? unit + 1 : 40, 0});
        gageTable->setCurrentCell(gageTable->rowCount() - 1, 0);
    });
    gageTable->placeInGroup(group, pbAddGage, pbRemoveGage);
    return group;
}

void ModflowLAKDialog::showGageOutputs()
{
    QList<IntegerRecordTable::Record> records;
    // A lake's outputs are a flat list of pairs, unit and then OUTTYPE: [41, 0, 42, 3] at key 2
    // gives the rows (3, 41, 0) and (3, 42, 3). The loop condition leaves out a last unit without
    // its partner. The package must not be null; LoadInputData calls this inside its test.
    for (auto lake = m_package->m_Lakes.cbegin(); lake != m_package->m_Lakes.cend(); ++lake)
        for (int i = 0; i + 1 < lake->m_GageOutputs.size(); i += 2)
            records << IntegerRecordTable::Record{lake.key() + 1, lake->m_GageOutputs.at(i), lake->m_GageOutputs.at(i + 1)};
    gageTable->setRecords(records);
}

void ModflowLAKDialog::storeGageOutputs()
{
    // The table holds the outputs of all lakes, so the lists are emptied first and refilled. Pairs
    // are appended in row order, which makes that the order in a lake's list.
    for (ZModflowLAKLake& lake : m_package->m_Lakes)
        lake.m_GageOutputs.clear();
    for (const IntegerRecordTable::Record& record : gageTable->records()) {
        // Uses find because operator[] would create a lake for a number that has none; such a row
        // is not stored.
        auto lake = m_package->m_Lakes.find(record.value(0) - 1);
        if (lake != m_package->m_Lakes.end())
            lake->m_GageOutputs << record.value(1) << record.value(2);
    }
}

void ModflowLAKDialog::setUpLakeTable()
{
    lakeTable->setColumnCount(LakeColumnCount);
    const ModelUnitText units = packageUnitsOf(m_package);
    for (int column = 0; column < LakeColumnCount; ++column) {
        const LakeColumnText& text = kLakeColumns[column];
        auto* header = new QTableWidgetItem(units.inBrackets(QString::fromLatin1(text.header)));
        if (text.toolTip) {
            const QString tip = units.inBrackets(QString::fromLatin1(text.toolTip));
            header->setToolTip(tip);
            header->setWhatsThis(column == Runoff ? units.inBrackets(QString::fromLatin1(kRunoffHelp)) : oneLine(tip));
        }
        lakeTable->setHorizontalHeaderItem(column, header);
        if (text.width > 0)
            lakeTable->setColumnWidth(column, text.width);
    }
    // The hidden column holds the lake's concentration map as text, so the data go with the row.
    // The button in the Conc column is the way to edit it.
    lakeTable->setColumnHidden(ConcentrationData, true);
    lakeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    lakeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    lakeTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    lakeTable->verticalHeader()->setVisible(false);
    lakeTable->horizontalHeader()->setStretchLastSection(true);
    // The row index is the lake's key on saving; sorted rows would give their values to other
    // lakes.
    lakeTable->setSortingEnabled(false);
}

void ModflowLAKDialog::setUpSystemTable()
{
    MultiLakeSystemTable->setColumnCount(2);
    MultiLakeSystemTable->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Center Lake")));
    auto* sublakes = new QTableWidgetItem(tr("Sublakes"));
    sublakes->setToolTip(QStringLiteral("Identification numbers of the sublakes in the sublake system"));
    MultiLakeSystemTable->setHorizontalHeaderItem(1, sublakes);
    MultiLakeSystemTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    MultiLakeSystemTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click is meant for the sublakes dialog, so no cell editor may open on it.
    MultiLakeSystemTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MultiLakeSystemTable->verticalHeader()->setVisible(false);
    MultiLakeSystemTable->horizontalHeader()->setStretchLastSection(true);
    // The row index is the key of the system here too, so sorting would open and replace the wrong
    // one.
    MultiLakeSystemTable->setSortingEnabled(false);
}

void ModflowLAKDialog::connectLakeTable(bool on)
{
    // Switches both slots together, for code that adds or removes rows. UniqueConnection makes a
    // repeated call with true harmless: a slot is not connected a second time and so does not run
    // twice for one signal.
    if (on) {
        connect(lakeTable, &QTableWidget::currentCellChanged, this, &ModflowLAKDialog::LakeTableCellChanged,
                Qt::UniqueConnection);
        connect(lakeTable, &QTableWidget::cellChanged, this, &ModflowLAKDialog::ValueChanged, Qt::UniqueConnection);
    } else {
        disconnect(lakeTable, &QTableWidget::currentCellChanged, this, &ModflowLAKDialog::LakeTableCellChanged);
        disconnect(lakeTable, &QTableWidget::cellChanged, this, &ModflowLAKDialog::ValueChanged);
    }
}

// ---- Filling ----

void ModflowLAKDialog::LoadInputData()
{
    // Grid indexes count from 0 and the label from 1: layer 0, row 4, column 9 is shown as [1, 5,
    // 10].
    if (const ModelGrid* grid = packageGridOf(m_package))
        label->setText(QStringLiteral("Cell [Layer, Row, Column] = [%1, %2, %3]")
                           .arg(grid->currentLayer + 1)
                           .arg(grid->currentRow + 1)
                           .arg(grid->currentColumn + 1));
    if (m_package) {
        sbNLAKES->setValue(m_package->m_NumberOfLakes);
        sbTheta->setValue(m_package->m_Theta);
        sbNSSITR->setValue(m_package->m_Nssitr);
        leSSCNCR->setText(g12(m_package->m_Sscncr));
        leSurfDepth->setText(g12(m_package->m_Surfdep));
        // A copy: the sublakes dialog changes this one, and the package receives it in
        // SaveInputData.
        m_SublakeSystems = m_package->m_SublakeSystems;
        showGageOutputs();
    }
    // Read back from the widgets, not from the package, so that they hold what is really shown
    // after rounding and clamping. An equal content on saving means the field was not edited, and
    // the package keeps its full value.
    m_shownTheta = sbTheta->value();
    m_shownSscncr = leSSCNCR->text();
    m_shownSurfdep = leSurfDepth->text();
    // value() gives 0 beyond the end of the list, so a short or empty one loads as lake 0,
    // leakance 0 and parameter 0.
    sbLakeNumber->setValue(int(m_CellValues.value(0)));
    leLeakance->setText(g12(m_CellValues.value(1)));
    sbParameterNumber->setValue(int(m_CellValues.value(2)));
    sbNSLMS->setValue(m_SublakeSystems.size());
    // Setting the spin boxes by code does not emit editingFinished, so the two slots that build
    // the rows are called directly. They come after the counts and the systems have been set,
    // because they read them.
    nLakesChangedSlot();
    UpdateMultiLakeSystemTable();
    sbLakeNumber->selectAll();
    sbLakeNumber->setFocus();
}

void ModflowLAKDialog::setLakeNumberCell(int row, int column, double value, bool editable)
{
    // Text and number are noted on the item when it is filled, which lets lakeCellValue return the
    // exact number later. The label item must be set first, since the roles are stored on it.
    const QString text = g15(value);
    lakeTable->SetLabelItem(row, column, text);
    QTableWidgetItem* item = lakeTable->item(row, column);
    item->setData(kShownTextRole, text);
    item->setData(kGivenValueRole, value);
    // The flags are replaced as a whole: such a cell is enabled and editable but no longer
    // selectable. CheckLakeTable uses the editable flag to decide which cells to check.
    if (editable)
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

void ModflowLAKDialog::setConcentrationCell(int row, const QMap<int, QList<double>>& concentrations)
{
    // The counterpart is fromBase64Value with the same map type, in ValueChanged and
    // SaveInputData.
    lakeTable->SetLabelItem(row, ConcentrationData, toBase64Value(concentrations));
}

void ModflowLAKDialog::fillLakeRow(int row, const ZModflowLAKLake& lake, bool steady)
{
    setLakeNumberCell(row, LakeNumber, row + 1, false);
    setLakeNumberCell(row, Stage, lake.m_InitialStage, true);
    setCellCheckItem(lakeTable, row, Gage, lake.m_Gage);
    // The array is indexed by column - Weight, so the seven columns from Weight to MaximumStage
    // must stay adjacent and in this order. PRCPLK, for example, is the column after Weight and
    // takes index 1.
    const double values[] = {lake.m_Weight, lake.m_Precipitation, lake.m_Evaporation, lake.m_Runoff,
                             lake.m_Withdraw, lake.m_SSMN, lake.m_SSMX};
    for (int column = Weight; column <= MaximumStage; ++column)
        setLakeNumberCell(row, column, values[column - Weight], true);
    // The button is given its table, row and column. A cellChanged signal for this column is what
    // makes ValueChanged open the concentration editor.
    auto* edit = new XPushButton(lakeTable, row, Concentrations, QStringLiteral("Edit"));
    edit->setToolTip(QStringLiteral("Click to edit concentration values for the \nLake-Transport (LKT) Package."));
    lakeTable->setCellWidget(row, Concentrations, edit);
    setConcentrationCell(row, lake.m_Conc);
    // The combo box gets a point from the list: a lake whose stored point is not among them is
    // shown with "None".
    const QString point = m_ObservationPoints.contains(lake.m_ObsptID) ? lake.m_ObsptID : kNoPoint;
    setCellComboBox(lakeTable, row, ObservationPoint, point, m_ObservationPoints);
    // The two stage limits apply to steady-state periods. Otherwise the cells lose their flags,
    // which greys them and takes them out of CheckLakeTable, while SaveInputData still writes
    // their values back.
    if (!steady)
        for (int column : {MinimumStage, MaximumStage})
            lakeTable->item(row, column)->setFlags(Qt::NoItemFlags);
    lakeTable->setRowHeight(row, 26);
}

void ModflowLAKDialog::nLakesChangedSlot()
{
    // Removing rows can move the current cell, which would run the check and mark the project
    // although the user left no cell. Filling a row also emits cellChanged for its items.
    connectLakeTable(false);
    const ModelGrid* grid = packageGridOf(m_package);
    const ZModflowDiscretization* dis = grid ? grid->discretization : nullptr;
    const int period = grid ? grid->currentStressPeriod : -1;
    // The tests depend on their order: without a grid the period is -1 and the list is not
    // indexed. A period outside the list counts as transient.
    const bool steady = dis && period >= 0 && period < dis->periods.size() && dis->periods.at(period).isSteady;
    const int before = lakeTable->rowCount();
    lakeTable->setRowCount(sbNLAKES->value());
    // Rows that were there before keep their edits. From 2 to 4 lakes, rows 2 and 3 are filled;
    // from 4 to 2 the last two rows go, and raising the number again fills them from the package
    // or the defaults, not from the lost edits.
    for (int row = before; row < lakeTable->rowCount(); ++row) {
        const bool stored = m_package && m_package->m_Lakes.contains(row);
        fillLakeRow(row, stored ? m_package->m_Lakes.value(row) : defaultLake(), steady);
    }
    connectLakeTable(true);
}

void ModflowLAKDialog::fillSystemRow(int row, const QList<ZLAKSubLake>& system)
{
    // An empty list means a system not defined yet, shown as 0 with a grey hint. A system of the
    // lakes 3, 5 and 7 shows 3 as the center lake and "5, 7" as its sublakes.
    const bool defined = !system.isEmpty();
    QString center = QStringLiteral("0");
    QString sublakes = QStringLiteral("Double-click this row to define the multiple-lake sytem");
    if (defined) {
        center = QStringLiteral("%1").arg(system.first().m_LakeID);
        QStringList numbers;
        for (int i = 1; i < system.size(); ++i)
            numbers.append(QStringLiteral("%1").arg(system.at(i).m_LakeID));
        sublakes = numbers.join(QStringLiteral(", "));
    }
    MultiLakeSystemTable->SetLabelItem(row, 0, center);
    MultiLakeSystemTable->SetLabelItem(row, 1, sublakes);
    for (int column : {0, 1})
        if (!defined)
            MultiLakeSystemTable->item(row, column)->setForeground(QColor(150, 150, 150));
    if (defined)
        MultiLakeSystemTable->resizeRowToContents(row);
    else
        MultiLakeSystemTable->setRowHeight(row, 26);
}

void ModflowLAKDialog::UpdateMultiLakeSystemTable()
{
    const int before = MultiLakeSystemTable->rowCount();
    MultiLakeSystemTable->setRowCount(sbNSLMS->value());
    // A key that is not in the map gives an empty list, so the row shows the hint. Lowering the
    // number removes rows but leaves the systems in the dialog's map, and raising it again brings
    // them back.
    for (int row = before; row < MultiLakeSystemTable->rowCount(); ++row)
        fillSystemRow(row, m_SublakeSystems.value(row));
}

void ModflowLAKDialog::EditSublakeSlot(int row, int)
{
    // A copy of the system, empty if the row was never defined. The map gets an entry after OK
    // alone, so a cancelled dialog does not turn a hint row into a defined system.
    QList<ZLAKSubLake> system = m_SublakeSystems.value(row);
    if (!editSublakes(system))
        return;
    m_SublakeSystems.insert(row, system);
    fillSystemRow(row, system);
}

bool ModflowLAKDialog::editSublakes(QList<ZLAKSubLake>& system)
{
    LAKSublakesDialog dialog(this, system, m_package ? m_package->sessionLink()->session() : nullptr, settingsFilePath());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The caller's list is replaced after OK; on every other way out it keeps its content.
    system = dialog.GetSublakes();
    return true;
}

bool ModflowLAKDialog::editConcentrations(QMap<int, QList<double>>& concentrations)
{
    // Without transport data there are no species names to show, but the lake's concentrations can
    // still be edited.
    const ZMt3dData* transport = m_package ? m_package->transport() : nullptr;
    const ModelChangeMark changed = m_package ? ModelChangeMark::of(*m_package) : ModelChangeMark();
    LAKConcentrationDialog dialog(this, transport ? transport->activeSpeciesNames() : QStringList(), changed,
                                   concentrations, QStringLiteral("Lake Concentration"), settingsFilePath());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    concentrations = dialog.getConcentrations();
    return true;
}

void ModflowLAKDialog::ValueChanged(int row, int column)
{
    // The signal comes for typed values in the other columns as well; those need nothing here, as
    // SaveInputData reads the cells itself.
    if (column != Concentrations)
        return;
    // The slot is off while the editor is open and the hidden cell is rewritten, so it cannot be
    // entered a second time in between.
    disconnect(lakeTable, &QTableWidget::cellChanged, this, &ModflowLAKDialog::ValueChanged);
    QMap<int, QList<double>> concentrations;
    // A row without the hidden item starts from an empty map.
    if (const QTableWidgetItem* item = lakeTable->item(row, ConcentrationData))
        concentrations = fromBase64Value(item->text(), QMap<int, QList<double>>());
    // The result needs no test: after a cancel the map is unchanged, and the same content is
    // written back.
    editConcentrations(concentrations);
    setConcentrationCell(row, concentrations);
    lakeTable->resizeRowToContents(row);
    connect(lakeTable, &QTableWidget::cellChanged, this, &ModflowLAKDialog::ValueChanged, Qt::UniqueConnection);
}

// ---- Checks ----

QString ModflowLAKDialog::lakeCellProblem(int row, int column) const
{
    const LakeCheck* check = lakeCheckOf(column);
    // The row is -1 when no cell was current before. An empty answer means no problem, also for a
    // column without a check and for a missing item.
    const QTableWidgetItem* item = row >= 0 ? lakeTable->item(row, column) : nullptr;
    if (!check || !item)
        return QString();
    if (isValidDouble(item->text().simplified(), check->minimum, check->maximum))
        return QString();
    return tr("%1 must be a numeric value.\n\n").arg(QString::fromLatin1(check->name));
}

void ModflowLAKDialog::LakeTableCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    if (m_package)
        m_package->sessionLink()->markProjectChanged();
    // Checks the cell being left; the one entered is checked when it is left in turn or on OK.
    TableCellRefusal::leaveCell(lakeTable, currentRow, currentColumn, previousRow, previousColumn,
                                lakeCellProblem(previousRow, previousColumn), this, m_restoring);
}

void ModflowLAKDialog::refuseField(QLineEdit* field, const QString& message)
{
    showMessageBox(message, this);
    // The field lies in a group box and that box in the tab page, so the second parent is the page
    // to bring to the front. A field nested less or more deeply would not lead to its page.
    tabWidget->setCurrentWidget(field->parentWidget()->parentWidget());
    field->setFocus();
    field->selectAll();
}

bool ModflowLAKDialog::CheckLeakance()
{
    const QString text = leLeakance->text();
    if (isValidDouble(text, 0.0, kLargest))
        return true;
    // "abc" is no leakance below 0: the message names what is wrong with the text.
    const bool number = isValidDouble(text, -kLargest, kLargest);
    // A text of "-2" gets the first message and "abc" the second.
    refuseField(leLeakance, number ? tr("Leakance must be >= 0.")
                                   : tr("%1 must be a numeric value.\n\n").arg(QStringLiteral("Leakance")));
    return false;
}

bool ModflowLAKDialog::CheckConvergenceCriterion()
{
    const QString text = leSSCNCR->text();
    // The range begins at 0, so the second test is needed to refuse 0 itself: 0.0001 passes, 0
    // does not.
    if (isValidDouble(text, 0.0, kLargest) && text.toDouble() > 0.0)
        return true;
    refuseField(leSSCNCR, tr("Convergence Criterion (SSCNCR) must be greater than 0."));
    return false;
}

// A text that is no number would be stored as 0 without a word.
bool ModflowLAKDialog::CheckSurfaceDepth()
{
    if (isValidDouble(leSurfDepth->text(), -kLargest, kLargest))
        return true;
    refuseField(leSurfDepth, tr("%1 must be a numeric value.\n\n").arg(QStringLiteral("SURFDEPTH")));
    return false;
}

// The cell being edited when OK is pressed has not been checked on leaving.
bool ModflowLAKDialog::CheckLakeTable()
{
    for (int row = 0; row < lakeTable->rowCount(); ++row)
        for (const LakeCheck& check : kLakeChecks) {
            const QTableWidgetItem* item = lakeTable->item(row, check.column);
            // Cells the user cannot edit are passed by, such as SSMN and SSMX in a transient
            // period; a refusal there could not be answered.
            if (!item || !(item->flags() & Qt::ItemIsEditable))
                continue;
            const QString message = lakeCellProblem(row, check.column);
            if (!message.isEmpty()) {
                // OK can be pressed while the Options tab is in front, so the tab with the lake
                // table is shown before the cell is refused.
                tabWidget->setCurrentWidget(tab);
                TableCellRefusal::refuse(lakeTable, row, check.column, message, this, m_restoring);
                return false;
            }
        }
    return true;
}

bool ModflowLAKDialog::CheckInputData()
{
    // Evaluation stops at the first check that fails, so one message appears at a time and the
    // later fields wait for the next OK.
    return CheckLeakance() && CheckConvergenceCriterion() && CheckSurfaceDepth() && CheckLakeTable();
}

// ---- Saving ----

double ModflowLAKDialog::lakeCellValue(int row, int column) const
{
    const QTableWidgetItem* item = lakeTable->item(row, column);
    if (!item)
        return 0.0;
    // An unchanged text returns the number the cell was filled with, in full: 0.30000000000000004,
    // shown as 0.3, is saved as it was. Typing the same text again counts as unchanged too.
    if (item->text() == item->data(kShownTextRole).toString())
        return item->data(kGivenValueRole).toDouble();
    return toDoubleOrZero(item->text().simplified());
}

QList<double> ModflowLAKDialog::GetCellValues() const
{
    // The order is the one the constructor reads. The two whole numbers travel as doubles because
    // the list has one element type.
    return {double(sbLakeNumber->value()), toDoubleOrZero(leLeakance->text()), double(sbParameterNumber->value())};
}

// Each row starts from the package's lake of its number, so colour, name and bathymetry table
// stay; a new lake gets the defaults.
void ModflowLAKDialog::SaveInputData()
{
    if (!m_package)
        return;
    m_package->m_NumberOfLakes = sbNLAKES->value();
    // Written if the user changed it, so the rounding of the display does not reach the package.
    // The two text fields below follow the same rule.
    if (sbTheta->value() != m_shownTheta)
        m_package->m_Theta = sbTheta->value();
    m_package->m_Nssitr = sbNSSITR->value();
    if (leSSCNCR->text() != m_shownSscncr)
        m_package->m_Sscncr = toDoubleOrZero(leSSCNCR->text());
    if (leSurfDepth->text() != m_shownSurfdep)
        m_package->m_Surfdep = toDoubleOrZero(leSurfDepth->text());
    // Copied before the clear, because the loop looks up the former lakes while it refills the
    // map. A lake whose key is beyond the last row is not put back, so lowering the number of
    // lakes removes it.
    const ZModflowLAKPackage::Lakes before = m_package->m_Lakes;
    m_package->m_Lakes.clear();
    for (int row = 0; row < lakeTable->rowCount(); ++row) {
        ZModflowLAKLake lake = before.contains(row) ? before.value(row) : ZModflowLAKLake();
        lake.m_InitialStage = lakeCellValue(row, Stage);
        lake.m_Weight = lakeCellValue(row, Weight);
        lake.m_Precipitation = lakeCellValue(row, Precipitation);
        lake.m_Evaporation = lakeCellValue(row, Evaporation);
        lake.m_Runoff = lakeCellValue(row, Runoff);
        lake.m_Withdraw = lakeCellValue(row, Withdrawal);
        lake.m_SSMN = lakeCellValue(row, MinimumStage);
        lake.m_SSMX = lakeCellValue(row, MaximumStage);
        lake.m_Gage = getCellCheckItem(lakeTable, row, Gage) == 1;
        const QVariant point = getCellComboBoxData(lakeTable, row, ObservationPoint);
        // A combo box that gives no data is stored as "None".
        lake.m_ObsptID = point.isValid() ? point.toString() : kNoPoint;
        if (const QTableWidgetItem* item = lakeTable->item(row, ConcentrationData))
            lake.m_Conc = fromBase64Value(item->text(), QMap<int, QList<double>>());
        m_package->m_Lakes.insert(row, lake);
    }
    ZModflowLAKPackage::SublakeSystems systems;
    // Leaves out systems beyond the number set: with the keys 0, 1 and 2 and a number of 2, system
    // 2 is not saved. A row that was never defined has no key in the map, so it is not written as
    // an empty system.
    for (auto system = m_SublakeSystems.cbegin(); system != m_SublakeSystems.cend(); ++system)
        if (system.key() < sbNSLMS->value())
            systems.insert(system.key(), system.value());
    m_package->m_SublakeSystems = systems;
    // Has to follow the loop over the rows: it looks up lakes in the refilled map, where a lake
    // added in this dialog is not found any earlier.
    storeGageOutputs();
}

void ModflowLAKDialog::accept()
{
    // The checks come before the first write, so a refused value leaves the package as it was and
    // the dialog open.
    if (!CheckInputData())
        return;
    SaveInputData();
    XTableStateDialog::accept();
}

