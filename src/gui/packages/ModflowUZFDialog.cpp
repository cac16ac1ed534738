/*
 * Lets the user edit the UZF values of one grid cell together with the options that hold for the
 * whole simulation. The values travel as a flat list of doubles: SetValues has the package split
 * it into arrays and named options and puts these into the controls, and GetValues gathers the
 * controls into such a list again. The package's variable number is the key shared by controls,
 * labels and apply buttons, with controlOf mapping it to a widget. Table switches decide through
 * updateEnabledRows which value rows can be edited. Without a UZF package the form is never built,
 * so the methods that touch it on loading and reading test m_package first.
 */
#include "packages/ModflowUZFDialog.h"

#include "common/DialogParent.h"
#include "common/MessageFunctions.h"
#include "common/TableCellHelpers.h"
#include "common/XPropertyTableWidget.h"
#include "model/ModelGrid.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "values/ValueFunctions.h"
#include "formats/ZModflowArrayRecords.h"
#include "packages/ArealPackageEditor.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

using UZF = ZModflowUZFPackage;

// The text counts the choices from 1, while the combo box that shows it counts from 0: choice 3 is
// index 2, and the index is what SetValues and GetValues exchange with the package.
const char* const kNuztopHelp =
    "<html><head/><body><p>NUZTOP defines which cell in a vertical column where recharge and discharge is "
    "simulated.</p><p>1. Recharge to and discharge from only the top model layer. This option assumes land "
    "surface is defined as top of layer 1.</p><p>2. Recharge to and discharge from the specified layer in "
    "IUZFBND. This option assumes land surface is defined as top of layer specified in IUZFBND.</p><p>3. "
    "Recharge to and discharge from the highest active cell in each vertical column. Land surface is determined "
    "as top of layer specified in IUZFBND. A constant head node intercepts any recharge and prevents deeper "
    "percolation.</p><p>4. Recharge is added to the uppermost layer of the column that contains a water table; "
    "the layer is updated at the start of each time step and held during it. IUZFBND defines the top of the "
    "unsaturated zone. This option came with MODFLOW-NWT 1.4 and GSFLOW 2.1.</p></body></html>";
// The sign carries the meaning, which is why the spin box for this value also accepts negative
// numbers.
const char* const kBoundaryHelp =
    "<html><head/><body><p>This value defines the aerial extent of the active model in which recharge and "
    "discharge will be simulated.</p><p>0: recharge and discharge are not simulated.</p><p>Less than 0: the "
    "calculated infiltration is added as recharge directly to groundwater and storage changes in the "
    "unsaturated zone are neglected.</p><p>Greater than 0: recharge and discharge are simulated according to "
    "the UZF Option (NUZTOP).</p></body></html>";
// For example, 12 sends the runoff to stream segment 12 and -3 sends it to lake 3, so the spin box
// range has to reach to both sides of zero.
const char* const kRunoffHelp =
    "This value is used to define the stream segments within the Streamflow-Routing (SFR2) Package or lake "
    "numbers in the Lake (LAK3) Package to which overland runoff from excess infiltration and groundwater "
    "discharge to land surface will be added. A positive integer value identifies the stream segment and a "
    "negative integer value identifies the lake number.";

// Wraps a label as rich text so that QLabel renders superscripts in units such as L<sup>3</sup>
// instead of printing the tags.
QString uzfRichLabel(const QString& text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(text);
}

// Keeps 12 significant digits and always writes a decimal point, whatever the system locale.
// Rounding noise disappears (0.1 + 0.2 shows as 0.3), but one third shows as 0.333333333333, and
// that shortened text is what valueOf reads back.
QString uzfShown(double value)
{
    return QString::number(value, 'G', 12);
}

// Cuts toward zero, so 2.9 gives 2 and -2.7 gives -2. NaN and infinity give 0, because converting
// them to int is undefined.
int uzfWholePart(double value)
{
    return std::isfinite(value) ? int(std::trunc(value)) : 0;
}

}  // namespace

