// The model item's ZONEBUDGET runs: one run on the model's own zones, or a batch of runs on
// zone-array files, each in a subfolder of the model folder.
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"

#include "core/files/FileFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/ZoneBudgetRunSteps.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QTextStream>

namespace {

const QString kBuildLog = QStringLiteral("ZoneBudget_build_log.txt");

// False (after the message) when a result file in the folder cannot be replaced; else sets them
// aside until the run ends.
bool setResultFilesAside(const QString& folder, ResultFilesAside& aside)
{
    const QStringList results = ZoneBudgetRunSteps::resultFiles(folder);
    if (!ModflowRunSteps::unwritableFiles(results).isEmpty()) {
        UserInteraction::warning(ZoneBudgetRunSteps::unwritableResultsMessage(results));
        return false;
    }
    aside = ResultFilesAside(results);
    return true;
}

}  // namespace

bool XModflowItem::startZoneBudget(const QString& folder, const QString& workingFolder,
                                   const QList<QList<double>>* zones)
{
    const QString logPath = folder + kBuildLog;
    QFile logFile(logPath);
    if (!openAtOwnName(logFile, QIODevice::WriteOnly | QIODevice::Text)) {
        UserInteraction::warning(QStringLiteral("Could not open the following log file for writing.\n") + logPath);
        return false;
    }
    QString logText;
    {
        QTextStream log(&logText);
        const int status = ZoneBudgetRunSteps::writeZoneFile(*m_model, folder, &log, zones);
        log.flush();
        logFile.write(logText.toUtf8());
        logFile.close();
        // ZONEBUDGET on a missing or partial zone file would compute wrong budgets or fail.
        if (status != 1) {
            UserInteraction::warning(logText);
            return false;
        }
    }
    prepareConsole(QStringLiteral("ZoneBudget Output"), 5, QStringLiteral(" Starting ZoneBudget...\r\n"));
    m_zoneFileFlag = zones ? 1 : 0;
    connectStartHandler(&XModflowItem::runZoneBudgetStarted);
    const EnginePaths& engines = enginePaths();
    QString program = ModflowRunSteps::resolvedExecutable(engines.zoneBudget);
    if (program.isEmpty())
        program = engines.zoneBudget;
    EngineProcess::Request request =
        ZoneBudgetRunSteps::request(program, workingFolder, zones != nullptr, engines.timeoutSeconds);
    request.insideFolder = m_model->projectFolderPath();
    m_engine.start(request);
    return true;
}

namespace {

// The problem that stops a ZONEBUDGET run before it starts: no program, or no budget the
// model's run saves.
QString zoneBudgetRunProblem(const ZModflowData& model, const QString& zoneBudget)
{
    const QString program = ModflowRunSteps::executableProblem(QStringLiteral("ZoneBudget"), zoneBudget);
    return program.isEmpty() ? ZoneBudgetRunSteps::budgetFileProblem(model.packageSet()) : program;
}

}  // namespace

void XModflowItem::RunZoneBudget()
{
    if (!m_model || IsRunning())
        return;
    const QString problem = zoneBudgetRunProblem(*m_model, enginePaths().zoneBudget);
    if (!problem.isEmpty()) {
        UserInteraction::warning(problem);
        return;
    }
    if (!m_model->ModelFolderMayBeWritten())
        return;
    const QString folder = m_model->GetModelFolderPath(true);
    if (!setResultFilesAside(folder, m_previousZoneBudgets))
        return;
    if (!startZoneBudget(folder, m_model->GetModelFolder(true), nullptr))
        m_previousZoneBudgets.putBack();
}

void XModflowItem::RunZoneBudgetWithZoneFile()
{
    if (!m_model || IsRunning() || m_zoneBudgetBatch)
        return;
    const QString problem = zoneBudgetRunProblem(*m_model, enginePaths().zoneBudget);
    if (!problem.isEmpty()) {
        UserInteraction::warning(problem);
        return;
    }
    if (!m_model->ModelFolderMayBeWritten())
        return;
    const QStringList files =
        UserInteraction::current().openFileNames(QStringLiteral("Open File(s)"), QStringLiteral("3D Modflow Array (*.3darray)"));
    if (files.isEmpty())
        return;
    m_zoneBudgetBatch = true;
    announceRunStateToMenus();
    const QString modelFolder = m_model->GetModelFolder(true);
    QSet<QString> usedNames;
    for (const QString& file : files) {
        const QString subfolder = ZoneBudgetRunSteps::batchFolder(modelFolder, file, usedNames);
        makeOwnFolder(subfolder);
        const QString folder = subfolder + QLatin1Char('/');
        if (!setResultFilesAside(folder, m_previousZoneBudgets))
            break;
        QList<QList<double>> zones;
        QString message;
        if (!ZoneBudgetRunSteps::readZoneArrayFile(m_model->grid(), m_model->engineFiles(), file, zones, message)) {
            m_previousZoneBudgets.putBack();
            UserInteraction::error(message);
            continue;
        }
        m_terminateRequested = false;
        if (!startZoneBudget(folder, subfolder, &zones)) {
            m_previousZoneBudgets.putBack();
            continue;
        }
        if (IsRunning()) {
            // Until the run's end is taken in, which may wait for a redraw to end after the
            // engine's (runEndWaitsForChangeMark): the next run must not start before it.
            QEventLoop wait;
            connect(this, &XModflowItem::RunStateChanged, &wait, [&wait](bool running) {
                if (!running)
                    wait.quit();
            });
            wait.exec();
        }
        if (m_terminateRequested)
            break;
    }
    m_zoneBudgetBatch = false;
    announceRunStateToMenus();
}
