/*
 * Edits the unsaturated-zone flow values of one place. The constructor builds the tabs and fills
 * them through SetValues; after that, a change in an option cell enables or greys the value rows
 * that depend on it. GetValues reads the controls back into a flat list, which edit puts into the
 * request, while the file settings go straight into the package in accept. Controls, labels and
 * Apply buttons are looked up by the package's variable numbers, so these lookups have to agree.
 * Without a package no form is built and edit returns false.
 */
#include "gui/packages/uzf/ModflowUZFDialog.h"
#include "core/model/ModelParts.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "core/values/ValueFunctions.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "gui/packages/areal/ArealDialogRows.h"
#include "gui/packages/areal/ArealFieldForms.h"
#include "gui/packages/areal/ArealPackageEditor.h"
#include "gui/packages/uzf/UZFFileSettingsTab.h"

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
// Twelve significant digits keep binary tails out of the text: 0.1 shows as 0.1. Very small or
// large values switch to an exponent, so 0.0000001 shows as 1E-07.
QString uzfShown(double value)
{
    return QString::number(value, 'G', 12);
}

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN and infinity give 0, because converting
// them to int is undefined.
int uzfWholePart(double value)
{
    return std::isfinite(value) ? int(std::trunc(value)) : 0;
}

}  // namespace

ModflowUZFDialog::ModflowUZFDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                                   const QString& settingsFile)
    : XDialog(parent, settingsFile), m_openingValues(values)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowUZFDialog");
    m_bSilentClose = true;
    m_package = packages ? packages->packageAs<ZModflowUZFPackage>(PackageKind::UZF) : nullptr;
    // Everything below reads the package or its grid, so the constructor stops here without one
    // and the dialog stays empty.
    if (!m_package)
        return;
    buildForm();
    connect(pbOK, &QPushButton::clicked, this, &ModflowUZFDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowUZFDialog::reject);
    using Slot = void (ModflowUZFDialog::*)();
    // The loop below pairs button v with handlers[v], so this order has to be that of the variable
    // numbers. A new variable needs its handler at the matching place, or a button would apply
    // another field's value.
    const Slot handlers[] = {&ModflowUZFDialog::ApplyIUZFBNDClicked, &ModflowUZFDialog::ApplyVKSClicked,
                          &ModflowUZFDialog::ApplyEPSClicked,     &ModflowUZFDialog::ApplyTHTSClicked,
                          &ModflowUZFDialog::ApplyTHTRClicked,    &ModflowUZFDialog::ApplyTHTIClicked,
                          &ModflowUZFDialog::ApplyFINFClicked,    &ModflowUZFDialog::ApplyPETClicked,
                          &ModflowUZFDialog::ApplyEXTDPClicked,   &ModflowUZFDialog::ApplyEXTWCClicked,
                          &ModflowUZFDialog::ApplyPNClicked,      &ModflowUZFDialog::ApplyIRUNBDNClicked};
    for (int v = 0; v < UZF::kVariableCount; ++v)
        connect(applyButtons.at(v), &QPushButton::clicked, this, handlers[v]);
    connect(table, &QTableWidget::cellChanged, this, &ModflowUZFDialog::TableValueChanged);
    ShowApplyButtons(false);
    XDialog::restoreState();
    const int nlay = packageGridOf(m_package)->GetNumberOfLayers();
    // A spin box clamps the value it is given, so the ranges have to be set before SetValues. In a
    // grid of 5 layers an IUZFBND of 7 would show as 5, while -3 is kept.
    sbParameterNumber->setRange(0, ZModflowUtility::parameterNumberLimit - 1);
    sbIUZFBND->setRange(-100, nlay);
    sbIRUNBND->setRange(-10000, 10000);
    for (QLineEdit* edit : {leEPS, leTHTS, leTHTR, leTHTI, leFINF, lePET, leEXTDP, leEXTWC}) {
        // The line edit is the validator's parent and deletes it. Qt applies a validator to
        // typing, not to setText, so it does not alter what SetValues fills in.
        auto* validator = new QDoubleValidator(0, std::numeric_limits<double>::max(), 1000, edit);
        edit->setValidator(validator);
    }
    SetValues(values);
    // The file settings belong to the package and not to the place, so they are read from the
    // package and are no part of the values list.
    fileSettings->showSettings(m_package->fileSettings(), m_package->budgetUnits(), m_package->keepsSurfaceConductivity());
    for (int row : {IuzfoptRow, IetflgRow, SpecifythtiRow, SpecifythtrRow, IrunflgRow})
        TableValueChanged(row, 1);
}