// Builds the form, wires it, sets the limits and only then loads the values. The opening list is
// kept in m_openingValues as well, since checkSurfaceDepth falls back on it.
ModflowUZFDialog::ModflowUZFDialog(ZModflowData* model, const QList<double>& values, QWidget* parent)
    : XDialog(parent), m_model(model), m_openingValues(values)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowUZFDialog");
    m_bSilentClose = true;
    // Null when there is no model or the model has no UZF package. The early return then leaves
    // every control unbuilt, which edit() detects through leFINF.
    m_package = model ? packagesOf(model)->packageAs<ZModflowUZFPackage>(PackageKind::UZF) : nullptr;
    if (!m_package)
        return;
    buildForm();
    connect(pbOK, &QPushButton::clicked, this, &ModflowUZFDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowUZFDialog::reject);
    using Slot = void (ModflowUZFDialog::*)();
    // Entry v serves the apply button of variable v, so this list must keep the order of the
    // package's variable numbers. A swapped pair would apply one variable's value under another's
    // button.
    const Slot handlers[] = {&ModflowUZFDialog::ApplyIUZFBNDClicked, &ModflowUZFDialog::ApplyVKSClicked,
                          &ModflowUZFDialog::ApplyEPSClicked,     &ModflowUZFDialog::ApplyTHTSClicked,
                          &ModflowUZFDialog::ApplyTHTRClicked,    &ModflowUZFDialog::ApplyTHTIClicked,
                          &ModflowUZFDialog::ApplyFINFClicked,    &ModflowUZFDialog::ApplyPETClicked,
                          &ModflowUZFDialog::ApplyEXTDPClicked,   &ModflowUZFDialog::ApplyEXTWCClicked,
                          &ModflowUZFDialog::ApplyPNClicked,      &ModflowUZFDialog::ApplyIRUNBDNClicked};
    for (int v = 0; v < UZF::kVariableCount; ++v)
        connect(applyButtons.at(v), &QPushButton::clicked, this, handlers[v]);
    // Connected after buildForm, so filling in the label columns does not reach TableValueChanged.
    connect(table, &QTableWidget::cellChanged, this, &ModflowUZFDialog::TableValueChanged);
    ShowApplyButtons(false);
    XDialog::restoreState();
    // The ranges must be set before SetValues, because a spin box clamps whatever it is given.
    // With Qt's default range of 0 to 99, a lake number of -3 in IRUNBND would turn into 0.
    const int nlay = gridOf(model)->GetNumberOfLayers();
    sbParameterNumber->setRange(0, ZModflowUtility::parameterNumberLimit - 1);
    // The upper limit is the layer count, as a positive value can name a layer. In a grid of 3
    // layers a value of 5 is shown, and later returned, as 3.
    sbIUZFBND->setRange(-100, nlay);
    sbIRUNBND->setRange(-10000, 10000);
    // The validators act on typing only: a minus sign is refused at the keyboard, whereas text
    // placed by SetValues through setText is not checked.
    for (QLineEdit* edit : {leEPS, leTHTS, leTHTR, leTHTI, leFINF, lePET, leEXTDP, leEXTWC}) {
        auto* validator = new QDoubleValidator(0, std::numeric_limits<double>::max(), 1000, edit);
        edit->setValidator(validator);
    }
    SetValues(values);
    for (int row : {IuzfoptRow, IetflgRow, SpecifythtiRow, SpecifythtrRow, IrunflgRow})
        TableValueChanged(row, 1);
}

