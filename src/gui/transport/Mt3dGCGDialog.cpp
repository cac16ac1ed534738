/*
 * Shows the settings of the MT3D GCG solver in a form, checks them and stores them in the package,
 * or replaces them from a GCG file. The constructor builds the form, looks up the package through
 * the model's transport data and fills the widgets before it connects the buttons. OK tests the
 * convergence criterion before it writes anything, then saves the values to the stored settings.
 * Import works on the package itself: importFile saves its state, reads the file and restores that
 * state on failure, after which the form is filled again. The package pointer may be null, and
 * then there is nothing to load, store or import.
 */
#include "gui/transport/Mt3dGCGDialog.h"
#include "core/model/ModelParts.h"

#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputReader.h"
#include "gui/widgets/ImportLogSection.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "gui/transport/TransportTables.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextStream>
#include <QVBoxLayout>

#include <iterator>
#include <limits>

using TransportTables::ninePointHelp;

namespace {

// Gives the tool tip and the "What's This" help the same text, so the two cannot drift apart.
void setSolverHelp(QWidget* widget, const QString& text)
{
    widget->setToolTip(text);
    widget->setWhatsThis(text);
}

// Makes a whole-number box for the iteration counts, which start at 1, and for the printout
// interval, where 0 has a meaning of its own.
QSpinBox* iterationBox(const char* name, int minimum, int step, int value)
{
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    // The range must be set before the value: a new QSpinBox ends at 99 and would cut a larger
    // value down to that.
    box->setRange(minimum, 999999999);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

// The solver values a failed import puts back.
struct SolverValues {
    // Copies the fields by value, so the object stays valid while the import overwrites the
    // package. A solver field added to the package has to be added here, in putBack and in the
    // members below, or a failed import would not restore it.
    explicit SolverValues(const Mt3dGCGPackage& p)
        : ISOLVE(p.ISOLVE), MXITER(p.MXITER), ITER1(p.ITER1), NCRS(p.NCRS), CCLOSE(p.CCLOSE), ACCL(p.ACCL),
          IPRGCG(p.IPRGCG), Active(p.Active), Status(p.status())
    {
    }
    void putBack(Mt3dGCGPackage& p) const
    {
        p.ISOLVE = ISOLVE;
        p.MXITER = MXITER;
        p.ITER1 = ITER1;
        p.NCRS = NCRS;
        p.CCLOSE = CCLOSE;
        p.ACCL = ACCL;
        p.IPRGCG = IPRGCG;
        p.Active = Active;
        // The status goes back as well, so a failed read does not leave behind a status set during
        // the import.
        p.setStatus(Status);
    }
    qint32 ISOLVE, MXITER, ITER1, NCRS;
    double CCLOSE, ACCL;
    qint32 IPRGCG;
    bool Active;
    qint32 Status;
};

}  // namespace

Mt3dGCGDialog::Mt3dGCGDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile)
    : XDialog(parent, settingsFile), m_model(model)
{
    bool waitSet = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/Mt3dGCGDialog");
    buildForm();
    ZMt3dData* transport = model ? model->GetMt3dData() : nullptr;
    // Stays null without a model, without transport data or without a GCG package. The methods
    // below test for that before they use it.
    m_gcg = transport ? transport->gcg : nullptr;
    restoreState();
    // The widgets must exist by now, since this writes straight into them.
    LoadSettings();
    connect(pbOK, &QPushButton::clicked, this, &Mt3dGCGDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &Mt3dGCGDialog::reject);
    connect(pbImport, &QPushButton::clicked, this, &Mt3dGCGDialog::import_slot);
    restoreWaitCursor(waitSet);
}

