/*
 * Builds the three-tab form of the seawater intrusion package, fills it from the package and from
 * the values of one cell or shape, and writes it back on OK. edit runs the sequence: the
 * constructor builds and connects the form, SetValues loads it, runArealEditor shows it and
 * GetValues reads the result. The simulation settings go from the widgets into the package in
 * accept, while ISOURCE and the zeta values return through the request. The densities are a
 * working copy that the density dialog replaces. Without the package the form is not built.
 */
#include "gui/packages/swi2/ModflowSWI2Dialog.h"

#include "gui/packages/areal/ArealPackageEditor.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/forms/ModelUnitText.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeCells.h"
#include "gui/packages/areal/ArealPackageEditor.h"
#include "gui/packages/swi2/SWI2DensityDialog.h"
#include "gui/packages/swi2/SWI2Words.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// The largest finite double, with its negative the range for ZETA, so that the check asks for a
// number and sets no practical limit on its size.
constexpr double kLargestZeta = std::numeric_limits<double>::max();
// The table has a row for every surface the package can hold; the surface count decides which rows
// can be edited.
constexpr int kZetaRows = ZModflowSWI2Package::SurfaceCapacity;

// Every tool tip of the form is also its What's This help.
template <class... Widgets>
void setSwiTip(const QString& text, Widgets*... widgets)
{
    // A braced list needs a single element type, so each pointer is cast to QWidget*. That lets
    // one call give a label, a spin box and a table the same text.
    for (QWidget* widget : {static_cast<QWidget*>(widgets)...}) {
        widget->setToolTip(text);
        widget->setWhatsThis(text);
    }
}

QSpinBox* swiSpinBox(QWidget* parent, int minimum, int maximum, int step = 1)
{
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

QDoubleSpinBox* swiDecimalBox(QWidget* parent, int decimals, double minimum, double maximum, double step = 0.1)
{
    // The spin box rounds its limits to its decimals, so a minimum of 0.001 needs at least three
    // of them; with two it would become 0.00 and let zero in.
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

QString swiGeneral(double value)
{
    // Up to 15 significant digits without padding zeros: 0.001 stays "0.001" and 1e20 becomes
    // "1E+20". %1 formats in the C locale, which matches the QLocale::c() parsing in GetValues and
    // writeSettings.
    return QStringLiteral("%1").arg(value, 0, 'G', 15);
}

}  // namespace

ModflowSWI2Dialog::ModflowSWI2Dialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile)
    : XTableStateDialog(parent, 1, settingsFile)
{
    m_package = packages ? packages->packageAs<ZModflowSWI2Package>(PackageKind::SWI2) : nullptr;
    // Leaves before any widget is created; edit recognises this state by the null pbOK.
    if (!m_package)
        return;
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowSWI2Dialog");
    buildForm();
    // A working copy: DensityClicked replaces it and writeSettings stores it, so Cancel leaves the
    // package's NU alone.
    densities = m_package->NU;
    keepTableStateUnder(table, QStringLiteral("table"));
    restoreState();
    connect(pbOK, &QPushButton::clicked, this, &ModflowSWI2Dialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowSWI2Dialog::reject);
    connect(cbIstrat, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowSWI2Dialog::ISTRATChanged);
    connect(cbNsolver, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowSWI2Dialog::SolverChanged);
    // editingFinished comes on Enter or loss of focus and not at each keystroke. Typing 10
    // therefore does not pass through a count of 1 that would disable the rows below the first.
    connect(sbNSRF, &QSpinBox::editingFinished, this, &ModflowSWI2Dialog::UpdateTable);
    connect(pbDensity, &QPushButton::clicked, this, &ModflowSWI2Dialog::DensityClicked);
    connect(table, &QTableWidget::currentCellChanged, this, &ModflowSWI2Dialog::CurrentCellChanged);
    connect(pbApplyISource, &QPushButton::clicked, this, &ModflowSWI2Dialog::ApplyISourceClicked);
    connect(pbApplyZETA, &QPushButton::clicked, this, &ModflowSWI2Dialog::ApplyZETAClicked);
    connect(cbPreconditioningMethod, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModflowSWI2Dialog::updateNbpol);
    // The buttons write to the cells of a shape, so they stay hidden until ShowApplyButtons(true)
    // is called.
    ShowApplyButtons(false);
}

// ---- The form ----