// Creates both tabs before the tab order is laid down, since that step needs the controls, the
// apply buttons, the table and the OK and Cancel buttons to exist within the same window.
void ModflowUZFDialog::buildForm()
{
    setWindowTitle(tr("Unsaturated-Zone Flow Package"));
    resize(707, 659);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    tabWidget = new QTabWidget(this);
    tabWidget->addTab(buildDataTab(), tr("Data"));
    auto* options = new QWidget;
    auto* optionsLayout = new QVBoxLayout(options);
    buildOptionsTable();
    optionsLayout->addWidget(table);
    tabWidget->addTab(options, tr("Options"));
    tabWidget->setCurrentIndex(0);

    labelCell = new QLabel(QStringLiteral("UZF"), this);
    pbOK = new QPushButton(tr("&OK"), this);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    layout->addWidget(labelCell);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Follows the rows from top to bottom, each control followed by its apply button. Qt passes
    // over hidden widgets, so while the apply buttons are hidden Tab moves straight from one value
    // to the next.
    QList<QWidget*> order{cbConnectionOption};
    for (int v : {UZF::BoundaryVariable, UZF::RunoffVariable, UZF::VksVariable, UZF::EpsVariable, UZF::ThtsVariable,
                  UZF::ThtrVariable, UZF::ThtiVariable, UZF::InfiltrationVariable, UZF::PetVariable,
                  UZF::ExtinctionDepthVariable, UZF::ExtinctionWaterContentVariable, UZF::ParameterVariable})
        order << controlOf(v) << applyButtons.at(v);
    order << pbOK << pbCancel << tabWidget << table;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

// Creates the apply buttons of all variables first, because addValueRow looks them up by variable
// number and the rows are not added in that order.
QWidget* ModflowUZFDialog::buildDataTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (int v = 0; v < UZF::kVariableCount; ++v) {
        auto* button = new QPushButton(page);
        button->setMaximumSize(24, 24);
        button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
        button->setToolTip(tr("Apply the value to the grid cells."));
        // Push buttons in a dialog are auto-default unless told otherwise: with the focus on an
        // apply button, Enter would press it rather than OK.
        button->setAutoDefault(false);
        applyButtons << button;
        // A null placeholder for each variable, so that addValueRow can store its label by index.
        // An entry stays null until its row is added.
        m_valueLabels << nullptr;
    }
    // Indexed by variable number like the handlers in the constructor, and not by row: the IRUNBND
    // button comes last here although its row is the second one on the page.
    const char* buttonNames[] = {"pbApplyBND",   "pbApplyVKS", "pbApplyEPS",   "pbApplyTHTS",
                                 "pbApplyTHTR",  "pbApplyTHTI", "pbApplyFINF", "pbApplyPET",
                                 "pbApplyEXTDP", "pbApplyEXTWC", "pbApplyPN",  "pbApplyIRUNBND"};
    for (int v = 0; v < UZF::kVariableCount; ++v)
        applyButtons.at(v)->setObjectName(QLatin1String(buttonNames[v]));

    auto* settings = new QGroupBox(tr("Simulation Settings"), page);
    settings->setWhatsThis(tr("Simulation Settings apply to the entire simulation."));
    auto* settingsLayout = new QHBoxLayout(settings);
    auto* optionLabel = new QLabel(tr("UZF Option (NUZTOP) [-]:"), settings);
    cbConnectionOption = new QComboBox(settings);
    cbConnectionOption->addItems({tr("1. Recharge to and discharge from the top model layer"),
                                  tr("2. Recharge to and discharge from layers specified in IUZFBND."),
                                  tr("3. Recharge to and discharge from highest active layers."),
                                  tr("4. Recharge is added to the uppermost layer that contains a water table.")});
    // The casts give the braced list a single element type, which a label and a combo box would
    // not agree on by themselves.
    for (QWidget* widget : {static_cast<QWidget*>(optionLabel), static_cast<QWidget*>(cbConnectionOption)}) {
        widget->setToolTip(tr(kNuztopHelp));
        widget->setWhatsThis(tr(kNuztopHelp));
    }
    settingsLayout->addWidget(optionLabel);
    settingsLayout->addWidget(cbConnectionOption);
    settingsLayout->addStretch(1);

    auto* packageData = new QGroupBox(tr("Package Data (Time-Independent)"), page);
    auto* packageGrid = new QGridLayout(packageData);
    sbIUZFBND = new QSpinBox(packageData);
    sbIUZFBND->setObjectName(QStringLiteral("sbIUZFBND"));
    sbIRUNBND = new QSpinBox(packageData);
    sbIRUNBND->setObjectName(QStringLiteral("sbIRUNBND"));
    const auto lineEdit = [](QWidget* parent, const char* name) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    leVKS = lineEdit(packageData, "leVKS");
    leEPS = lineEdit(packageData, "leEPS");
    leTHTS = lineEdit(packageData, "leTHTS");
    leTHTR = lineEdit(packageData, "leTHTR");
    leTHTI = lineEdit(packageData, "leTHTI");
    addValueRow(packageGrid, 0, tr("Aerial Extent (IUZFBND) [-]:"), sbIUZFBND, UZF::BoundaryVariable, tr(kBoundaryHelp));
    addValueRow(packageGrid, 1, tr("Overland Runoff (IRUNBND) [-]:"), sbIRUNBND, UZF::RunoffVariable, tr(kRunoffHelp));
    addValueRow(packageGrid, 2,
                uzfRichLabel(tr("Vertical Saturated Hydraulic Conductivity (VKS) [LT<sup>-1</sup>]:")), leVKS,
                UZF::VksVariable, tr("the vertical saturated hydraulic conductivity of the UZF cell."));
    addValueRow(packageGrid, 3, tr("Brooks-Corey Epsilon (EPS) [-]:"), leEPS, UZF::EpsVariable,
                tr("The epsilon exponent of the UZF cell. Epsilon is used in the relation of water content to "
                   "hydraulic conductivity."));
    addValueRow(packageGrid, 4, uzfRichLabel(tr("Saturated Water Content (THTS) [L<sup>3</sup>L<sup>-3</sup>]")),
                leTHTS, UZF::ThtsVariable, tr("the saturated water content of the unsaturated zone"));
    addValueRow(packageGrid, 5, uzfRichLabel(tr("Residual Water Content (THTR) [L<sup>3</sup>L<sup>-3</sup>]")),
                leTHTR, UZF::ThtrVariable, tr("the residual (irreducible) water content for each vertical column of cells"));
    addValueRow(packageGrid, 6, uzfRichLabel(tr("Initial Water Content (THTI) [L<sup>3</sup>L<sup>-3</sup>]")),
                leTHTI, UZF::ThtiVariable, tr(" initial water content for each vertical column of cells"));

    Values = new QGroupBox(tr("Cell Properties"), page);
    auto* cellGrid = new QGridLayout(Values);
    leFINF = lineEdit(Values, "leFINF");
    lePET = lineEdit(Values, "lePET");
    leEXTDP = lineEdit(Values, "leEXTDP");
    leEXTWC = lineEdit(Values, "leEXTWC");
    sbParameterNumber = new QSpinBox(Values);
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(80);
    addValueRow(cellGrid, 0, uzfRichLabel(tr("Infiltration Rate (FINF) [LT<sup>-1</sup>]:")), leFINF,
                UZF::InfiltrationVariable, tr("This is the specified infiltration rate."));
    // The empty help text makes addValueRow leave both widgets alone. The line edit then gets a
    // tooltip of its own, and the label stays without one.
    addValueRow(cellGrid, 1, uzfRichLabel(tr("Potential ET (PET) [LT<sup>-1</sup>]")), lePET, UZF::PetVariable,
                QString());
    lePET->setToolTip(tr("<html><head/><body><p>The potential ET flux [volumetric flow rate per unit area "
                         "(L/T)]</p></body></html>"));
    addValueRow(cellGrid, 2, tr("ET Extinction Depth (EXTDP) [L]:"), leEXTDP, UZF::ExtinctionDepthVariable,
                tr("The quantity of ET removed from a cell is limited by the volume of water stored in the "
                   "unsaturated zone above the extinction depth. If ground water is within the ET extinction "
                   "depth, then the rate removed is based on a linear decrease in the maximum rate at land surface "
                   "and zero at the ET extinction depth. "));
    addValueRow(cellGrid, 3,
                uzfRichLabel(tr("ET Extinction Water Content (EXTWC) [L<sup>3</sup>L<sup>-3</sup>]:")), leEXTWC,
                UZF::ExtinctionWaterContentVariable,
                tr("The water content below which ET cannot be removed from the unsaturated zone. "));
    addValueRow(cellGrid, 4, tr("Parameter Number (PEST) [-]:"), sbParameterNumber, UZF::ParameterVariable,
                tr("Used by PEST for estimating FINF"));

    layout->addWidget(settings);
    layout->addWidget(packageData);
    layout->addWidget(Values);
    layout->addStretch(1);
    return page;
}