void Mt3dGCGDialog::buildForm()
{
    setObjectName(QStringLiteral("Mt3dGCGDialog"));
    setWindowTitle(QStringLiteral("GCG Package"));
    resize(496, 467);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    cbPreconditioningMethod = new QComboBox;
    cbPreconditioningMethod->setObjectName(QStringLiteral("cbPreconditioningMethod"));
    // The package holds the zero-based position of the entry: Jacobi is 0, SSOR 1 and Modified
    // Incomplete Cholesky 2. LoadSettings and accept pass the index through unchanged, so the
    // order is fixed.
    cbPreconditioningMethod->addItems(
        {QStringLiteral("Jacobi"), QStringLiteral("SSOR"), QStringLiteral("Modified Incomplete Cholesky")});
    cbPreconditioningMethod->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSolverHelp(
        cbPreconditioningMethod,
        ninePointHelp(
            "ISOLVE is the type of preconditioner to be used with the Lanczos/ORTHOMIN acceleration scheme."));
    auto* method = new QGroupBox(QStringLiteral("Preconditioning Method"));
    method->setObjectName(QStringLiteral("groupBox"));
    auto* methodLayout = new QGridLayout(method);
    methodLayout->addWidget(new QLabel(QStringLiteral("ISOLVE:")), 0, 0);
    methodLayout->addWidget(cbPreconditioningMethod, 0, 1);

    sbOuterIteration = iterationBox("sbOuterIteration", 1, 10, 50);
    setSolverHelp(sbOuterIteration,
                  ninePointHelp("MXITER should be greater than 1 when nonlinear sorption isotherm is included "
                                "in the simulation or when DRYCELL option (in the MT3D Settings) is checked."));
    sbInnerIteration = iterationBox("sbInnerIteration", 1, 10, 30);
    setSolverHelp(sbInnerIteration, ninePointHelp("A value of 30-50 should be adequate for most problems."));
    sbRelaxationParameter = new QDoubleSpinBox;
    sbRelaxationParameter->setObjectName(QStringLiteral("sbRelaxationParameter"));
    // Must come before the minimum. Qt rounds the limits of a double spin box to its decimals, and
    // with the default of two the 0.001 would become 0.
    sbRelaxationParameter->setDecimals(3);
    sbRelaxationParameter->setMinimum(0.001);
    sbRelaxationParameter->setSingleStep(0.1);
    // No maximum is set, so Qt's default of 99.99 is the upper limit.
    sbRelaxationParameter->setValue(1.0);
    setSolverHelp(
        sbRelaxationParameter,
        ninePointHelp("ACCL is relaxation factor for the SSOR option; A value of 1.0 is generally adequate."));
    cbNCRS = new QComboBox;
    cbNCRS->setObjectName(QStringLiteral("cbNCRS"));
    // The number at the start of each entry equals its index, which is the value stored as NCRS.
    cbNCRS->addItems(
        {QStringLiteral("0: Lump to the Righthand Side"), QStringLiteral("1: Include Full Dispersion Tensor")});
    setSolverHelp(cbNCRS, ninePointHelp("NCRS=0 is approximate but highly efficient. NCRS=1 is memory intensive."));
    auto* iterations = new QGroupBox(QStringLiteral("Iteration Parameters"));
    iterations->setObjectName(QStringLiteral("groupBox_2"));
    auto* iterationLayout = new QGridLayout(iterations);
    iterationLayout->addWidget(new QLabel(QStringLiteral("Maximum Number of Outer Iterations (MXITER):")), 0, 0);
    iterationLayout->addWidget(sbOuterIteration, 0, 1);
    iterationLayout->addWidget(new QLabel(QStringLiteral("Maximum Number of Inner Iterations (ITER1):")), 1, 0);
    iterationLayout->addWidget(sbInnerIteration, 1, 1);
    iterationLayout->addWidget(new QLabel(QStringLiteral("Relaxation Parameter (ACCL):")), 2, 0);
    iterationLayout->addWidget(sbRelaxationParameter, 2, 1);
    iterationLayout->addWidget(new QLabel(QStringLiteral("Dispersion Tensor Cross Terms Option (NCRS):")), 3, 0);
    // Spans into the stretching third column, so its long entries need not widen the column of the
    // spin boxes.
    iterationLayout->addWidget(cbNCRS, 3, 1, 1, 2);
    iterationLayout->setColumnStretch(2, 1);

    // A free text field, because the criterion is a very small number that would suit a spin box
    // with fixed decimals badly. It has no validator, so accept checks the text.
    leCCLOSE = new QLineEdit;
    leCCLOSE->setObjectName(QStringLiteral("leCCLOSE"));
    setSolverHelp(leCCLOSE,
                  QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">CCLOSE is expressed in "
                                 "terms of relative concentration. A value between 10<sup>-4</sup> and "
                                 "10<sup>-6</sup> is generally adequate.</span></p></body></html>"));
    auto* convergence = new QGroupBox(QStringLiteral("Convergence Criteria"));
    convergence->setObjectName(QStringLiteral("groupBox_3"));
    convergence->setToolTip(
        QStringLiteral("For nonlinear problems, convergence is achieved when the \nconvergence "
                       "criteria are satisfied on the first inner iteration. "));
    convergence->setWhatsThis(
        QStringLiteral("For nonlinear problems, convergence is achieved when the convergence "
                       "criteria are satisfied on the first inner iteration. "));
    auto* convergenceLayout = new QGridLayout(convergence);
    convergenceLayout->addWidget(new QLabel(QStringLiteral("Convergence Criterion (CCLOSE)")), 0, 0);
    convergenceLayout->addWidget(leCCLOSE, 0, 1);
    convergenceLayout->setColumnStretch(2, 1);

    // Starts at 0, which asks for printing at the end of each stress period only.
    sbPrintoutInterval = iterationBox("sbPrintoutInterval", 0, 1, 0);
    setSolverHelp(sbPrintoutInterval,
                  ninePointHelp("IPRGCG is the interval for printing the maximum concentration changes of each "
                                "iteration. Set IPRGCG to zero for printing at the end of each stress period."));
    auto* printout = new QGroupBox(QStringLiteral("Printout from the Solver"));
    printout->setObjectName(QStringLiteral("groupBox_5"));
    auto* printoutLayout = new QGridLayout(printout);
    printoutLayout->addWidget(new QLabel(QStringLiteral("Printout Interval (IPRGCG):")), 0, 0);
    printoutLayout->addWidget(sbPrintoutInterval, 0, 1);
    printoutLayout->setColumnStretch(2, 1);

    pbImport = TransportTables::importButton();
    pbOK = TransportTables::namedButton("pbOK", QStringLiteral("&OK"));
    pbOK->setDefault(true);
    pbCancel = TransportTables::namedButton("pbCancel", QStringLiteral("&Cancel"));

    auto* layout = new QVBoxLayout(this);
    // This order is the order of the groups from top to bottom.
    for (QGroupBox* group : {method, iterations, convergence, printout})
        layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(TransportTables::buttonRow(pbImport, pbOK, pbCancel));
    // Follows the form from top to bottom and ends with the buttons. The chain is set after the
    // layouts because setTabOrder needs both widgets to be in the same window.
    QWidget* order[] = {cbPreconditioningMethod,
                        sbOuterIteration,
                        sbInnerIteration,
                        sbRelaxationParameter,
                        cbNCRS,
                        leCCLOSE,
                        sbPrintoutInterval,
                        pbImport,
                        pbOK,
                        pbCancel};
    // Links each widget to the one before it, so ten widgets take nine calls. The pairs must run
    // in order, as each call places the second widget right after the first.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Mt3dGCGDialog::LoadSettings()
{
    // Without a package the widgets keep the defaults given in buildForm.
    if (!m_gcg)
        return;
    // Takes the values from the package in memory and does not read the stored settings first, so
    // after an import the form shows what the package then holds.
    cbPreconditioningMethod->setCurrentIndex(m_gcg->ISOLVE);
    sbOuterIteration->setValue(m_gcg->MXITER);
    sbInnerIteration->setValue(m_gcg->ITER1);
    sbRelaxationParameter->setValue(m_gcg->ACCL);
    cbNCRS->setCurrentIndex(m_gcg->NCRS);
    leCCLOSE->setText(TransportTables::numberText(m_gcg->CCLOSE, 12));
    sbPrintoutInterval->setValue(m_gcg->IPRGCG);
}

