/*
 * Lays out the PCGN solver settings with the row helpers of SolverDialog and moves them between
 * the widgets and the package. The constructor builds the groups first and then overwrites the
 * starting values with those of the package, if there is one. The overrides give the base class
 * its package, the check of the two closure criteria and the write-back. storeToPackage() needs a
 * package and accepted criteria, so it must not run before fieldsAcceptable() has returned true.
 */
#include "gui/packages/pcgn/ModflowPCGNDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/packages/pcgn/ZModflowPCGNPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

ModflowPCGNDialog::ModflowPCGNDialog(QWidget* parent, ZModflowPCGNPackage* package, const QString& settingsFile)
    : SolverDialog(parent, QStringLiteral("ModflowPCGNDialog"), tr("PCGN Package"), settingsFile), m_pcgn(package)
{
    bool wait = setWaitCursor();
    QGroupBox* iteration = addGroup(tr("Iteration Parameters"));
    sbOuterIteration = addSpinBox(iteration, tr("Maximum Number of Outer Iterations (ITER_MO):"),
                                  QStringLiteral("sbOuterIteration"), 1, kLargestCount, 10, 50);
    sbInnerIteration = addSpinBox(iteration, tr("Maximum Number of Inner Iterations (ITER_MI):"),
                                  QStringLiteral("sbInnerIteration"), 1, kLargestCount, 10, 30);
    sbRelax = addDoubleSpinBox(iteration, tr("Relaxation Parameter (RELAX):"), QStringLiteral("sbRelax"), 3, 0.0, 99.99,
                               0.1, 0.99);
    // The item position is stored as IFILL, so the first entry has to stay level 0 and the second
    // level 1.
    cbFillLevel = addComboBox(iteration, tr("Fill Level of the MIC Preconditioner (IFILL):"),
                              QStringLiteral("cbFillLevel"), {tr("Fill Level 0"), tr("Fill Level 1")});
    QGroupBox* criteria = addGroup(tr("Convergence Criteria"));
    leHCLOSE = addLineEdit(criteria, tr("Head Change Criteria (CLOSE_H) [L]:"), QStringLiteral("leHCLOSE"), QString());
    leRCLOSE = addLineEdit(criteria, tr("Residual Based Criteria (CLOSE_R) [L<sup>3</sup>T<sup>-1</sup>]:"),
                           QStringLiteral("leRCLOSE"), QString());
    leRCLOSE->setMinimumWidth(80);
    QGroupBox* inner = addGroup(tr("Parameters Related to Convergence of Inner Iteration"));
    // Positions 0 to 2 are stored as ACNVG and must match the digit at the start of each text;
    // ADAMP works the same way below.
    cbACNVG = addComboBox(inner, tr("Convergence Mode (ACNVG):"), QStringLiteral("cbACNVG"),
                          {tr("0: Standard"), tr("1: Adaptive"), tr("2. Enhanced")});
    sbCNVGLB = addDoubleSpinBox(inner, tr("Minimum Value of the Relative Convergence Criterion (CNVG_LB):"),
                                QStringLiteral("sbCNVGLB"), 6, 0.0, 1000000000.0, 0.1, 0.001);
    sbMCNVG = addSpinBox(inner, tr("Modifier of the Relative Convergence Criterion (MCNVG):"), QStringLiteral("sbMCNVG"),
                         0, 6, 1, 1);
    sbRate_C = addDoubleSpinBox(inner, tr("Rate Parameter (RATE_C):"), QStringLiteral("sbRate_C"), 3, 0.001, 1.0, 0.1, 0.01);
    QGroupBox* damping = addGroup(tr("Adaptive Damping Parameters"));
    cbAdamp = addComboBox(damping, tr("Damping Mode (ADAMP):"), QStringLiteral("cbAdamp"),
                          {tr("0: Ordinary"), tr("1: Adaptive"), tr("2. Enhanced")});
    // The engine takes a DAMP not above 0 or above 1 as 0.5.
    sbDamp = addDoubleSpinBox(damping, tr("Damping Parameter (DAMP):"), QStringLiteral("sbDamp"), 3, 0.001, 1.0, 0.1, 1.0);
    sbDampLB = addDoubleSpinBox(damping, tr("Lower Limit for the Damping Parameter (DAMP_LB):"),
                                QStringLiteral("sbDampLB"), 3, 0.0, 99.99, 0.1, 1.0);
    sbCHGLIMIT = addDoubleSpinBox(damping, tr("Head Change Limit (CHGLIMIT):"), QStringLiteral("sbCHGLIMIT"), 3, 0.0,
                                  1000000000.0, 1.0, 0.0);
    sbRate_D = addDoubleSpinBox(damping, tr("Rate Parameter (RATE_D):"), QStringLiteral("sbRate_D"), 3, 0.001, 1.0, 0.1, 0.01);
    QGroupBox* printout = addGroup(tr("Printout from the Solver"));
    // Made by hand rather than by one of the add helpers used for the other fields, so its object
    // name is set here. The group box is its parent and deletes it.
    cbIPUNIT = new QCheckBox(tr("Enable progress reporting for the inner iteration (IPUNIT)."), printout);
    cbIPUNIT->setObjectName(QStringLiteral("cbIPUNIT"));
    addRow(printout, QString(), cbIPUNIT);
    finishForm();
    // Runs once all the widgets exist. Spin boxes clamp and round what they are given, so a stored
    // value outside a field's range is shown, and later stored, as the nearest one allowed.
    if (const ZModflowPCGNPackage* p = pcgn()) {
        sbOuterIteration->setValue(p->ITER_MO);
        sbInnerIteration->setValue(p->ITER_MI);
        sbRelax->setValue(p->RELAX);
        cbFillLevel->setCurrentIndex(p->IFILL);
        leHCLOSE->setText(criterionText(p->CLOSE_H));
        leRCLOSE->setText(criterionText(p->CLOSE_R));
        cbACNVG->setCurrentIndex(p->ACNVG);
        sbCNVGLB->setValue(p->CNVG_LB);
        sbMCNVG->setValue(p->MCNVG);
        sbRate_C->setValue(p->RATE_C);
        cbAdamp->setCurrentIndex(p->ADAMP);
        sbDamp->setValue(p->DAMP);
        sbDampLB->setValue(p->DAMP_LB);
        sbCHGLIMIT->setValue(p->CHGLIMIT);
        sbRate_D->setValue(p->RATE_D);
        // A positive IPUNIT counts as switched on; 0 and negative values both show a cleared box.
        cbIPUNIT->setChecked(p->IPUNIT > 0);
    }
    restoreWaitCursor(wait);
}