// Defaulted here, where ArealDialogRows is a complete type, as deleting the rows through their
// unique_ptr requires.
ModflowUZFDialog::~ModflowUZFDialog() = default;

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
    const ModelGrid* grid = packageGridOf(m_package);
    fileSettings = new UZFFileSettingsTab(grid->GetNumberOfRows(), grid->GetNumberOfColumns());
    tabWidget->addTab(fileSettings, tr("Output and Gages"));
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

    // setTabOrder links two widgets at a time, so the loop chains neighbours: first to second,
    // second to third. The list follows the rows on the page, with IRUNBND right after IUZFBND,
    // rather than the variable numbers. controlOf returns usable pointers only once buildDataTab
    // has run, so this step has to stay after it.
    QList<QWidget*> order{cbConnectionOption};
    for (int v : {UZF::BoundaryVariable, UZF::RunoffVariable, UZF::VksVariable, UZF::EpsVariable, UZF::ThtsVariable,
                  UZF::ThtrVariable, UZF::ThtiVariable, UZF::InfiltrationVariable, UZF::PetVariable,
                  UZF::ExtinctionDepthVariable, UZF::ExtinctionWaterContentVariable, UZF::ParameterVariable})
        order << controlOf(v) << applyButtons.at(v);
    order << pbOK << pbCancel << tabWidget << table;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

QWidget* ModflowUZFDialog::buildDataTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* settings = new QGroupBox(tr("Simulation Settings"), page);
    settings->setWhatsThis(tr("Simulation Settings apply to the entire simulation."));
    auto* settingsLayout = new QHBoxLayout(settings);
    auto* optionLabel = new QLabel(tr("UZF Option (NUZTOP) [-]:"), settings);
    cbConnectionOption = new QComboBox(settings);
    cbConnectionOption->addItems({tr("1. Recharge to and discharge from the top model layer"),
                                  tr("2. Recharge to and discharge from layers specified in IUZFBND."),
                                  tr("3. Recharge to and discharge from highest active layers."),
                                  tr("4. Recharge is added to the uppermost layer that contains a water table.")});
    for (QWidget* widget : {static_cast<QWidget*>(optionLabel), static_cast<QWidget*>(cbConnectionOption)}) {
        widget->setToolTip(tr(kNuztopHelp));
        widget->setWhatsThis(tr(kNuztopHelp));
    }
    settingsLayout->addWidget(optionLabel);
    settingsLayout->addWidget(cbConnectionOption);
    settingsLayout->addStretch(1);

    auto* packageData = new QGroupBox(tr("Package Data (Time-Independent)"), page);
    Values = new QGroupBox(tr("Cell Properties"), page);
    // valueRows stores into both lists by variable number, and QList's index operator needs an
    // existing element. One empty slot per variable therefore has to be there before the first row
    // is built.
    for (int v = 0; v < UZF::kVariableCount; ++v) {
        applyButtons << nullptr;
        m_valueLabels << nullptr;
    }
    m_packageRows = valueRows(ArealFieldForms::uzfPackageData(), new QGridLayout(packageData));
    m_cellRows = valueRows(ArealFieldForms::uzfCells(), new QGridLayout(Values));
    // The numbers are places in the two form lists, each counted from 0: row 0 is IUZFBND in the
    // package data and FINF in the cell properties. Inserting or moving a form shifts them, and
    // these assignments have to follow.
    sbIUZFBND = m_packageRows->spinBox(0);
    sbIRUNBND = m_packageRows->spinBox(1);
    leVKS = m_packageRows->lineEdit(2);
    leEPS = m_packageRows->lineEdit(3);
    leTHTS = m_packageRows->lineEdit(4);
    leTHTR = m_packageRows->lineEdit(5);
    leTHTI = m_packageRows->lineEdit(6);
    leFINF = m_cellRows->lineEdit(0);
    lePET = m_cellRows->lineEdit(1);
    leEXTDP = m_cellRows->lineEdit(2);
    leEXTWC = m_cellRows->lineEdit(3);
    sbParameterNumber = m_cellRows->spinBox(4);
    sbParameterNumber->setMinimumWidth(80);

    layout->addWidget(settings);
    layout->addWidget(packageData);
    layout->addWidget(Values);
    layout->addStretch(1);
    return page;
}