// Puts label, control and apply button on one grid row and records the label under its variable
// number for enableRow. The grid must already belong to its group box, which becomes the label's
// parent; adding the apply button also moves it from the page into that box.
void ModflowUZFDialog::addValueRow(QGridLayout* grid, int row, const QString& label, QWidget* control, int variable,
                                   const QString& help)
{
    auto* text = new QLabel(label, grid->parentWidget());
    m_valueLabels[variable] = text;
    if (!help.isEmpty()) {
        for (QWidget* widget : {static_cast<QWidget*>(text), control}) {
            widget->setToolTip(help);
            widget->setWhatsThis(help);
        }
    }
    grid->addWidget(text, row, 0);
    grid->addWidget(control, row, 1);
    grid->addWidget(applyButtons.at(variable), row, 2);
    // Column 3 holds nothing and takes up the spare width, which keeps the three widgets together
    // at the left.
    grid->setColumnStretch(3, 1);
}

// Fills the two label columns only; the value cells in column 1 are created by SetValues.
void ModflowUZFDialog::buildOptionsTable()
{
    table = new XPropertyTableWidget(nullptr, nullptr);
    // A temporary parent: adding the table to the layout of the Options tab makes that page its
    // parent.
    table->setParent(this);
    table->setColumnCount(3);
    table->setRowCount(OptionRowCount);
    table->setHorizontalHeaderLabels({tr("Term"), tr("Value"), tr("Variable")});
    table->setAlternatingRowColors(false);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    // Both text lists are indexed by the option row constants, so a new or moved row needs its
    // entry at the same position in each of them.
    const char* terms[] = {"IUZFOPT", "IRUNFLG", "IETFLG", "NTRAIL2", "NSETS2", "SURFDEP", "NOSURFLEAK",
                           "SPECIFYTHTR", "SPECIFYTHTI"};
    const QString variables[] = {
        tr("Route water through the unsaturated zone"),
        tr("Route ground water that discharges to land surface to stream segments or lakes as specified in the "
           "IRUNBND array."),
        tr("Simulate Evapotranspiration"),
        tr("Number of trailing waves"),
        tr("Number of wave sets"),
        tr("Average surface depression depth of the UZF cells"),
        tr("Deactivate surface leakage calculation"),
        tr("Specify residual water content for each vertical column of cells. If this is not checked, the residual "
           "water content will be calculated."),
        tr("Specify initial water content for each vertical column of cells ")};
    const QSignalBlocker blocker(table);
    for (int row = 0; row < OptionRowCount; ++row) {
        table->SetLabelItem(row, 0, QLatin1String(terms[row]));
        table->SetLabelItem(row, 2, variables[row]);
    }
}