void ModflowSWI2Dialog::buildForm()
{
    setWindowTitle(tr("Seawater Intrusion Package"));
    resize(591, 566);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabWidget->addTab(buildDataTab(), tr("Data"));
    tabWidget->addTab(buildSolverTab(), tr("Solver"));
    tabWidget->addTab(buildOptionsTab(), tr("Options"));
    tabWidget->setCurrentIndex(0);
    layout->addWidget(tabWidget);
    // Placeholder text; SetValues replaces it with the cell's position or hides the label.
    label = new QLabel(QStringLiteral("LABEL"), this);
    label->setToolTip(tr("The location is given in [layer, row, column]."));
    layout->addWidget(label);
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = new QPushButton(tr("&OK"), this);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    // Enter ends an edit of the surface count; it does not accept the dialog.
    for (QPushButton* button : {pbOK, pbCancel}) {
        // Push buttons inside a QDialog start with autoDefault on, so clearing the default
        // property alone would still let Enter press one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

QWidget* ModflowSWI2Dialog::buildDataTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto* tabLayout = new QVBoxLayout(tab);

    gpSimulationSettings = new QGroupBox(tr("Simulation Settings"), tab);
    gpSimulationSettings->setObjectName(QStringLiteral("gpSimulationSettings"));
    setSwiTip(tr("Simulation Settings apply to the entire simulation."), gpSimulationSettings);
    auto* settings = new QGridLayout(gpSimulationSettings);
    // A value the property table shows too is named by the package's words.
    const ModelUnitText units = packageUnitsOf(m_package);
    // Gives the caption of a value under its key in SWI2Words, with the model's units. The form
    // found is dereferenced at once, so the key must be one that SWI2Words lists.
    auto cellWords = [&units](const char* key) {
        const RecordFieldForms& words = SWI2Words::values();
        return words.richFieldLabel(*words.form(key), units) + QLatin1Char(':');
    };
    // Places the label and returns it, so that the same statement can pass it to setSwiTip
    // together with its field.
    auto caption = [&](const QString& text, int row, int column) {
        auto* c = new QLabel(text, gpSimulationSettings);
        settings->addWidget(c, row, column);
        return c;
    };
    // The upper limit equals the number of table rows, so each surface counted has a row to edit.
    sbNSRF = swiSpinBox(gpSimulationSettings, 1, kZetaRows);
    sbNSRF->setMinimumWidth(80);
    sbNSRF->setMaximumWidth(100);
    setSwiTip(tr("<html><head/><body><p>Number of ZETA surfaces (i.e., interfaces between zones). This equals the "
              "number of zones minus one.</p></body></html>"),
           caption(cellWords("NSRF"), 0, 0), sbNSRF);
    settings->addWidget(sbNSRF, 0, 1);
    dsToeslope = swiDecimalBox(gpSimulationSettings, 5, 0, 1);
    setSwiTip(tr("Maximum slope of toe cells"), caption(tr("Toe Slope (TOESLOPE) [-]:"), 2, 0), dsToeslope);
    settings->addWidget(dsToeslope, 2, 1);
    dsTipslope = swiDecimalBox(gpSimulationSettings, 5, 0, 1);
    setSwiTip(tr("Maximum slope of tip cells"), caption(tr("   Tip Slope (TIPSLOPE) [-]:"), 2, 2), dsTipslope);
    settings->addWidget(dsTipslope, 2, 3);
    // Unlike the two slopes, ALPHA and BETA start at 0.001, so zero cannot be entered for them.
    dsAlpha = swiDecimalBox(gpSimulationSettings, 5, 0.001, 1);
    setSwiTip(tr("Fraction of threshold used to move the tip and toe to adjacent \nempty cells when the slope exceeds "
              "user-specified TOESLOPE \nand TIPSLOPE values."),
           caption(tr("ALPHA [-]:"), 3, 0), dsAlpha);
    settings->addWidget(dsAlpha, 3, 1);
    dsBeta = swiDecimalBox(gpSimulationSettings, 5, 0.001, 1);
    setSwiTip(tr("Fraction of threshold used to move the toe to adjacent non-empty\ncells when the surface is below a "
              "minimum value defined by the \nuser-specified TOESLOPE value."),
           caption(tr("   BETA [-]"), 3, 2), dsBeta);
    settings->addWidget(dsBeta, 3, 3);
    caption(tr("Density Distribution Option (ISTRAT) [-]:"), 4, 0);
    cbIstrat = new QComboBox(gpSimulationSettings);
    // The item order is the stored ISTRAT number, since writeSettings saves the index: 0 is
    // linear, 1 is constant. Reordering the items would change the meaning of saved models.
    cbIstrat->addItems({tr("Density varies linear between surfaces"), tr("Density is constant between surfaces")});
    setSwiTip(tr("density distribution"), cbIstrat);
    settings->addWidget(cbIstrat, 4, 1, 1, 3);
    pbDensity = new QPushButton(tr("Edit..."), gpSimulationSettings);
    setSwiTip(tr("Values of the dimensionless density"), caption(tr("Dimensionless Density (NU) [-]"), 5, 0), pbDensity);
    settings->addWidget(pbDensity, 5, 1);
    tabLayout->addWidget(gpSimulationSettings);

    Values = new QGroupBox(tr("Cell Properties "), tab);
    Values->setObjectName(QStringLiteral("Values"));
    auto* cell = new QGridLayout(Values);
    auto* isourceCaption = new QLabel(cellWords("ISOURCE"), Values);
    // The sign of ISOURCE carries meaning, so the range is the same on both sides of zero.
    sbISource = swiSpinBox(Values, -99999999, 99999999);
    setSwiTip(tr("<html><head/><body><p>Source type of any external sources or sinks, specified with any outside "
              "package. </p><p>If ISOURCE &gt; 0 – Sources and sinks have the same fluid density as the zone "
              "ISOURCE. </p><p>If ISOURCE = 0 – Sources and sinks have the same fluid density as the active zone at "
              "the top of the aquifer.</p><p>If ISOURCE &lt; 0 – Sources have the same fluid density as the zone "
              "with a number equal to the absolute value of ISOURCE. Sinks have the same fluid density as the "
              "active zone at the top of the aquifer. </p></body></html>"),
           isourceCaption, sbISource);
    auto applyButton = [&] {
        auto* button = new QPushButton(Values);
        button->setMaximumSize(24, 24);
        button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
        button->setToolTip(tr("Apply the value to the grid cells."));
        return button;
    };
    pbApplyISource = applyButton();
    cell->addWidget(isourceCaption, 0, 0);
    cell->addWidget(sbISource, 0, 1);
    cell->addWidget(pbApplyISource, 0, 2);
    auto* zetaCaption = new QLabel(tr("Initial Zeta Surface Elevation:"), Values);
    zetaCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    table = new XPropertyTableWidget(Values, nullptr);
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(2);
    // All rows exist from the start and are never removed here. Lowering the surface count
    // disables rows but keeps their text, which is there again when the count goes back up.
    table->setRowCount(kZetaRows);
    table->setHorizontalHeaderLabels({tr("Surface #"), tr("ZETA")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // With selection off and every edit trigger on, moving to a zeta cell opens it for typing
    // instead of highlighting it.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setWordWrap(false);
    setSwiTip(tr("Initial elevations of the ZETA surfaces (interface between zones). "), zetaCaption, table);
    pbApplyZETA = applyButton();
    auto* applyColumn = new QVBoxLayout;
    applyColumn->addWidget(pbApplyZETA);
    applyColumn->addStretch();
    cell->addWidget(zetaCaption, 2, 0);
    cell->addWidget(table, 2, 1);
    cell->addLayout(applyColumn, 2, 2);
    tabLayout->addWidget(Values, 1);
    return tab;
}

QWidget* ModflowSWI2Dialog::buildSolverTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_2"));
    auto* grid = new QGridLayout(tab);
    auto* solverCaption = new QLabel(tr("Solver (NSOLVER) [-]:"), tab);
    cbNsolver = new QComboBox(tab);
    // The index is the stored NSOLVER number; SolverChanged relies on the PCG solver being item 1.
    cbNsolver->addItems({tr("DE4 Solver"), tr("PCG Solver")});
    setSwiTip(tr("The solver used to solve for ZETA surfaces."), solverCaption, cbNsolver);
    grid->addWidget(solverCaption, 0, 0);
    grid->addWidget(cbNsolver, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Printout Option (MUTSOL):"), tab), 1, 0);
    cbPrintoutOption = new QComboBox(tab);
    // Four items for the MUTSOL numbers 0 to 3, the same bounds that SetValues applies when it
    // loads the option.
    cbPrintoutOption->addItems({tr("All available information"), tr("The number of iterations only"), tr("None"),
                                tr("Print all available information, but only if solver convergence fails ")});
    setSwiTip(tr("This controls printing of convergence information from the solver."), cbPrintoutOption);
    grid->addWidget(cbPrintoutOption, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Printout Interval (IRPSOL):"), tab), 2, 0);
    sbPrintoutInterval = swiSpinBox(tab, 1, 999999999);
    setSwiTip(tr("The extreme head change and residual (positive or negative) are printed for each\niteration of a time "
              "step whenever the time step is an even multiple of the printout\ninterval. The printout also occurs "
              "at the end of each stress period regardless \nof the value of the printout interval."),
           sbPrintoutInterval);
    grid->addWidget(sbPrintoutInterval, 2, 1);

    gbPCG = new QGroupBox(tr("PCG Solver Parameters"), tab);
    auto* pcg = new QVBoxLayout(gbPCG);
    auto* method = new QGroupBox(tr("Preconditioning Method"), gbPCG);
    method->setFlat(true);
    auto* methodGrid = new QGridLayout(method);
    methodGrid->addWidget(new QLabel(tr("NPCOND: "), method), 0, 0);
    cbPreconditioningMethod = new QComboBox(method);
    // The index is the stored NPCOND number; updateNbpol relies on the polynomial method being
    // item 1.
    cbPreconditioningMethod->addItems({tr("Modified Incomplete Cholesky (for use on scalar computers) "),
                                       tr("Neuman series polynomial (for use on parallel computers) ")});
    setSwiTip(tr("This is the matrix preconditioning method."), cbPreconditioningMethod);
    methodGrid->addWidget(cbPreconditioningMethod, 0, 1);
    methodGrid->addWidget(new QLabel(tr("NBPOL:"), method), 1, 0);
    cbNBPOL = new QCheckBox(tr("Calculate the estimate of the upper bound on the maximum eigenvalue"), method);
    setSwiTip(tr("This is used with the Neuman series polynomial preconditioning method.\nChecking this box to calculate "
              "the estimate of the upper bound on the \nmaximum eigenvalue. If this box is cleared, the estimate is "
              "set as 2. \nConvergence is generally insensitive to this parameter."),
           cbNBPOL);
    methodGrid->addWidget(cbNBPOL, 1, 1);
    pcg->addWidget(method);

    auto* iteration = new QGroupBox(tr("Iteration Parameters"), gbPCG);
    iteration->setFlat(true);
    auto* iterationGrid = new QGridLayout(iteration);
    iterationGrid->addWidget(new QLabel(tr("Maximum Number of Outer Iterations (MXITER):"), iteration), 0, 0);
    sbOuterIteration = swiSpinBox(iteration, 1, 999999999, 10);
    setSwiTip(tr("For a linear problem MXITER should be 1, unless more than 50 inner\niterations are required, when "
              "MXITER could be as large as 10. A larger\nnumber (generally less than 100) is required for a "
              "nonlinear problem."),
           sbOuterIteration);
    iterationGrid->addWidget(sbOuterIteration, 0, 1, 1, 3);
    iterationGrid->addWidget(new QLabel(tr("Maximum Number of Inner Iterations (ITERI):"), iteration), 1, 0);
    sbInnerIteration = swiSpinBox(iteration, 1, 999999999, 10);
    setSwiTip(tr("For nonlinear problems, ITERI usually ranges from 3 to 10; a value\nof 30 will be sufficient for most "
              "linear problems."),
           sbInnerIteration);
    iterationGrid->addWidget(sbInnerIteration, 1, 1, 1, 3);
    iterationGrid->addWidget(new QLabel(tr("Relaxation Parameter (RELAX):"), iteration), 2, 0);
    sbRelaxationParameter = swiDecimalBox(iteration, 3, 0.001, 99.99);
    setSwiTip(tr("This is the relaxation parameter used with the Modified Incomplete \nCholesky preconditioning method. "
              "Usually, RELAX=1.0, but for some \nproblems a value of 0.99, 0.98, or 0.97 will reduce the number of "
              "\niterations required for convergence."),
           sbRelaxationParameter);
    iterationGrid->addWidget(sbRelaxationParameter, 2, 1, 1, 3);
    iterationGrid->addWidget(
        new QLabel(tr("Damping Parameters                                     DAMP:"), iteration), 3, 0);
    // DAMP may be negative because its sign decides whether DAMPT is used. DAMPT itself is limited
    // to positive values.
    sbDAMP = swiDecimalBox(iteration, 3, -99.99, 99.99);
    setSwiTip(tr("<html><head/><body><p>DAMP is typically set equal to one, which indicates no damping. A value less "
              "than 1.0 and greater than 0.0 causes damping.</p><p>If DAMP &gt; 0, applies to both steady-state and "
              "transient stress periods.</p><p>If DAMP &lt; 0, applies to steady-state periods. The absolute value "
              "if used as the dampening factor.</p></body></html>"),
           sbDAMP);
    iterationGrid->addWidget(sbDAMP, 3, 1);
    auto* damptCaption = new QLabel(tr(" DAMPT:"), iteration);
    sbDAMPT = swiDecimalBox(iteration, 3, 0.001, 99.99);
    setSwiTip(tr("DAMPT is the damping factor for transient stress periods. DAMPT is\nused only when DAMP is specified "
              "as a negative value. "),
           damptCaption, sbDAMPT);
    iterationGrid->addWidget(damptCaption, 3, 2);
    iterationGrid->addWidget(sbDAMPT, 3, 3);
    pcg->addWidget(iteration);

    auto* convergence = new QGroupBox(tr("Convergence Criteria"), gbPCG);
    convergence->setFlat(true);
    setSwiTip(tr("For nonlinear problems, convergence is achieved when the \nconvergence criteria are satisfied on the "
              "first inner iteration. "),
           convergence);
    auto* convergenceGrid = new QGridLayout(convergence);
    auto* zcloseCaption = new QLabel(tr("ZETA Change (ZCLOSE) [L]:"), convergence);
    // The two closure criteria are plain text fields, which take exponents such as 1E-05. Nothing
    // limits them while typing, so CheckValues has to test them on OK.
    leHCLOSE = new QLineEdit(convergence);
    setSwiTip(tr("This is the ZETA change criterion for convergence. When the maximum \nabsolute value of ZETA change "
              "from all nodes during an iteration is \nless than or equal to ZCLOSE, and the criterion for RCLOSE is "
              "also \nsatisfied, iteration stops."),
           zcloseCaption, leHCLOSE);
    convergenceGrid->addWidget(zcloseCaption, 0, 0);
    convergenceGrid->addWidget(leHCLOSE, 0, 1);
    auto* rcloseCaption = new QLabel(tr("<html><head/><body><p>Residual (RCLOSE) [L<span style=\" "
                                        "vertical-align:super;\">3</span>T<span style=\" "
                                        "vertical-align:super;\">-1</span>]:</p></body></html>"),
                                     convergence);
    leRCLOSE = new QLineEdit(convergence);
    leRCLOSE->setMinimumWidth(80);
    setSwiTip(tr("This is the residual criterion for convergence. When the maximum \nabsolute value of the residual at "
              "all nodes during an iteration is \nless than or equal to RCLOSE, and the criterion for ZCLOSE is "
              "\nalso satisfied, iteration stops."),
           rcloseCaption, leRCLOSE);
    convergenceGrid->addWidget(rcloseCaption, 1, 0);
    convergenceGrid->addWidget(leRCLOSE, 1, 1);
    pcg->addWidget(convergence);
    grid->addWidget(gbPCG, 4, 0, 1, 3);
    // Row 5 is empty and takes the spare height, which keeps the fields together at the top.
    grid->setRowStretch(5, 1);
    return tab;
}

QWidget* ModflowSWI2Dialog::buildOptionsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_3"));
    auto* layout = new QVBoxLayout(tab);
    gbAdaptive = new QGroupBox(tr("Adaptive Time Stepping"), tab);
    // The check box in the group's title is the adaptive flag itself. Unchecking it disables the
    // fields inside, yet writeSettings still stores their numbers, so they return when the option
    // is switched on again.
    gbAdaptive->setCheckable(true);
    auto* grid = new QGridLayout(gbAdaptive);
    struct Row {
        const char* caption;
        QWidget* field;
        const char* tip;
    };
    sbNADPTMX = swiSpinBox(gbAdaptive, 1, 999);
    sbNADPTMX->setMinimumWidth(100);
    sbNADPTMN = swiSpinBox(gbAdaptive, 1, 999);
    sbNADPTMN->setMinimumWidth(60);
    sbADPTFCT = swiDecimalBox(gbAdaptive, 3, 0.001, 99.99);
    // The texts are marked here for translation and translated by tr in the loop. The array copies
    // the spin box pointers, so the boxes must be created above it.
    const Row rows[] = {
        {QT_TR_NOOP("NADPTMX [-]:"), sbNADPTMX, QT_TR_NOOP("Maximum number of SWI2 time steps per MODFLOW time step.")},
        {QT_TR_NOOP("NADPTMN [-]:"), sbNADPTMN,
         QT_TR_NOOP("Minimum number of SWI2 time steps per MODFLOW time step. \nNADPTMN must be less than or equal to "
                    "NADPTMX")},
        {QT_TR_NOOP("ADPTFCT [-]:"), sbADPTFCT,
         QT_TR_NOOP("ADPTFCT is the factor used to evaluate tip and toe thicknesses and \ncontrol the number of SWI2 "
                    "time steps per MODFLOW time step.")},
    };
    // The bound has to match the number of entries in rows.
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(tr(rows[i].caption), gbAdaptive);
        setSwiTip(tr(rows[i].tip), caption, rows[i].field);
        grid->addWidget(caption, i, 0);
        grid->addWidget(rows[i].field, i, 1);
    }
    layout->addWidget(gbAdaptive);
    layout->addStretch();
    return tab;
}

// ---- Values ----

void ModflowSWI2Dialog::ShowApplyButtons(bool show)
{
    // Without the package the form was not built, so there are no buttons to show or hide.
    if (!m_package)
        return;
    pbApplyISource->setVisible(show);
    pbApplyZETA->setVisible(show);
}

bool ModflowSWI2Dialog::SetValues(const QList<double>& values, bool hideCellLabel)
{
    // The list holds ISOURCE first and then the zeta values in surface order. A list that is too
    // short is refused before any widget changes, because at() needs an index in range.
    if (!m_package || values.size() < ZModflowSWI2Package::kValueCount)
        return false;
    label->setVisible(!hideCellLabel);
    const ModelGrid* grid = packageGridOf(m_package);
    // The grid counts from 0 and the label from 1: layer 0, row 4, column 9 reads [1, 5, 10]. For
    // a shape the label is hidden and the grid is not read.
    if (!hideCellLabel)
        label->setText(tr("Cell [Layer, Row, Column] = [%1, %2, %3]")
                           .arg(grid->currentLayer + 1)
                           .arg(grid->currentRow + 1)
                           .arg(grid->currentColumn + 1));
    // ISOURCE is kept as a double among the values; trunc cuts toward zero, so -2.7 becomes -2.
    sbISource->setValue(static_cast<int>(std::trunc(values.at(0))));
    for (int row = 0; row < kZetaRows; ++row) {
        // Entry 0 is ISOURCE, so the table is shifted by one: row 0, surface 1, takes entry 1.
        table->SetLabelItem(row, 0, QString::number(row + 1));
        table->SetLabelItem(row, 1, swiGeneral(values.at(row + 1)));
    }
    const ZModflowSWI2Package& p = *m_package;
    sbNSRF->setValue(p.NSRF);
    dsTipslope->setValue(p.TIPSLOPE);
    dsToeslope->setValue(p.TOESLOPE);
    dsAlpha->setValue(p.ALPHA);
    dsBeta->setValue(p.BETA);
    // qBound keeps a stored number outside the list from leaving the box without a selection. An
    // ISTRAT of 2 shows as item 1, and OK then stores 1.
    cbIstrat->setCurrentIndex(qBound(0, p.ISTRAT, 1));
    cbNsolver->setCurrentIndex(qBound(0, p.NSOLVER, 1));
    cbPrintoutOption->setCurrentIndex(qBound(0, p.MUTSOL, 3));
    sbPrintoutInterval->setValue(p.IPRSOL);
    cbPreconditioningMethod->setCurrentIndex(qBound(0, p.NPCOND, 1));
    // Called directly because the box sends no signal when the loaded index is the one it already
    // had; the PCG group would then keep its earlier state.
    SolverChanged();
    cbNBPOL->setChecked(p.NBPOL != 0);
    // Needed for the same reason as the call for the solver: an unchanged index sends no signal.
    updateNbpol();
    sbOuterIteration->setValue(p.MXITER);
    sbInnerIteration->setValue(p.ITER1);
    sbRelaxationParameter->setValue(p.RELAX);
    sbDAMP->setValue(p.DAMP);
    sbDAMPT->setValue(p.DAMPT);
    leHCLOSE->setText(swiGeneral(p.ZCLOSE));
    leRCLOSE->setText(swiGeneral(p.RCLOSE));
    gbAdaptive->setChecked(p.adaptive);
    sbNADPTMX->setValue(p.NADPTMX);
    sbNADPTMN->setValue(p.NADPTMN);
    sbADPTFCT->setValue(p.ADPTFCT);
    // setValue does not emit editingFinished, so the rows have to be matched to the loaded surface
    // count here, after their items have been created.
    UpdateTable();
    sbISource->setFocus();
    // With the text selected, the first digit typed replaces the old ISOURCE.
    sbISource->selectAll();
    return true;
}

QList<double> ModflowSWI2Dialog::GetValues() const
{
    if (!m_package)
        return {};
    // Same layout as SetValues expects. Disabled rows are included, so zeta values beyond the
    // surface count survive an edit.
    QList<double> values{double(sbISource->value())};
    for (int row = 0; row < kZetaRows; ++row) {
        const QTableWidgetItem* item = table->item(row, 1);
        values << (item ? QLocale::c().toDouble(item->text().simplified()) : 0.0);
    }
    return values;
}

void ModflowSWI2Dialog::ShowAsReset()
{
    setWindowTitle(tr("Reset - ") + windowTitle());
    // Reset changes cell values, so the simulation settings and the Solver and Options tabs are
    // locked. accept still writes them, with what SetValues loaded into the widgets.
    gpSimulationSettings->setEnabled(false);
    tabWidget->setTabEnabled(1, false);
    tabWidget->setTabEnabled(2, false);
}

void ModflowSWI2Dialog::UpdateTable()
{
    const int active = sbNSRF->value();
    for (int row = 0; row < kZetaRows; ++row) {
        QTableWidgetItem* number = table->item(row, 0);
        QTableWidgetItem* zeta = table->item(row, 1);
        // There are no items until SetValues has filled the table.
        if (!number || !zeta)
            continue;
        // With a count of 3, rows 0 to 2 are enabled and row 3 onward loses all flags. The number
        // column is never editable; an active zeta cell is.
        number->setFlags(row < active ? Qt::ItemIsEnabled : Qt::NoItemFlags);
        zeta->setFlags(row < active ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags);
    }
}

void ModflowSWI2Dialog::CurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (m_package)
        m_package->modelServices().markModelChanged();
    // The check concerns the cell being left, and just in the zeta column. previousRow is -1 when
    // no cell was current before.
    QTableWidgetItem* item = previousColumn == 1 && previousRow >= 0 ? table->item(previousRow, 1) : nullptr;
    if (!item)
        return;
    const QString text = item->text().simplified();
    if (isValidDouble(text, -kLargestZeta, kLargestZeta)) {
        // Keeps the last text that passed, which is what a later refused entry falls back to.
        item->setData(Qt::UserRole, text);
        return;
    }
    QApplication::processEvents();
    showMessageBox(tr("ZETA must be a number.\n\n"), this);
    // Without the blocker, setCurrentCell would emit currentCellChanged and enter this slot again,
    // now for the cell the user tried to move to.
    const QSignalBlocker blocker(table);
    item->setText(item->data(Qt::UserRole).toString());
    table->setCurrentCell(previousRow, 1);
    // Reopens the editor, so the user can go on in the refused cell.
    table->editItem(item);
}

void ModflowSWI2Dialog::SolverChanged()
{
    gbPCG->setEnabled(cbNsolver->currentIndex() == 1);
}

void ModflowSWI2Dialog::updateNbpol()
{
    cbNBPOL->setEnabled(cbPreconditioningMethod->currentIndex() == 1);
}

void ModflowSWI2Dialog::DensityClicked()
{
    // Gets the density option and surface count now shown in the form, not those stored in the
    // package, so the density list fits settings that have not been accepted yet.
    SWI2DensityDialog dialog(this, densities, cbIstrat->currentIndex(), sbNSRF->value(), settingsFilePath());
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() == QDialog::Accepted)
        densities = dialog.getData();
}

