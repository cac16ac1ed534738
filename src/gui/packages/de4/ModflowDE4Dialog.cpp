/*
 * Edits the settings of the DE4 solver package in a form built in code. The constructor creates
 * the widgets with their defaults and then copies the package's values over them; storeToPackage
 * copies them back, with fieldsAcceptable as the check on the typed criterion. Both copies must
 * cover the same fields, or a setting would be shown but not stored, or the reverse.
 */
#include "gui/packages/de4/ModflowDE4Dialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/packages/de4/ZModflowDE4Package.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

ModflowDE4Dialog::ModflowDE4Dialog(QWidget* parent, ZModflowDE4Package* package, const QString& settingsFile)
    : SolverDialog(parent, QStringLiteral("ModflowDE4Dialog"), tr("DE4 Package"), settingsFile), m_de4(package)
{
    bool wait = setWaitCursor();
    resize(485, 453);
    QGroupBox* problem = addGroup(tr("Problem Type"));
    // The package's IFREQ is exchanged as the row index, not as the number in the text: "2:
    // Linear" is 0 and "3: Non-linear" is 1.
    cbProblemType = addComboBox(problem, tr("IFREQ:"), QStringLiteral("cbProblemType"), {tr("2: Linear"), tr("3: Non-linear")});
    cbProblemType->setMinimumWidth(200);
    QGroupBox* iteration = addGroup(tr("Iteration Parameters"));
    sbITMX = addSpinBox(iteration, tr("Maximum Number of Iterations (ITMX):"), QStringLiteral("sbITMX"), 1, kLargestCount, 10, 50);
    sbMXUP = addSpinBox(iteration, tr("Maximum Number of Equations in the Upper Part of [A] (MXUP): "),
                        QStringLiteral("sbMXUP"), 0, kLargestCount, 10, 50);
    sbMXLOW = addSpinBox(iteration, tr("Maximum Number of Equations in the Lower Part of [A] (MXLOW): "),
                         QStringLiteral("sbMXLOW"), 0, kLargestCount, 10, 50);
    sbMXBW = addSpinBox(iteration, tr("Maximum Band Width of the [AL] Matrix (MXBW):"), QStringLiteral("sbMXBW"), 0,
                        kLargestCount, 10, 50);
    sbRelaxationParameter = addDoubleSpinBox(iteration, tr("Relaxation/Acceleration Parameter (ACCL):"),
                                             QStringLiteral("sbRelaxationParameter"), 3, 0.001, 99.99, 0.1, 1.0);
    QGroupBox* criteria = addGroup(tr("Convergence Criteria"));
    leHCLOSE = addLineEdit(criteria, tr("Head Change [L] (HCLOSE):"), QStringLiteral("leHCLOSE"), QStringLiteral("0.01"));
    QGroupBox* printout = addGroup(tr("Printout from the Solver"));
    // The row index is the MUTD4 value itself, 0 for all information, 1 for the iteration count
    // and 2 for none, so the rows must keep this order.
    cbPrintoutOption = addComboBox(printout, tr("Printout Option (MUTD4):"), QStringLiteral("cbPrintoutOption"),
                                   {tr("All available information"), tr("The number of iterations only"), tr("None")});
    sbPrintoutInterval = addSpinBox(printout, tr("Printout Interval (IPRD4)l:"), QStringLiteral("sbPrintoutInterval"), 0,
                                    kLargestCount, 1, 1);
    finishForm();
    // Runs once all widgets exist, because it writes to each of them.
    fillFromPackage();
    restoreWaitCursor(wait);
}

ZModflowSolverPackage* ModflowDE4Dialog::package() const
{
    return de4();
}

void ModflowDE4Dialog::fillFromPackage()
{
    const ZModflowDE4Package* p = de4();
    // Without a package the defaults given to the widgets above stay in the form.
    if (!p)
        return;
    cbProblemType->setCurrentIndex(p->IFREQ);
    // A Qt spin box forces a value into its range, so a package number outside it is shown, and
    // later stored, as the nearest limit.
    sbITMX->setValue(p->ITMX);
    sbMXUP->setValue(p->MXUP);
    sbMXLOW->setValue(p->MXLOW);
    sbMXBW->setValue(p->MXBW);
    sbRelaxationParameter->setValue(p->ACCL);
    leHCLOSE->setText(criterionText(p->HCLOSE));
    cbPrintoutOption->setCurrentIndex(p->MUTD4);
    sbPrintoutInterval->setValue(p->IPRD4);
}

bool ModflowDE4Dialog::fieldsAcceptable()
{
    // HCLOSE is the one setting typed as free text; the others are bounded by their spin boxes or
    // chosen from a list.
    return isPositiveNumber(leHCLOSE, tr("HCLOSE must be > 0."));
}

// Needs a package, since the pointer is used without a test here, unlike in fillFromPackage.
void ModflowDE4Dialog::storeToPackage()
{
    ZModflowDE4Package* p = de4();
    p->IFREQ = cbProblemType->currentIndex();
    p->ITMX = sbITMX->value();
    p->MXUP = sbMXUP->value();
    p->MXLOW = sbMXLOW->value();
    p->MXBW = sbMXBW->value();
    p->ACCL = sbRelaxationParameter->value();
    // The C locale reads the point as the decimal sign whatever the system's language, so "0.01"
    // is one hundredth. Text that is no number would give 0, which is why the check has to come
    // first.
    p->HCLOSE = QLocale::c().toDouble(leHCLOSE->text().trimmed());
    p->MUTD4 = cbPrintoutOption->currentIndex();
    p->IPRD4 = sbPrintoutInterval->value();
}