bool ModflowUZFDialog::optionOn(int row) const
{
    return getCellCheckItem(table, row, 1) != 0;
}

// Takes the flat list apart with the package's editValues and fills every control from the result.
// Settling which rows are enabled comes last, because that depends on the switches just loaded.
void ModflowUZFDialog::SetValues(const QList<double>& values)
{
    if (!m_package)
        return;
    const ModelGrid* grid = gridOf(m_model);
    // Row and column are stored from 0 and shown from 1, so currentRow 4 reads as row 5.
    labelCell->setText(tr("Cell [Row, Column] = [%1, %2]").arg(grid->currentRow + 1).arg(grid->currentColumn + 1));
    const ArealEditValues shown = m_package->editValues(values);
    for (int v = 0; v < UZF::kVariableCount; ++v) {
        QWidget* control = controlOf(v);
        // Spin boxes take the whole part and line edits the 12-digit text; both numbers and text
        // come back through valueOf.
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            spin->setValue(uzfWholePart(shown.array(v)));
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(uzfShown(shown.array(v)));
    }
    // The option value is the combo box index itself: 0 selects the entry labelled 1, and 3 the
    // entry labelled 4.
    cbConnectionOption->setCurrentIndex(uzfWholePart(shown.option(QStringLiteral("NUZTOP"))));
    {
        // Without the blocker each cell set here would call TableValueChanged, which could raise
        // the SURFDEP message during loading and would update rows from switches that are only
        // partly filled in.
        const QSignalBlocker blocker(table);
        setCellEditableText(table, SurfdepRow, 1, uzfShown(shown.option(QStringLiteral("SURFDEP"))));
        setCellSpinBox(table, Ntrail2Row, 1, uzfWholePart(shown.option(QStringLiteral("NTRAIL2"))), 1, 99);
        setCellSpinBox(table, Nsets2Row, 1, uzfWholePart(shown.option(QStringLiteral("NSETS2"))), 1, 99);
        for (const auto& [row, name] : switchRows())
            setCellCheckItem(table, row, 1, uzfWholePart(shown.option(name)) != 0);
    }
    // Done by hand because the signals were blocked above. Every switch is in place by now, so the
    // order of these rows makes no difference.
    for (int row : {IuzfoptRow, IetflgRow, SpecifythtiRow, SpecifythtrRow, IrunflgRow})
        updateEnabledRows(row);
    leFINF->selectAll();
    leFINF->setFocus();
}