void ModflowSWI2Dialog::ApplyISourceClicked()
{
    // Field 0 is ISOURCE, the first entry of the value list; the zeta values go out as field 1 in
    // ApplyZETAClicked.
    ApplyShapeValue(m_package, 0, double(sbISource->value()));
}

namespace {

// A shape's values with the dialog's zeta values in place of its own (ISOURCE stays).
QList<double> withZeta(QList<double> shapeValues, const QList<double>& dialogValues)
{
    // Padded to the full count, because the indexed writes below need the entries to exist.
    while (shapeValues.size() < ZModflowSWI2Package::kValueCount)
        shapeValues << 0.0;
    // Starts at 1 to leave ISOURCE alone: a shape with {2} and dialog values {5, -10, -20, ...}
    // give {2, -10, -20, ...}. value(i) yields 0 where the dialog list is shorter.
    for (int i = 1; i < ZModflowSWI2Package::kValueCount; ++i)
        shapeValues[i] = dialogValues.value(i);
    return shapeValues;
}

}  // namespace

// The zeta values travel in the shape's own values (entries 1 to 10), which the package applies
// for field 1; the shape keeps its values until the dialog is accepted.
void ModflowSWI2Dialog::ApplyZETAClicked()
{
    // The cells under a shape are worked out from the discretization, so without one there is
    // nothing to apply to.
    if (!m_package || !packageGridOf(m_package) || !packageGridOf(m_package)->discretization)
        return;
    // Sits below the early return, so that each wait cursor set here is also restored at the end.
    // The result has to be handed back to restoreWaitCursor.
    bool waiting = setWaitCursor();
    const QList<double> values = GetValues();
    ZModflowShapeCells cells(*packageGridOf(m_package)->discretization);
    if (m_pPolygon) {
        ZPolygon2D shape = *m_pPolygon;
        shape.values = withZeta(shape.values, values);
        m_package->ApplyPolygonIntersections(0, cells.GetCellsInPolygon(shape), 1);
    }
    // A polyline carries its values per vertex, so a valid vertex index is required. Just that
    // vertex of the copy gets the dialog's zeta values; the others keep their own.
    if (m_pPolyline && m_nVertex >= 0 && m_nVertex < m_pPolyline->vertices.size()) {
        ZBaseline2D shape = *m_pPolyline;
        // The segment lengths are brought up to date on the copy, according to whether the project
        // is geographic, before the cells along the line are collected.
        shape.UpdateSegmentLengths(m_package->inGeographicProject());
        shape.vertices[m_nVertex].values = withZeta(shape.vertices[m_nVertex].values, values);
        m_package->ApplyPolylineIntersections(true, cells.GetCellsAlongPolyline(shape), 1);
    }
    // The cells are changed at once and not on OK; reject does not take the applied values back.
    m_package->setModifiedFlags();
    restoreWaitCursor(waiting);
}

