/*
 * Builds the form for a PCG solver package, loads the package's values into it and writes them
 * back on OK. The constructor runs in a fixed order: buildForm() makes the widgets,
 * fillFromPackage() fills them, and the signals are connected last. Nothing reaches the package
 * before accept(), which first passes both closure criteria through checkCriterion(). The combo
 * boxes hold no separate codes, so an item's position is the number stored in the package.
 */
#include "gui/packages/pcg/ModflowPCGDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Counts from `minimum`; the printout interval takes 0, which the engine reads as 999.
QSpinBox* countBox(int step, int value, int minimum = 1)
{
    auto* box = new QSpinBox;
    // The range goes in before the value because setValue() clamps to the range in force, and a
    // new QSpinBox stops at 99.
    box->setRange(minimum, 999999999);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

// RELAX 0 relaxes nothing, and the engine damps with 1 for a DAMPPCG of 0: both are kept.
QDoubleSpinBox* factorBox()
{
    // Three decimals replace the default of two, so 0.975 can be entered as it is; a package value
    // with more digits, such as 0.9876, is held as 0.988.
    auto* box = new QDoubleSpinBox;
    box->setDecimals(3);
    box->setRange(0.0, 99.99);
    box->setSingleStep(0.1);
    box->setValue(1.0);
    return box;
}

// Returns the widget it was given with its concrete type, so a widget can be created, named and
// assigned to its member in one expression. The object names match the member names, so a renamed
// member needs its string changed as well.
template <class W>
W* named(W* widget, const char* name, const QString& help = QString())
{
    widget->setObjectName(QLatin1String(name));
    // Without help text both help properties stay unset, as for the two criterion fields and the
    // buttons.
    if (!help.isEmpty()) {
        widget->setToolTip(help);
        widget->setWhatsThis(help);
    }
    return widget;
}

}  // namespace

ModflowPCGDialog::ModflowPCGDialog(QWidget* parent, ZModflowPCGPackage* package, const ModelChangeMark& changed,
                                   const QString& settingsFile)
    : XDialog(parent, settingsFile), m_pcg(package), m_changed(changed)
{
    // The result is kept for restoreWaitCursor() at the end of the constructor, so an early return
    // added in between would skip that call.
    const bool wait = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowPCGDialog");
    // Must come before fillFromPackage(), which writes through widget pointers that are null until
    // the form is built.
    buildForm();
    XDialog::restoreState();
    fillFromPackage();
    connect(pbOK, &QPushButton::clicked, this, &ModflowPCGDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowPCGDialog::reject);
    // Connected after the form is filled, so loading NPCOND does not run the slot;
    // fillFromPackage() sets the state of the eigenvalue box itself.
    connect(cbPreconditioningMethod, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ModflowPCGDialog::PreconditioningMethodChanged_slot);
    bool setByMe = wait;
    restoreWaitCursor(setByMe);
}