// The counterpart of SetValues. It starts from the package's own value set, so an entry without a
// control keeps what the package supplied. Disabled rows are read as well: a value greyed out by a
// switch is returned, not zeroed. Without a package the list is empty.
QList<double> ModflowUZFDialog::GetValues() const
{
    if (!m_package)
        return {};
    ArealEditValues values = m_package->editValues();
    for (int v = 0; v < UZF::kVariableCount; ++v)
        values.setArray(v, valueOf(v));
    values.setOption(QStringLiteral("NUZTOP"), double(cbConnectionOption->currentIndex()));
    values.setOption(QStringLiteral("SURFDEP"), getCellDouble(table, SurfdepRow, 1));
    values.setOption(QStringLiteral("NTRAIL2"), double(getCellSpinBoxValue(table, Ntrail2Row, 1)));
    values.setOption(QStringLiteral("NSETS2"), double(getCellSpinBoxValue(table, Nsets2Row, 1)));
    for (const auto& [row, name] : switchRows())
        values.setOption(name, optionOn(row) ? 1.0 : 0.0);
    return values.list();
}

// Pairs each on/off row with its option name. SetValues and GetValues both walk this list, so a
// switch added here is loaded and read back alike, while one left out of it would be neither.
QVector<QPair<int, QString>> ModflowUZFDialog::switchRows()
{
    return {{NosurfleakRow, QStringLiteral("NOSURFLEAK")}, {SpecifythtiRow, QStringLiteral("SPECIFYTHTI")},
            {SpecifythtrRow, QStringLiteral("SPECIFYTHTR")}, {IetflgRow, QStringLiteral("IETFLG")},
            {IuzfoptRow, QStringLiteral("IUZFOPT")},         {IrunflgRow, QStringLiteral("IRUNFLG")}};
}

// The one place that ties a variable number to its widget; loading, reading, enabling and tab
// order all go through it. A new variable needs a case here, or SetValues skips it and valueOf
// reports 0 for it.
QWidget* ModflowUZFDialog::controlOf(int variable) const
{
    switch (variable) {
    case UZF::BoundaryVariable: return sbIUZFBND;
    case UZF::VksVariable: return leVKS;
    case UZF::EpsVariable: return leEPS;
    case UZF::ThtsVariable: return leTHTS;
    case UZF::ThtrVariable: return leTHTR;
    case UZF::ThtiVariable: return leTHTI;
    case UZF::InfiltrationVariable: return leFINF;
    case UZF::PetVariable: return lePET;
    case UZF::ExtinctionDepthVariable: return leEXTDP;
    case UZF::ExtinctionWaterContentVariable: return leEXTWC;
    case UZF::ParameterVariable: return sbParameterNumber;
    case UZF::RunoffVariable: return sbIRUNBND;
    default: return nullptr;
    }
}

// Tells the two kinds of control apart by their Qt type. An unknown variable has a null control,
// both casts then yield null, and the result is 0.
double ModflowUZFDialog::valueOf(int variable) const
{
    QWidget* control = controlOf(variable);
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return double(spin->value());
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return toDoubleOrZero(edit->text());
    return 0.0;
}

void ModflowUZFDialog::ShowApplyButtons(bool show)
{
    for (QPushButton* button : applyButtons)
        button->setVisible(show);
}

// Applies what the control shows at this moment, even if the dialog has not been accepted. The
// same value goes to the polygon and to the polyline, for the latter together with the vertex
// number m_nVertex.
void ModflowUZFDialog::applyValue(int variable)
{
    const double value = valueOf(variable);
    ApplyPolygonValue(m_model, m_package, m_pPolygon, variable, value);
    ApplyPolylineValue(m_model, m_package, m_pPolyline, m_nVertex, variable, value);
}

// Switches label, control and apply button together, so a value that is not in use cannot be
// applied either. The variable must have had its row added, as its label is used without a test
// for null.
void ModflowUZFDialog::enableRow(int variable, bool enabled)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_valueLabels.at(variable)), controlOf(variable),
                            static_cast<QWidget*>(applyButtons.at(variable))})
        widget->setEnabled(enabled);
}