// ---- OK and Cancel ----

bool ModflowSWI2Dialog::CheckValues()
{
    // The spin boxes and lists bound their own input, which leaves the two text fields to check.
    // The messages are marked for translation here and translated when shown.
    const std::pair<QLineEdit*, const char*> criteria[] = {{leHCLOSE, QT_TR_NOOP("ZCLOSE must be > 0.")},
                                                           {leRCLOSE, QT_TR_NOOP("RCLOSE must be > 0.")}};
    for (const auto& [edit, message] : criteria) {
        const QString text = edit->text().simplified();
        // The range begins at 0, so zero itself needs the second test. "1E-05" passes; "0", "-1"
        // and "abc" are refused.
        if (!isValidDouble(text, 0.0, kLargestZeta) || QLocale::c().toDouble(text) == 0.0) {
            showMessageBox(tr(message), this);
            return false;
        }
    }
    return true;
}

void ModflowSWI2Dialog::writeSettings()
{
    // Relies on accept having tested the package pointer and the two criteria first.
    ZModflowSWI2Package& p = *m_package;
    p.NU = densities;
    p.NSRF = sbNSRF->value();
    p.TOESLOPE = dsToeslope->value();
    p.TIPSLOPE = dsTipslope->value();
    p.ALPHA = dsAlpha->value();
    p.BETA = dsBeta->value();
    // List indices are stored as they are, which ties the stored numbers to the item order set in
    // buildDataTab and buildSolverTab.
    p.ISTRAT = cbIstrat->currentIndex();
    p.NSOLVER = cbNsolver->currentIndex();
    p.MUTSOL = cbPrintoutOption->currentIndex();
    p.IPRSOL = sbPrintoutInterval->value();
    p.NPCOND = cbPreconditioningMethod->currentIndex();
    p.NBPOL = cbNBPOL->isChecked() ? 1 : 0;
    p.MXITER = sbOuterIteration->value();
    p.ITER1 = sbInnerIteration->value();
    p.RELAX = sbRelaxationParameter->value();
    p.DAMP = sbDAMP->value();
    p.DAMPT = sbDAMPT->value();
    // Simplified and read in the C locale exactly as in CheckValues, so the number stored is the
    // one that was checked.
    p.ZCLOSE = QLocale::c().toDouble(leHCLOSE->text().simplified());
    p.RCLOSE = QLocale::c().toDouble(leRCLOSE->text().simplified());
    p.adaptive = gbAdaptive->isChecked();
    p.NADPTMX = sbNADPTMX->value();
    p.NADPTMN = sbNADPTMN->value();
    p.ADPTFCT = sbADPTFCT->value();
}