// Hands the package to the base class under its solver type; the result is null when the dialog
// was opened without one.
ZModflowSolverPackage* ModflowPCGNDialog::package() const
{
    return pcgn();
}

bool ModflowPCGNDialog::fieldsAcceptable()
{
    // The residual is examined only after the head change has passed, so one click reports one
    // field at most.
    return isPositiveNumber(leHCLOSE, tr("HCLOSE must be > 0.")) && isPositiveNumber(leRCLOSE, tr("RCLOSE must be > 0."));
}

void ModflowPCGNDialog::storeToPackage()
{
    // Used without a null check: the caller has to make sure that there is a package.
    ZModflowPCGNPackage* p = pcgn();
    p->ITER_MO = sbOuterIteration->value();
    p->ITER_MI = sbInnerIteration->value();
    p->RELAX = sbRelax->value();
    p->IFILL = cbFillLevel->currentIndex();
    // Read with a decimal point whatever the user's locale, after outer blanks are removed. A
    // failed conversion would yield 0, which is why the fields have to be checked beforehand.
    p->CLOSE_H = QLocale::c().toDouble(leHCLOSE->text().trimmed());
    p->CLOSE_R = QLocale::c().toDouble(leRCLOSE->text().trimmed());
    p->ACNVG = cbACNVG->currentIndex();
    p->CNVG_LB = sbCNVGLB->value();
    p->MCNVG = sbMCNVG->value();
    p->RATE_C = sbRate_C->value();
    p->ADAMP = cbAdamp->currentIndex();
    p->DAMP = sbDamp->value();
    p->DAMP_LB = sbDampLB->value();
    p->CHGLIMIT = sbCHGLIMIT->value();
    p->RATE_D = sbRate_D->value();
    // A tick keeps a unit that is already positive, so 45 stays 45, while 0 or -1 becomes
    // kProgressUnit. Clearing the box turns 45 into -1 but leaves 0 or a negative value as it was,
    // so opening the dialog and pressing OK does not alter IPUNIT.
    if (cbIPUNIT->isChecked())
        p->IPUNIT = p->IPUNIT > 0 ? p->IPUNIT : ZModflowPCGNPackage::kProgressUnit;
    else if (p->IPUNIT > 0)
        p->IPUNIT = -1;
}