void Mt3dGCGDialog::accept()
{
    // Checked before anything is written: a refused criterion leaves the package untouched and the
    // dialog open, with the text selected for retyping.
    if (!isPositiveDouble(leCCLOSE->text(), std::numeric_limits<double>::max())) {
        showMessageBox(QStringLiteral("CCLOSE must be > 0."), this);
        leCCLOSE->selectAll();
        leCCLOSE->setFocus();
        return;
    }
    if (m_gcg) {
        Mt3dGCGPackage& p = *m_gcg;
        // Marked as changed on each OK, even when the values are the same as before.
        p.setStatus(ZModflowPackage::DataChanged);
        p.setModifiedFlags();
        p.setModifiedDateTime(QDateTime::currentDateTimeUtc());
        p.ISOLVE = cbPreconditioningMethod->currentIndex();
        p.MXITER = sbOuterIteration->value();
        p.ITER1 = sbInnerIteration->value();
        p.ACCL = sbRelaxationParameter->value();
        p.NCRS = cbNCRS->currentIndex();
        // Uses the text that passed the check at the top, so the criterion is parsed a second time
        // here and not carried over.
        p.CCLOSE = toDoubleOrZero(leCCLOSE->text());
        p.IPRGCG = sbPrintoutInterval->value();
        // Stored at once: the next build reloads the package's stored settings.
        p.SetBasicSettingsXML();
    }
    XDialog::accept();
}

