// The transport model's data inspection: the packages check their own data into one log.
#include "core/model/ZMt3dData.h"

#include "core/app/ApplicationInfo.h"
#include "core/files/FileFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ProgressTickScope.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>

namespace {

// Whether the model holds a package whose flows carry solute in or out, in use or not.
bool holdsSinkSourcePackage(const ZModflowData& model)
{
    // A kind counts when its table entry has sinkSource set, so a kind added to the table with
    // that flag is picked up here without a change to the loop.
    const auto sinkSource = [](const PackageKindInfo& info) { return info.sinkSource; };
    for (PackageKind kind : PackageKindTable::kindsWhere(sinkSource))
        if (model.packageSet().typedPackage(kind))
            return true;
    return false;
}

// Qt looks a text up by this context together with its exact source wording, spaces and line ends
// included. Changing either one makes the lookup miss, and the untranslated text is then written.
QString inspectionText(const char* text)
{
    return QCoreApplication::translate("Mt3dSSMPackage", text);
}

}  // namespace

// Passes when the SSM package is active, or when nothing in the flow model calls for it. The
// reasons go to the log as well as the verdict, so the return value and the log agree.
bool ZMt3dData::checkSSMRequired(QTextStream* log, ZModflowData* flowModel, bool ssmActive, int fixedHeadCells)
{
    // Without a log nothing is examined, and the caller gets the same false as for a failed check.
    if (!log)
        return false;
    *log << inspectionText("- Check whether the SSM Package is required: ");
    if (ssmActive) {
        *log << inspectionText("[Passed]") << "\r\n"
             << inspectionText("  - SSM package is activated. The user-specified concentration values associated with fluid of \r\n")
             << inspectionText("    sink or source cells may be used in the transport simulation. If the concentration of a \r\n")
             << inspectionText("    sink or source is not specified, the default value of zero is used.\r\n");
        return true;
    }
    // Either condition alone makes the package required: with no sink or source package, 0
    // fixed-head cells pass but 1 fails. A null flow model counts as having no such package, which
    // leaves the decision to the cell count.
    if (!(flowModel && holdsSinkSourcePackage(*flowModel)) && fixedHeadCells <= 0) {
        *log << inspectionText("[Passed]") << "\r\n" << inspectionText("  - SSM package is not required and is not activated.\r\n");
        return true;
    }
    *log << inspectionText("[Failed]") << "\r\n"
         << inspectionText("  - SSM package is required, but is not activated. The SSM package is required if any sink \r\n")
         << inspectionText("    or source option is used in the flow model, including the constant-head, general-head,\r\n")
         << inspectionText("    river, drain, recharge, evapotranspiration, well, multi-node well, stream, lake, \r\n")
         << inspectionText("    and unsaturated zone packages. \r\n");
    return false;
}

// The checks in their order; `passed` tells whether each one that ran passed. False when the
// stop flag ended them early.
bool ZMt3dData::runInspectionChecks(QTextStream& log, bool& passed)
{
    // The return value speaks only of the stop flag, while a failed check is recorded in `passed`.
    // One package's failure therefore doesn't keep the later ones from being checked and logged.
    const auto check = [&](ZModflowPackage* package, bool inspected) {
        if (package && inspected)
            passed = package->CheckModelData(&log) && passed;
        return !model->runSettings().stopRequested;
    };
    // The || chain ends at the first check that returns false, so a stop during BTN leaves DSP and
    // RCT unchecked. BTN is inspected whether or not it is active.
    if (!check(packages.value(BTNPlace), true) || !check(packages.value(DSPPlace), packageActive(DSPPlace)) ||
        !check(packages.value(RCTPlace), packageActive(RCTPlace)))
        return false;
    // Without a discretization the count is 0, so it can't by itself make SSM required.
    const int fixedHeadCells = model->grid().discretization ? model->grid().discretization->GetNumberOfFixedHeadCells() : 0;
    passed = checkSSMRequired(&log, model, packageActive(SSMPlace), fixedHeadCells) && passed;
    if (model->runSettings().stopRequested)
        return false;
    if (TransportModel == SEAWAT)
        return check(packages.value(VDFPlace), packageActive(VDFPlace)) &&
               check(packages.value(VSCPlace), packageActive(VSCPlace));
    if (TransportModel == MT3DUSGS)
        return check(packages.value(SFTPlace), packageActive(SFTPlace));
    return true;
}

// Writes the inspection log and returns the verdict with a question for the caller to put to the
// user; the question isn't asked here.
InspectionOutcome ZMt3dData::CheckModelData(ProgressTick* tick)
{
    if (!model || !model->ModelFolderMayBeWritten())
        return {};
    const ProgressTickScope held(model, tick);
    const QString folder = model->GetModelFolderPath(true);
    // Opening a QFile for writing doesn't create missing folders, so the folder has to be made
    // first.
    makePath(folder);
    const QString logPath = folder + (TransportModel == SEAWAT ? QStringLiteral("seawat_inspection_log.txt")
                                                               : QStringLiteral("mt3d_inspection_log.txt"));
    QFile logFile(logPath);
    if (!openAtOwnName(logFile, QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(QObject::tr("Could not open the following log file for writing.\n") + logPath);
        return {};
    }
    WaitScope wait;
    QTextStream log(&logFile);
    log << QObject::tr("Model Data Inspection log. Created by: ") << ApplicationInfo::applicationName() << "\r\n";
    log << QObject::tr("DateTime: ") << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    bool passed = true;
    const bool completed = runInspectionChecks(log, passed);
    // Ended by hand rather than at the closing brace, so that the wait is over before the notice
    // below reaches its listeners.
    wait.end();
    log.flush();
    logFile.close();
    emit model->notices().dataCheckEnded();
    InspectionOutcome outcome;
    // A stopped run can leave `passed` true because the remaining checks never ran, so it must
    // also have completed to count as passed.
    outcome.passed = completed && passed;
    outcome.log = {ZModflowData::InspectionQuestion(completed, passed, logPath), logPath, UserInteraction::Yes};
    return outcome;
}
