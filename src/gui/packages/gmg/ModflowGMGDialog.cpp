/*
 * Lets the user edit the settings of the GMG solver package. The constructor builds the widgets
 * with default values, overwrites these from the package if there is one, and then sets which
 * fields are enabled. Two slots keep that state in step with the damping and coarsening choices.
 * On the way back, fieldsAcceptable checks the two convergence criteria and storeToPackage writes
 * every widget's value to the package; it parses the criteria without checking them, so the check
 * has to come first.
 */
#include "gui/packages/gmg/ModflowGMGDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/packages/gmg/ZModflowGMGPackage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {
// Positions in the item lists of cbIADAMP and cbISC. The package stores the combo box index
// itself, so reordering or inserting items would change the meaning of stored settings as well as
// these two constants.
constexpr int kRelativeReducedResidual = 2;
constexpr int kNoCoarsening = 4;
}

ModflowGMGDialog::ModflowGMGDialog(QWidget* parent, ZModflowGMGPackage* package, const QString& settingsFile)
    : SolverDialog(parent, QStringLiteral("ModflowGMGDialog"), tr("GMG Package"), settingsFile), m_gmg(package)
{
    bool wait = setWaitCursor();
    resize(557, 575);
    QGroupBox* preconditioning = addGroup(tr("Preconditioning Method"));
    cbISM = addComboBox(preconditioning, tr("Smoother Type (ISM):"), QStringLiteral("cbISM"),
                        {tr("ILU Smoothing"), tr("Symmertic Gauss-Seidel (SGS) Smoothing")});
    cbISC = addComboBox(preconditioning, tr("Semicoarsening (ISC):"), QStringLiteral("cbISC"),
                        {tr("0: The rows, columns and layers are all coarsened."),
                         tr("1: The rows and columns are coarsened, but the layers are not."),
                         tr("2: The columns and layers are coarsened, but the rows are not."),
                         tr("3: The rows and layers are coarsened, but the columns are not."),
                         tr("4: No coarsening takes place.")});
    sbRelaxationParameter = addDoubleSpinBox(preconditioning, tr("Relaxation Parameter (RELAX):"),
                                             QStringLiteral("sbRelaxationParameter"), 3, 0.0, 99.99, 0.1, 1.0);
    lRelaxationParameter = labelOfField(sbRelaxationParameter);
    QGroupBox* iteration = addGroup(tr("Iteration Parameters"));
    sbMXITER = addSpinBox(iteration, tr("Maximum Number of Outer Iterations (MXITER):"), QStringLiteral("sbMXITER"), 1,
                          kLargestCount, 10, 50);
    sbIITER = addSpinBox(iteration, tr("Maximum Number of Inner Iterations (IITER):"), QStringLiteral("sbIITER"), 1,
                         kLargestCount, 10, 30);
    QGroupBox* criteria = addGroup(tr("Convergence Criteria"));
    leHCLOSE = addLineEdit(criteria, tr("Head Change (HCLOSE) [L]:"), QStringLiteral("leHCLOSE"), QStringLiteral("0.01"));
    // RCLOSE starts empty, so without a value from the package the user has to enter one before
    // the fields are acceptable.
    leRCLOSE = addLineEdit(criteria, tr("Residual (RCLOSE) [L<sup>3</sup>T<sup>-1</sup>]:"), QStringLiteral("leRCLOSE"),
                           QString());
    QGroupBox* damping = addGroup(tr("Damping Parameters"));
    cbIADAMP = addComboBox(damping, tr("Damping Mode (IADAMP):"), QStringLiteral("cbIADAMP"),
                           {tr("0: Ordinary"), tr("1: Cooley\u2019s method"), tr("2. Relative reduced residual method")});
    // The engine takes a DAMP not above 0 or above 1 as 1.
    sbDAMP = addDoubleSpinBox(damping, tr("Damping Parameter (DAMP):"), QStringLiteral("sbDAMP"), 3, 0.001, 1.0, 0.1, 1.0);
    sbDUP = new QDoubleSpinBox(damping);
    sbDLOW = new QDoubleSpinBox(damping);
    sbCHGLIMIT = new QDoubleSpinBox(damping);
    // The boxes are held by value and so must be created before this table, while the labels are
    // held by address because addRow only yields them inside the loop.
    const struct {
        QDoubleSpinBox* box;
        QLabel** label;
        const char* name;
        QString text;
        double maximum;
        double value;
    } adaptive[] = {
        {sbDUP, &lDUP, "sbDUP", tr("Maximum Damping Value (DUP):"), 99.99, 1.0},
        {sbDLOW, &lDLOW, "sbDLOW", tr("Minimum Damping Value (DLOW):"), 99.99, 0.001},
        {sbCHGLIMIT, &lCHGLIMIT, "sbCHGLIMIT", tr("Head Change Limit (CHGLIMIT):"), 1000000000.0, 10.0},
    };
    for (const auto& field : adaptive) {
        field.box->setObjectName(QLatin1String(field.name));
        // The decimals must be set before the value: a QDoubleSpinBox starts with two decimals and
        // would round the DLOW default of 0.001 to 0. With three decimals, a package value of
        // 0.0014 is shown, and later stored, as 0.001.
        field.box->setDecimals(3);
        field.box->setRange(0.0, field.maximum);
        field.box->setSingleStep(0.1);
        field.box->setValue(field.value);
        *field.label = addRow(damping, field.text, field.box);
    }
    QGroupBox* printout = addGroup(tr("Printout from the Solver"));
    cbPrintoutOption = addComboBox(printout, tr("Printout Option (IOUTGMG):"), QStringLiteral("cbPrintoutOption"),
                                   {tr("Only the solver inputs "), tr("All available information"),
                                    tr("The convergence history of the PCG iteration")});
    finishForm();
    cbIADAMP->setCurrentIndex(0);
    // Without a package the defaults set above stay in place. Spin boxes clamp what they are
    // given, so an MXITER of 0 would appear as 1.
    if (const ZModflowGMGPackage* p = gmg()) {
        cbISM->setCurrentIndex(p->ISM);
        cbISC->setCurrentIndex(p->ISC);
        sbRelaxationParameter->setValue(p->RELAX);
        sbMXITER->setValue(p->MXITER);
        sbIITER->setValue(p->IITER);
        sbDAMP->setValue(p->DAMP);
        sbDUP->setValue(p->DUP);
        sbDLOW->setValue(p->DLOW);
        sbCHGLIMIT->setValue(p->CHGLIMIT);
        leHCLOSE->setText(criterionText(p->HCLOSE));
        leRCLOSE->setText(criterionText(p->RCLOSE));
        cbIADAMP->setCurrentIndex(p->IADAMP);
        cbPrintoutOption->setCurrentIndex(p->IOUTGMG);
    }
    // Called by hand because the signals are not connected yet, and because currentIndexChanged is
    // silent when the index stays the same: a package with IADAMP 0 would otherwise leave the
    // adaptive fields enabled.
    IADAMPChanged(cbIADAMP->currentIndex());
    ISCChanged(cbISC->currentIndex());
    connect(cbIADAMP, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowGMGDialog::IADAMPChanged);
    connect(cbISC, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModflowGMGDialog::ISCChanged);
    restoreWaitCursor(wait);
}