void Mt3dGCGDialog::import_slot()
{
    // The null tests come first because the last test calls the model. It has to agree to writing
    // in its folder, since the import log is placed there.
    if (!m_gcg || !m_model || !m_model->ModelFolderMayBeWritten())
        return;
    const QString folder = m_model->GetModelFolder(true);
    const QString fileName = UserInteraction::current().openFileName(QStringLiteral("Open File"),
                                                                     QStringLiteral("GCG Package File (*.gcg *)"));
    // An empty name means the choice was cancelled. Returning here leaves the earlier failure text
    // and the log alone.
    if (fileName.isEmpty())
        return;
    // Clears the reason of an earlier import, so that the message below cannot report an old
    // failure as the result of this one.
    m_model->setImportFailure(QString());
    ImportLogSection section(QDir::cleanPath(folder + QStringLiteral("/mt3d_import_log.txt")));
    const bool imported = importFile(fileName, section.log());
    // The outcome combines the result with the failure text that may have been set on the model
    // while the file was read.
    showInformation(section.outcome(imported, m_model->importFailure()), this, QStringLiteral("Import Pacakage"));
    // Runs after success and failure alike: it shows either the imported values or the restored
    // ones, and drops edits that were not confirmed with OK.
    LoadSettings();
    m_gcg->setModifiedFlags();
}

bool Mt3dGCGDialog::importFile(const QString& fileName, QTextStream* log)
{
    // The package as it was, its stored settings included, comes back when the file cannot be read.
    const SolverValues before(*m_gcg);
    // Covers the stored settings, while the copy above covers the fields in memory. Both are
    // needed to undo an import.
    m_gcg->BackupBeforeImport();
    // The lambda refers to local variables, which is fine as long as it is called before this
    // function returns. The reader's result decides whether the package is kept or restored.
    const bool imported =
        ModflowInputReader::readSayingLinesLeft(log, fileName, [&] { return m_gcg->ImportFromMt3dFile(log, fileName); });
    if (!imported) {
        m_gcg->RestoreImportBackup();
        // Comes after the stored settings are restored, so the copied fields and status have the
        // last word.
        before.putBack(*m_gcg);
    }
    // Reached on both paths, so no backup is left over for a later import. It must follow the
    // restore, which still needs the backup.
    m_gcg->DeleteImportBackup();
    return imported;
}