void ModflowSWI2Dialog::accept()
{
    // Returning without the base call keeps the dialog open, so the user can correct the criterion
    // named in the message.
    if (!m_package || !CheckValues())
        return;
    // The settings reach the package before the dialog closes, so they are in place when
    // runArealEditor returns to edit.
    writeSettings();
    saveState();
    XTableStateDialog::accept();
}

void ModflowSWI2Dialog::reject()
{
    // The window state is saved on Cancel too, although the settings are not written. Without the
    // package the form was never built, so its state is skipped.
    if (m_package)
        saveState();
    XTableStateDialog::reject();
}

// Runs the dialog for a cell, a polygon, a polyline vertex or a reset. The return value is true
// just when the editor was accepted, and request.values then holds ISOURCE followed by the zeta
// values of all rows.
bool ModflowSWI2Dialog::edit(ZModflowSWI2Package& package, ZModflowSWI2Package::EditRequest& request, QWidget* parent)
{
    using Role = ZModflowSWI2Package::EditRequest::Role;
    ModflowSWI2Dialog dialog(packageSetOf(&package), parent, packageSettingsFile(&package));
    // pbOK is null when the package set holds no SWI2 package, since the constructor then stops
    // early.
    if (!dialog.pbOK)
        return false;
    // The values of a polygon or vertex belong to no single cell, so SetValues is told to hide the
    // cell label.
    const bool shape = request.role == Role::Polygon || request.role == Role::Vertex;
    // Reset titles the window itself.
    ZModflowSWI2Package::EditRequest shown = request;
    if (request.role == Role::Reset) {
        dialog.ShowAsReset();
        // The copy goes on as an ordinary cell edit, while the caller's request keeps its Reset
        // role.
        shown.role = Role::CurrentCell;
    }
    if (!dialog.SetValues(request.values, shape))
        return false;
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!runArealEditor(dialog, dialog.Values, dialog.sbISource, shown))
        return false;
    // Written after acceptance, so a cancelled dialog leaves the caller's values as they were. The
    // widgets can still be read, because the dialog object lives until this function returns.
    request.values = dialog.GetValues();
    return true;
}