ZModflowSolverPackage* ModflowGMGDialog::package() const
{
    return gmg();
}

// Enables the three adaptive damping fields and their labels for index 2 and disables them for 0
// and 1. Their values are kept either way.
void ModflowGMGDialog::IADAMPChanged(int index)
{
    const bool adaptive = index == kRelativeReducedResidual;
    // The list type is spelled out because spin box and label pointers have no common type that
    // could be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{sbDUP, sbDLOW, sbCHGLIMIT, lDUP, lDLOW, lCHGLIMIT})
        widget->setEnabled(adaptive);
}

// Only choice 4, no coarsening, makes the relaxation parameter editable; choices 0 to 3 grey it
// out with its value unchanged.
void ModflowGMGDialog::ISCChanged(int index)
{
    sbRelaxationParameter->setEnabled(index == kNoCoarsening);
    if (lRelaxationParameter)
        lRelaxationParameter->setEnabled(index == kNoCoarsening);
}

// The second test runs only if the first passes, so when both criteria are wrong just HCLOSE is
// reported.
bool ModflowGMGDialog::fieldsAcceptable()
{
    return isPositiveNumber(leHCLOSE, tr("HCLOSE must be > 0.")) && isPositiveNumber(leRCLOSE, tr("RCLOSE must be > 0."));
}

// Needs a package to write to. Disabled fields are stored too, so DUP, DLOW, CHGLIMIT and RELAX
// survive a switch to a mode that does not use them.
void ModflowGMGDialog::storeToPackage()
{
    ZModflowGMGPackage* p = gmg();
    p->ISM = cbISM->currentIndex();
    p->ISC = cbISC->currentIndex();
    p->RELAX = sbRelaxationParameter->value();
    p->MXITER = sbMXITER->value();
    p->IITER = sbIITER->value();
    // The C locale reads a point as the decimal separator whatever the system's language. Text
    // that is not a number would become 0 here, which is why fieldsAcceptable must have passed.
    p->HCLOSE = QLocale::c().toDouble(leHCLOSE->text().trimmed());
    p->RCLOSE = QLocale::c().toDouble(leRCLOSE->text().trimmed());
    p->IADAMP = cbIADAMP->currentIndex();
    p->DAMP = sbDAMP->value();
    p->DUP = sbDUP->value();
    p->DLOW = sbDLOW->value();
    p->CHGLIMIT = sbCHGLIMIT->value();
    p->IOUTGMG = cbPrintoutOption->currentIndex();
}
