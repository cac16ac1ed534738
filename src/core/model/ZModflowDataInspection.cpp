/*
 * Runs the model's data checks one after another, writes their findings to a log file in the model
 * folder and returns an outcome whose question offers that log for viewing. InspectModelData opens
 * the log and hands one text stream to runInspectionChecks, which passes it to the Basic package,
 * the discretization, the chosen flow package and then the active boundary packages. The stop flag
 * in the run settings is looked at between checks, so a check that has begun runs to its end.
 */
#include "core/model/ZModflowData.h"

#include "core/app/ApplicationInfo.h"
#include "core/files/FileFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ProgressTickScope.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

namespace {

const char* const kNoErrorQuestion =
    "No error was found!\nDetails are stored in the following log file\n%1\nDo you want to review the log file?";
const char* const kErrorsQuestion =
    "One or more errors were found.\nDetails are stored in the following log file\n%1\nDo you want to review the log file?";
const char* const kCancelledQuestion =
    "Model inspection has been canceled by the user.\nDetails are stored in the following log file\n%1\n"
    "Do you want to review the log file?";

void writeInspectionLogHeader(QTextStream& log)
{
    log << "Model Data Inspection log. Created by: " << ApplicationInfo::applicationName() << "\r\n";
    log << "DateTime: " << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    log << "Cell notations in this file are given in [Layer, Row, Column]\r\n";
}

// The flow package that PrimaryFlowPackage chooses; null for another value or a missing package.
ZModflowPackage* inspectedFlowPackage(const ZModflowData& model)
{
    PackageKind kind;
    return PackageKindTable::flowPackageKind(model.runSettings().PrimaryFlowPackage, kind) ? model.packageSet().typedPackage(kind) : nullptr;
}

// Runs the checks into the log; `passed` tells whether every check that ran passed. False when
// the stop flag ended the checks early.
bool runInspectionChecks(ZModflowData& model, QTextStream& log, bool& passed)
{
    ZModflowPackage* basic = model.packageSet().typedPackage(PackageKind::Basic);
    // When the Basic package is missing or fails, the discretization and the flow package are not
    // checked, but the loop over the boundary packages still runs.
    const bool basicPassed = basic && basic->CheckModelData(&log);
    if (model.runSettings().stopRequested)
        return false;
    const bool discretizationPassed = basicPassed && model.grid().discretization && model.grid().discretization->CheckModelData(&log);
    if (model.runSettings().stopRequested)
        return false;
    ZModflowPackage* flow = inspectedFlowPackage(model);
    passed = discretizationPassed && flow && flow->CheckModelData(&log);
    for (PackageKind kind : ZModflowData::inspectedBoundaryKinds()) {
        if (model.runSettings().stopRequested)
            return false;
        ZModflowPackage* package = model.packageSet().typedPackage(kind);
        // The check stands to the left of && so that it runs and logs its findings even after an
        // earlier one failed.
        if (package && package->Active)
            passed = package->CheckModelData(&log) && passed;
    }
    // Esc during the last check leaves no later step to see it; it still ends as a cancellation.
    return !model.runSettings().stopRequested;
}

}  // namespace

const QList<PackageKind>& ZModflowData::inspectedBoundaryKinds()
{
    static const QList<PackageKind> kinds = PackageKindTable::kindsByPlace(&PackageKindInfo::inspectionPlace);
    return kinds;
}

QString ZModflowData::GetInspectionLogFilePath(bool create) const
{
    return GetModelFolderPath(create) + QStringLiteral("modflow_inspection_log.txt");
}

QString ZModflowData::InspectionQuestion(bool completed, bool passed, const QString& logPath)
{
    const char* question = !completed ? kCancelledQuestion : passed ? kNoErrorQuestion : kErrorsQuestion;
    return QString::fromLatin1(question).arg(logPath);
}

InspectionOutcome ZModflowData::InspectModelData(ProgressTick* tick)
{
    // An outcome built with {} means that no check was run.
    if (!ModelFolderMayBeWritten())
        return {};
    const ProgressTickScope held(this, tick);
    const QString logPath = GetInspectionLogFilePath(true);
    QFile logFile(logPath);
    if (!openAtOwnName(logFile, QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(QStringLiteral("Could not open the following log file for writing.\n") + logPath);
        return {};
    }

    WaitScope wait;
    QTextStream log(&logFile);
    writeInspectionLogHeader(log);
    bool passed = false;
    const bool completed = runInspectionChecks(*this, log, passed);
    wait.end();
    // The stream buffers its text, so it is flushed while the file is still open; the question
    // returned below sends the user to the finished log.
    log.flush();
    logFile.close();
    emit m_notices.dataCheckEnded();

    InspectionOutcome outcome;
    // A cancelled run must not count as passed, yet `passed` can still be true when the flag stops
    // the boundary loop halfway.
    outcome.passed = completed && passed;
    outcome.log = {InspectionQuestion(completed, passed, logPath), logPath, UserInteraction::Yes};
    return outcome;
}
