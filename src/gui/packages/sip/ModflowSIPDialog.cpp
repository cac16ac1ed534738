/*
 * Shows the five settings of the SIP solver and copies them between the fields and the package.
 * The constructor creates the fields with their defaults and then overwrites these from the
 * package if there is one; on OK the accept of the base runs fieldsAcceptable and then
 * storeToPackage.
 */
#include "gui/packages/sip/ModflowSIPDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/packages/sip/ZModflowSIPPackage.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

ModflowSIPDialog::ModflowSIPDialog(QWidget* parent, ZModflowSIPPackage* package, const QString& settingsFile)
    : SolverDialog(parent, QStringLiteral("ModflowSIPDialog"), tr("SIP Package"), settingsFile), m_sip(package)
{
    bool wait = setWaitCursor();
    resize(358, 357);
    QGroupBox* iteration = addGroup(tr("Iteration Parameters"));
    sbMXITER = addSpinBox(iteration, tr("Maximum Number of Iterations (MXITER):"), QStringLiteral("sbMXITER"), 1, kLargestCount, 10, 50);
    sbNPARM = addSpinBox(iteration, tr("Number of Iteration Parameters (NPARM):"), QStringLiteral("sbNPARM"), 1, kLargestCount, 10, 5);
    sbACCL = addDoubleSpinBox(iteration, tr("Acceleration Parameter (ACCL):"), QStringLiteral("sbACCL"), 3, 0.0, 10.0, 0.1, 1.0);
    QGroupBox* criteria = addGroup(tr("Convergence Criteria"));
    leHCLOSE = addLineEdit(criteria, tr("Head Change (HCLOSE) [L]:"), QStringLiteral("leHCLOSE"), QStringLiteral("0.01"));
    QGroupBox* printout = addGroup(tr("Printout from the Solver"));
    sbPrintoutInterval = addSpinBox(printout, tr("Printout Interval (IPRSIP):"), QStringLiteral("sbPrintoutInterval"), 0,
                                    kLargestCount, 1, 1);
    finishForm();
    if (const ZModflowSIPPackage* p = sip()) {
        // A spin box clamps what it is given: an MXITER of 0 shows as 1, and OK then stores 1.
        // ACCL is rounded to three decimals in the same way, 1.23456 to 1.235.
        sbMXITER->setValue(p->MXITER);
        sbNPARM->setValue(p->NPARM);
        sbACCL->setValue(p->ACCL);
        leHCLOSE->setText(criterionText(p->HCLOSE));
        sbPrintoutInterval->setValue(p->IPRSIP);
    }
    restoreWaitCursor(wait);
}

ZModflowSolverPackage* ModflowSIPDialog::package() const
{
    return sip();
}

bool ModflowSIPDialog::fieldsAcceptable()
{
    // The other fields are spin boxes, which keep their ranges themselves.
    return isPositiveNumber(leHCLOSE, tr("HCLOSE must be > 0."));
}

void ModflowSIPDialog::storeToPackage()
{
    // Not tested for null, because accept calls this only when package() returned one.
    ZModflowSIPPackage* p = sip();
    p->MXITER = sbMXITER->value();
    p->NPARM = sbNPARM->value();
    p->ACCL = sbACCL->value();
    // Read in the C locale, as in isPositiveNumber, so the number checked is the number stored.
    p->HCLOSE = QLocale::c().toDouble(leHCLOSE->text().trimmed());
    p->IPRSIP = sbPrintoutInterval->value();
}