void ModflowPCGDialog::buildForm()
{
    setWindowTitle(QStringLiteral("PCG Package"));
    resize(500, 468);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    cbPreconditioningMethod = named(new QComboBox, "cbPreconditioningMethod",
                                    QStringLiteral("This is the matrix preconditioning method."));
    // The order is part of the data: position 0 is stored as NPCOND 0 and position 1 as NPCOND 1.
    // The eigenvalue box is enabled by comparing with 1, so moving or inserting items would break
    // that test too.
    cbPreconditioningMethod->addItems({QStringLiteral("Modified Incomplete Cholesky (for use on scalar computers) "),
                                       QStringLiteral("Neuman series polynomial (for use on parallel computers) ")});
    cbCalculateMaximumEigenvalue = named(
        new QCheckBox(QStringLiteral("Calculate the estimate of the upper bound on the maximum eigenvalue")),
        "cbCalculateMaximumEigenvalue",
        QStringLiteral("This is used with the Neuman series polynomial preconditioning method. Checking this box to "
                       "calculate the estimate of the upper bound on the maximum eigenvalue. If this box is cleared, "
                       "the estimate is set as 2. Convergence is generally insensitive to this parameter."));
    auto* method = new QGroupBox(QStringLiteral("Preconditioning Method"));
    auto* methodForm = new QFormLayout(method);
    methodForm->addRow(QStringLiteral("NPCOND: "), cbPreconditioningMethod);
    methodForm->addRow(QStringLiteral("NBPOL:"), cbCalculateMaximumEigenvalue);

    // The arrows move by 10 but stop at the minimum: from 50 five steps down give 40, 30, 20, 10
    // and then 1, not 0. The next step up gives 11.
    sbOuterIteration = named(countBox(10, 50), "sbOuterIteration",
                             QStringLiteral("For a linear problem MXITER should be 1, unless more than 50 inner "
                                            "iterations are required, when MXITER could be as large as 10. A larger "
                                            "number (generally less than 100) is required for a nonlinear problem."));
    sbInnerIteration = named(countBox(10, 30), "sbInnerIteration",
                             QStringLiteral("For nonlinear problems, ITERI usually ranges from 3 to 10; a value of 30 "
                                            "will be sufficient for most linear problems."));
    sbRelaxationParameter = named(factorBox(), "sbRelaxationParameter",
                                  QStringLiteral("This is the relaxation parameter used with the Modified Incomplete "
                                                 "Cholesky preconditioning method. Usually, RELAX=1.0, but for some "
                                                 "problems a value of 0.99, 0.98, or 0.97 will reduce the number of "
                                                 "iterations required for convergence."));
    sbDampingParameter = named(factorBox(), "sbDampingParameter",
                               QStringLiteral("Values less than l.0 can be used to aid convergence in nonlinear problems."));
    auto* iteration = new QGroupBox(QStringLiteral("Iteration Parameters"));
    auto* iterationForm = new QFormLayout(iteration);
    iterationForm->addRow(QStringLiteral("Maximum Number of Outer Iterations (MXITER):"), sbOuterIteration);
    iterationForm->addRow(QStringLiteral("Maximum Number of Inner Iterations (ITERI):"), sbInnerIteration);
    iterationForm->addRow(QStringLiteral("Relaxation Parameter (RELAX):"), sbRelaxationParameter);
    iterationForm->addRow(QStringLiteral("Damping Parameter (DAMPPCG):"), sbDampingParameter);

    leHCLOSE = named(new QLineEdit, "leHCLOSE");
    leRCLOSE = named(new QLineEdit, "leRCLOSE");
    leRCLOSE->setMinimumWidth(80);
    auto* convergence = new QGroupBox(QStringLiteral("Convergence Criteria"));
    convergence->setToolTip(QStringLiteral("For nonlinear problems, convergence is achieved when the convergence "
                                           "criteria are satisfied on the first inner iteration. "));
    auto* convergenceForm = new QFormLayout(convergence);
    convergenceForm->addRow(QStringLiteral("Head Change (HCLOSE) [L]:"), leHCLOSE);
    convergenceForm->addRow(QStringLiteral("<html>Residual (RCLOSE) [L<sup>3</sup>T<sup>-1</sup>]:</html>"), leRCLOSE);

    cbPrintoutOption = named(new QComboBox, "cbPrintoutOption",
                             QStringLiteral("This controls printing of convergence information from the solver."));
    // Item positions are stored as MUTPCG 0 to 3 and have to agree with the digit that opens each
    // text.
    cbPrintoutOption->addItems({QStringLiteral("0: All available information"),
                                QStringLiteral("1: The number of iterations only"), QStringLiteral("2: None"),
                                QStringLiteral("3: Print as for 0, but only if solver convergence fails ")});
    sbPrintoutInterval = named(
        countBox(1, 1, 0), "sbPrintoutInterval",
        QStringLiteral("The extreme head change and residual (positive or negative) are printed for each iteration of "
                       "a time step whenever the time step is an even multiple of the printout interval. The printout "
                       "also occurs at the end of each stress period regardless of the value of the printout interval."));
    auto* printout = new QGroupBox(QStringLiteral("Printout from the Solver"));
    auto* printoutForm = new QFormLayout(printout);
    printoutForm->addRow(QStringLiteral("Printout Option (MUTPCG):"), cbPrintoutOption);
    printoutForm->addRow(QStringLiteral("Printout Interval (IPRPCG):"), sbPrintoutInterval);

    pbOK = named(new QPushButton(QStringLiteral("&OK")), "pbOK");
    // Makes Enter press OK, so a value typed into a field can be accepted from the keyboard.
    pbOK->setDefault(true);
    pbCancel = named(new QPushButton(QStringLiteral("&Cancel")), "pbCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);

    // Most widgets are created without a parent. Installing this layout on the dialog makes the
    // group boxes and buttons its children, as the form layouts did for the fields in each group,
    // so the dialog deletes them all and the member pointers own nothing.
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* group : {method, iteration, convergence, printout})
        layout->addWidget(group);
    layout->addLayout(buttons);
}