// Updates the rows that depend on the switch in the given table row. The state is worked out from
// all switches involved, not just the changed one: with IUZFOPT on and IETFLG off, VKS, EPS and
// THTS are enabled, EXTWC is not, and THTR and THTI follow their own SPECIFY switches. IUZFBND,
// FINF and the parameter number depend on no switch and have no case here.
void ModflowUZFDialog::updateEnabledRows(int row)
{
    const bool unsaturated = optionOn(IuzfoptRow);
    const bool et = optionOn(IetflgRow);
    switch (row) {
    case IuzfoptRow:
        for (int v : {UZF::VksVariable, UZF::EpsVariable, UZF::ThtsVariable})
            enableRow(v, unsaturated);
        enableRow(UZF::ThtrVariable, unsaturated && optionOn(SpecifythtrRow));
        enableRow(UZF::ThtiVariable, unsaturated && optionOn(SpecifythtiRow));
        enableRow(UZF::ExtinctionWaterContentVariable, unsaturated && et);
        for (int specify : {SpecifythtrRow, SpecifythtiRow}) {
            if (QTableWidgetItem* item = table->item(specify, 1)) {
                // Changing an item's flags also makes the table emit cellChanged, which would lead
                // back into this method for the SPECIFY rows.
                const QSignalBlocker blocker(table);
                // Only the flags change. The check mark survives, so turning IUZFOPT off and on
                // again brings back the earlier choice for THTR and THTI.
                item->setFlags(unsaturated ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
            }
        }
        break;
    case IrunflgRow: enableRow(UZF::RunoffVariable, optionOn(IrunflgRow)); break;
    case IetflgRow:
        enableRow(UZF::PetVariable, et);
        enableRow(UZF::ExtinctionDepthVariable, et);
        // EXTWC needs both switches and is therefore set under IUZFOPT as well as here; handling
        // it in one case only would leave it stale when the other switch changes.
        enableRow(UZF::ExtinctionWaterContentVariable, unsaturated && et);
        break;
    case SpecifythtrRow: enableRow(UZF::ThtrVariable, unsaturated && optionOn(SpecifythtrRow)); break;
    case SpecifythtiRow: enableRow(UZF::ThtiVariable, unsaturated && optionOn(SpecifythtiRow)); break;
    default: break;
    }
}

// Only the value column counts. SURFDEP is the one typed number among the options and gets a range
// check; rows that nothing depends on, such as NTRAIL2, pass through updateEnabledRows without
// effect.
void ModflowUZFDialog::TableValueChanged(int row, int column)
{
    if (column != 1 || !m_package)
        return;
    if (row == SurfdepRow)
        checkSurfaceDepth();
    else
        updateEnabledRows(row);
}

// Accepts plain decimal numbers from 0 to 1000, both ends included. Anything else, including an
// empty cell, -1 or the exponent form 1e2, brings up the message and is replaced by the opening
// value.
void ModflowUZFDialog::checkSurfaceDepth()
{
    // Putting the opening value back changes the cell again: that change is not checked.
    if (m_restoringSurfaceDepth)
        return;
    QString text = getCellText(table, SurfdepRow, 1).simplified();
    int position = 0;
    QDoubleValidator range(0, 1000, 99);
    range.setNotation(QDoubleValidator::StandardNotation);
    // Fixes the decimal point independently of the system locale, in line with the text uzfShown
    // writes.
    range.setLocale(QLocale::c());
    if (range.validate(text, position) == QValidator::Acceptable)
        return;
    showMessageBox(tr("SURFDEP must lie between 0 and 1000.") + QStringLiteral("\n\n"), this, QString(), false,
                   QMessageBox::Ok);
    // Without the flag, an opening value that is itself out of range, say 1500, would fail the
    // check again and bring the message back over and over.
    m_restoringSurfaceDepth = true;
    // Position 13 of the flat list is SURFDEP, and a list of fewer than 14 entries gives 0.5. The
    // value is the one passed to the constructor, even if SetValues has loaded another list since.
    setCellEditableText(table, SurfdepRow, 1, uzfShown(m_openingValues.value(13, 0.5)));
    m_restoringSurfaceDepth = false;
}

// Saves the dialog state and closes. The edited values are not stored here: edit() collects them
// while the dialog object still exists.
void ModflowUZFDialog::accept()
{
    saveState();
    QDialog::accept();
}

// Saves the state just as accept does, so cancelling discards the edited values but not the dialog
// state.
void ModflowUZFDialog::reject()
{
    saveState();
    QDialog::reject();
}

// Runs the dialog for one request and returns true only if the editor run succeeded; only then are
// request.values replaced with the form's contents. A null leFINF means the constructor found no
// package and built no form, so the run is skipped.
bool ModflowUZFDialog::edit(ZModflowUZFPackage& package, ZModflowUZFPackage::EditRequest& request)
{
    ModflowUZFDialog dialog(package.model, request.values, dialogParent());
    if (!dialog.leFINF || !runArealEditor(dialog, dialog.Values, dialog.leFINF, request))
        return false;
    request.values = dialog.GetValues();
    return true;
}