// Builds one row per form in the grid and files its label and Apply button under the form's array
// number, not under its row. That lets the two groups, each starting at row 0, share one pair of
// lists without overwriting each other. The caller keeps the returned rows.
std::unique_ptr<ArealDialogRows> ModflowUZFDialog::valueRows(const QVector<ArealFieldForm>& forms, QGridLayout* grid)
{
    auto rows = std::make_unique<ArealDialogRows>(m_package->arealArrays(), forms,
                                                  packageGridOf(m_package)->GetNumberOfLayers(), grid,
                                                  ArealFieldForms::uzfWords(), packageUnitsOf(m_package));
    for (int row = 0; row < rows->count(); ++row) {
        m_valueLabels[forms.at(row).array] = rows->label(row);
        applyButtons[forms.at(row).array] = rows->applyButton(row);
    }
    grid->setColumnStretch(3, 1);
    return rows;
}

void ModflowUZFDialog::buildOptionsTable()
{
    table = new XPropertyTableWidget(nullptr, nullptr);
    table->setParent(this);
    table->setColumnCount(3);
    table->setRowCount(OptionRowCount);
    table->setHorizontalHeaderLabels({tr("Term"), tr("Value"), tr("Variable")});
    table->setAlternatingRowColors(false);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    // Terms and descriptions are both read by row number, so each array needs OptionRowCount
    // entries in the order of the row constants. Otherwise a label would stand beside another
    // option's cell.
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

// Reads the tick in the table and not the package's stored option, so dependent rows follow a
// click at once, before OK.
bool ModflowUZFDialog::optionOn(int row) const
{
    return getCellCheckItem(table, row, 1) != 0;
}

// Fills the controls from the values by way of the package's editValues, which makes them
// available by variable number and option name. The enabled state comes last because it depends on
// the ticks set just before.
void ModflowUZFDialog::SetValues(const QList<double>& values)
{
    if (!m_package)
        return;
    const ModelGrid* grid = packageGridOf(m_package);
    labelCell->setText(tr("Cell [Row, Column] = [%1, %2]").arg(grid->currentRow + 1).arg(grid->currentColumn + 1));
    const ArealEditValues shown = m_package->editValues(values);
    for (int v = 0; v < UZF::kVariableCount; ++v) {
        QWidget* control = controlOf(v);
        // The kind of widget decides the form of the value: a spin box gets the whole part, a line
        // edit the text of up to twelve digits.
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            spin->setValue(uzfWholePart(shown.array(v)));
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(uzfShown(shown.array(v)));
    }
    // The stored option is the index in the list and so one less than the number in the entry's
    // text: 2 selects the entry that starts with 3. GetValues writes the index back the same way.
    cbConnectionOption->setCurrentIndex(uzfWholePart(shown.option(QStringLiteral("NUZTOP"))));
    {
        // Each cell set here would otherwise call TableValueChanged, which could open the SURFDEP
        // message while filling or judge the dependent rows by ticks that are not set yet.
        const QSignalBlocker blocker(table);
        setCellEditableText(table, SurfdepRow, 1, uzfShown(shown.option(QStringLiteral("SURFDEP"))));
        setCellSpinBox(table, Ntrail2Row, 1, uzfWholePart(shown.option(QStringLiteral("NTRAIL2"))), 1, 99);
        setCellSpinBox(table, Nsets2Row, 1, uzfWholePart(shown.option(QStringLiteral("NSETS2"))), 1, 99);
        for (const auto& [row, name] : switchRows())
            setCellCheckItem(table, row, 1, uzfWholePart(shown.option(name)) != 0);
    }
    // The signals were blocked while the ticks changed, so the dependent rows are brought up to
    // date by hand.
    for (int row : {IuzfoptRow, IetflgRow, SpecifythtiRow, SpecifythtrRow, IrunflgRow})
        updateEnabledRows(row);
    // With the text selected and focused, the first key typed replaces the infiltration value.
    leFINF->selectAll();
    leFINF->setFocus();
}

// Starts from the package's own edit values, then overwrites each array and the named options with
// what the controls hold. Greyed rows are read like the others, so disabling a field does not
// clear its value.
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

// SetValues and GetValues both walk this list, which keeps a row and its option name paired the
// same way in both directions. SURFDEP, NTRAIL2 and NSETS2 are handled apart because their cells
// hold a number, not a tick.
QVector<QPair<int, QString>> ModflowUZFDialog::switchRows()
{
    return {{NosurfleakRow, QStringLiteral("NOSURFLEAK")}, {SpecifythtiRow, QStringLiteral("SPECIFYTHTI")},
            {SpecifythtrRow, QStringLiteral("SPECIFYTHTR")}, {IetflgRow, QStringLiteral("IETFLG")},
            {IuzfoptRow, QStringLiteral("IUZFOPT")},         {IrunflgRow, QStringLiteral("IRUNFLG")}};
}

// An unlisted number gives null. valueOf turns that into 0, but enableRow uses the pointer
// directly and so needs a listed variable.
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

double ModflowUZFDialog::valueOf(int variable) const
{
    QWidget* control = controlOf(variable);
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return double(spin->value());
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return toDoubleOrZero(edit->text());
    return 0.0;
}

// The constructor hides the buttons, so they appear only when a caller asks for them afterwards.
void ModflowUZFDialog::ShowApplyButtons(bool show)
{
    for (QPushButton* button : applyButtons)
        button->setVisible(show);
}

// The control is read once so that the polygon and the polyline get the same value. Both calls are
// made whichever shape is set; for the polyline, m_nVertex goes along as well.
void ModflowUZFDialog::applyValue(int variable)
{
    const double value = valueOf(variable);
    ApplyPolygonValue(m_package, m_pPolygon, variable, value);
    ApplyPolylineValue(m_package, m_pPolyline, m_nVertex, variable, value);
}

void ModflowUZFDialog::enableRow(int variable, bool enabled)
{
    // Label, control and button change together so that a row never looks half disabled. The casts
    // give the braced list a single element type.
    for (QWidget* widget : {static_cast<QWidget*>(m_valueLabels.at(variable)), controlOf(variable),
                            static_cast<QWidget*>(applyButtons.at(variable))})
        widget->setEnabled(enabled);
}

// THTI is asked for wherever the engine reads it: in a transient first period always, else
// where SPECIFYTHTI asks for it.
bool ModflowUZFDialog::readsThti() const
{
    return m_package && m_package->readsInitialWaterContent(optionOn(IuzfoptRow), optionOn(SpecifythtiRow));
}

// Updates just the rows that depend on the changed option. A row with two conditions appears under
// both: EXTWC needs IUZFOPT and IETFLG, so either tick re-evaluates it. With IUZFOPT on and IETFLG
// off, VKS, EPS and THTS can be edited while PET, EXTDP and EXTWC are grey.
void ModflowUZFDialog::updateEnabledRows(int row)
{
    const bool unsaturated = optionOn(IuzfoptRow);
    const bool et = optionOn(IetflgRow);
    switch (row) {
    case IuzfoptRow:
        for (int v : {UZF::VksVariable, UZF::EpsVariable, UZF::ThtsVariable})
            enableRow(v, unsaturated);
        enableRow(UZF::ThtrVariable, unsaturated && optionOn(SpecifythtrRow));
        enableRow(UZF::ThtiVariable, readsThti());
        enableRow(UZF::ExtinctionWaterContentVariable, unsaturated && et);
        for (int specify : {SpecifythtrRow, SpecifythtiRow}) {
            if (QTableWidgetItem* item = table->item(specify, 1)) {
                // Changing an item's flags makes the table send cellChanged, which would lead back
                // into this method through TableValueChanged. The tick itself is kept, so it
                // counts again once IUZFOPT is switched back on.
                const QSignalBlocker blocker(table);
                item->setFlags(unsaturated ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
            }
        }
        break;
    case IrunflgRow: enableRow(UZF::RunoffVariable, optionOn(IrunflgRow)); break;
    case IetflgRow:
        enableRow(UZF::PetVariable, et);
        enableRow(UZF::ExtinctionDepthVariable, et);
        enableRow(UZF::ExtinctionWaterContentVariable, unsaturated && et);
        break;
    case SpecifythtrRow: enableRow(UZF::ThtrVariable, unsaturated && optionOn(SpecifythtrRow)); break;
    case SpecifythtiRow: enableRow(UZF::ThtiVariable, readsThti()); break;
    default: break;
    }
}

void ModflowUZFDialog::TableValueChanged(int row, int column)
{
    // Only column 1 holds values; the other two are labels.
    if (column != 1 || !m_package)
        return;
    if (row == SurfdepRow)
        checkSurfaceDepth();
    else
        updateEnabledRows(row);
}

void ModflowUZFDialog::checkSurfaceDepth()
{
    // Putting the opening value back changes the cell again: that change is not checked.
    if (m_restoringSurfaceDepth)
        return;
    QString text = getCellText(table, SurfdepRow, 1).simplified();
    int position = 0;
    // Both limits are included, so 0 and 1000 pass. Standard notation refuses an exponent such as
    // 1e-3, and empty text is not acceptable either. The C locale makes the point the decimal sign
    // whatever the system's language.
    QDoubleValidator range(0, 1000, 99);
    range.setNotation(QDoubleValidator::StandardNotation);
    range.setLocale(QLocale::c());
    if (range.validate(text, position) == QValidator::Acceptable)
        return;
    showMessageBox(tr("SURFDEP must lie between 0 and 1000.") + QStringLiteral("\n\n"), this, QString(), false,
                   QMessageBox::Ok);
    m_restoringSurfaceDepth = true;
    // Goes back to the value the dialog opened with, not to the last good edit: opened at 0.5,
    // changed to 2 and then to 5000, the cell shows 0.5 again. An opening list of fewer than 14
    // entries gives 0.5 as well.
    setCellEditableText(table, SurfdepRow, 1, uzfShown(m_openingValues.value(13, 0.5)));
    m_restoringSurfaceDepth = false;
}

// Writes only the file settings into the package. The cell values and options stay in the widgets
// until the caller fetches them with GetValues.
void ModflowUZFDialog::accept()
{
    if (m_package)
        m_package->setFileSettings(fileSettings->settings());
    saveState();
    QDialog::accept();
}

// The dialog's state is saved on Cancel too, but the file settings are dropped and the package
// keeps its own.
void ModflowUZFDialog::reject()
{
    saveState();
    QDialog::reject();
}

bool ModflowUZFDialog::edit(ZModflowUZFPackage& package, ZModflowUZFPackage::EditRequest& request, QWidget* parent)
{
    ModflowUZFDialog dialog(packageSetOf(&package), request.values, parent, packageSettingsFile(&package));
    // leFINF is null when no form was built, and the test comes first so that the editor is not
    // run with missing widgets. A false return leaves request.values untouched.
    if (!dialog.leFINF || !runArealEditor(dialog, dialog.Values, dialog.leFINF, request))
        return false;
    // The dialog is closed but not yet destroyed here, so its widgets can still be read.
    request.values = dialog.GetValues();
    return true;
}