// Copies the package into the widgets, the reverse of the assignments in accept(). A field added
// to one needs its counterpart in the other.
void ModflowPCGDialog::fillFromPackage()
{
    const ZModflowPCGPackage* pcg = m_pcg;
    // Without a package the spin boxes keep the values given in buildForm(), and the two criteria
    // get texts that pass checkCriterion(), so OK can still close the dialog. The method combo
    // stands at its first item, which is why the eigenvalue box is disabled.
    if (!pcg) {
        leHCLOSE->setText(QStringLiteral("0.01"));
        leRCLOSE->setText(QStringLiteral("1"));
        cbCalculateMaximumEigenvalue->setEnabled(false);
        return;
    }
    cbPreconditioningMethod->setCurrentIndex(pcg->NPCOND);
    cbCalculateMaximumEigenvalue->setChecked(pcg->CalculateMaximumEigenvalue);
    cbCalculateMaximumEigenvalue->setEnabled(pcg->NPCOND == 1);
    // Spin boxes clamp what they are given: a stored MXITER of 0 shows as 1, and OK then writes 1
    // to the package.
    sbOuterIteration->setValue(pcg->MXITER);
    sbInnerIteration->setValue(pcg->ITER1);
    sbRelaxationParameter->setValue(pcg->RELAX);
    sbDampingParameter->setValue(pcg->DAMPPCG);
    sbPrintoutInterval->setValue(pcg->IPRPCG);
    leHCLOSE->setText(QString::number(pcg->HCLOSE, 'G', 12));
    leRCLOSE->setText(QString::number(pcg->RCLOSE, 'G', 12));
    cbPrintoutOption->setCurrentIndex(pcg->MUTPCG);
}

void ModflowPCGDialog::PreconditioningMethodChanged_slot(int index)
{
    // Only the enabled state changes. The tick survives a switch to the other method and back, and
    // accept() stores it even while the box is disabled.
    cbCalculateMaximumEigenvalue->setEnabled(index == 1);
}

bool ModflowPCGDialog::checkCriterion(QLineEdit* field, const QString& message)
{
    const QString text = field->text();
    // The range check starts at 0.0, so the last test is what demands a value strictly above it.
    // Blank text is refused separately, and text that is no number converts to 0 and fails the
    // last test as well.
    if (isValidDouble(text, 0.0, std::numeric_limits<double>::max()) && !text.trimmed().isEmpty() &&
        text.toDouble() > 0.0)
        return true;
    showMessageBox(message, this);
    // Selecting the whole text lets the next keystroke replace the refused entry.
    field->selectAll();
    field->setFocus();
    return false;
}

void ModflowPCGDialog::accept()
{
    // The second check runs only when the first has passed, so at most one message appears per
    // click. Returning here keeps the dialog open with the package untouched.
    if (!checkCriterion(leHCLOSE, QStringLiteral("HCLOSE must be > 0.")) ||
        !checkCriterion(leRCLOSE, QStringLiteral("RCLOSE must be > 0.")))
        return;
    if (ZModflowPCGPackage* pcg = m_pcg) {
        pcg->NPCOND = cbPreconditioningMethod->currentIndex();
        pcg->CalculateMaximumEigenvalue = cbCalculateMaximumEigenvalue->isChecked();
        pcg->MXITER = sbOuterIteration->value();
        pcg->ITER1 = sbInnerIteration->value();
        pcg->RELAX = sbRelaxationParameter->value();
        pcg->DAMPPCG = sbDampingParameter->value();
        // Converted without a success flag, which relies on checkCriterion() having accepted both
        // texts above.
        pcg->HCLOSE = leHCLOSE->text().toDouble();
        pcg->RCLOSE = leRCLOSE->text().toDouble();
        pcg->MUTPCG = cbPrintoutOption->currentIndex();
        pcg->IPRPCG = sbPrintoutInterval->value();
        // The time stamp and the status are set on each accepted OK, since no comparison with the
        // old values is made. The change mark is raised after them, when the package already holds
        // its new state.
        pcg->setModifiedDateTime(QDateTime::currentDateTimeUtc());
        pcg->setStatus(ZModflowPackage::DataChanged);
        m_changed.raise();
    }
    // Reached without a package too, in which case the dialog just closes.
    XDialog::accept();
}
