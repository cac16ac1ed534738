// The model item's engine runs: MODFLOW with its pre-run dialog and console, termination, and
// what follows the end of a run.
#include "gui/widgets/XStatusNotice.h"
#include "gui/canvas/MapView.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/ResultMapHooks.h"
#include "gui/model/XModflowItem.h"

#include "core/interaction/UserInteraction.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowModelChildItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/files/ProjectPaths.h"
#include "core/gsflow/GsflowData.h"
#include "core/model/ModelParts.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowSWI2Result.h"
#include "core/runs/EnginePaths.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "gui/runs/ModflowRunDialog.h"
#include "core/runs/ModflowRunSteps.h"
#include "gui/runs/GsflowRunDialog.h"
#include "gui/runs/Mt3dRunDialog.h"
#include "core/runs/Mt3dRunSteps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {


// Shows a pre-run dialog modally, its step label cleared; true when it built and was accepted.
bool preRunDialogAccepted(ModflowRunDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setModal(true);
    dialog.clearStatus();
    return dialog.exec() == QDialog::Accepted;
}

// Terminate puts up the wait cursor; the end of the run takes it down.
bool g_terminateCursor = false;

// The flow results and concentration files in the model folder that a run replaces.
QStringList replacedFlowFiles(const ZModflowData& model)
{
    return ModflowRunSteps::resultFiles(model.results(), model.projectFolderPath());
}

QStringList replacedConcentrationFiles(const ZModflowData& model)
{
    return Mt3dRunSteps::concentrationFiles(*model.GetMt3dData(), model.GetModelFolder(false),
                                            model.projectFolderPath());
}

// A run that writes MODFLOW's results needs its program and result files it can overwrite; a
// refusal is told to the person.
bool flowRunAllowed(const ZModflowData& model, const QString& engineName, const QString& program)
{
    const QString problem = ModflowRunSteps::executableProblem(engineName, program);
    if (!problem.isEmpty()) {
        UserInteraction::warning(problem);
        return false;
    }
    const QStringList locked =
        ModflowRunSteps::unwritableFiles(replacedFlowFiles(model) + replacedConcentrationFiles(model));
    if (!locked.isEmpty()) {
        UserInteraction::warning(ModflowRunSteps::unwritableFilesMessage(locked));
        return false;
    }
    return true;
}

// A release's fault stays on the status bar until a run without one or the person dismisses it.
void showReleaseNotice(QWidget* window, const QString& note)
{
    XStatusNotice* notice = XStatusNotice::of(window);
    if (!notice)
        return;
    static const QString key = QStringLiteral("engine release");
    if (note.isEmpty())
        notice->clear(key);
    else
        notice->note(key, note);
}

// A lake MODFLOW joins to no cell below it seldom keeps its water: the person hears of it before
// the run and may go back to the model (No, the default) or run it as it is.
bool lakesMayRun(ZModflowData& model)
{
    auto* lakes = packagesOf(&model)->packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    if (!lakes || !lakes->Active || lakes->isExcludedFromBuild())
        return true;
    const QString warning = lakes->nothingBelowWarning();
    return warning.isEmpty()
           || UserInteraction::askYesNo(warning + QStringLiteral("\n\nRun the model anyway?"), UserInteraction::No);
}

// Files set aside go back when they are kept (their names returned), else they go.
QStringList settleAside(ResultFilesAside& aside, bool keep)
{
    QStringList kept;
    for (const QString& path : aside.setAside())
        kept << QFileInfo(path).fileName();
    if (keep && aside.putBack())
        return kept;
    aside.drop();
    return {};
}

// What a failed run that wrote no results of its own says of the files it put back.
QString keptResultsNote(const QStringList& keptNames)
{
    return QStringLiteral("This run wrote no results of its own; the results of the previous run stay as they were: %1.")
        .arg(keptNames.join(QStringLiteral(", ")));
}

// What a failed run that wrote some of its outputs says of each: those it wrote hold its own
// results, the previous run's others were put back.
QString partlyKeptNote(const QStringList& writtenNames, const QStringList& keptNames)
{
    QString note = QStringLiteral("Up to where it stopped this run wrote %1, which %2 its results, not the previous run's.")
                       .arg(writtenNames.join(QStringLiteral(", ")),
                            writtenNames.size() == 1 ? QStringLiteral("holds") : QStringLiteral("hold"));
    if (!keptNames.isEmpty())
        note += QStringLiteral(" The previous run's %1, which this run did not write, %2.")
                    .arg(keptNames.join(QStringLiteral(", ")),
                         keptNames.size() == 1 ? QStringLiteral("stays as it was") : QStringLiteral("stay as they were"));
    return note;
}

QStringList fileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

// The newest time one of the files was written at, as the result maps name their runs.
QString newestWriteTime(const QStringList& paths)
{
    QDateTime newest;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        if (file.isFile() && (!newest.isValid() || file.lastModified() > newest))
            newest = file.lastModified();
    }
    return newest.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Why a concentration map shows nothing after a flow run removed its files.
QString replacedFlowNote(const QStringList& concentrationFiles, const QStringList& flowResultFiles)
{
    return QStringLiteral("No concentrations: they were from the transport run of %1; a flow run of %2 replaced its "
                          "flow. Run the transport model again for concentrations of this flow.")
        .arg(newestWriteTime(concentrationFiles), newestWriteTime(flowResultFiles));
}

// The outputs of the model's files a flow run rewrites besides its results (replacedFlowFiles): the
// subsidence outputs, the stream and lake gage files, the flow-transport link file, the packages'
// own output files and, for GSFLOW, the outputs its control file names. None outside the project
// folder.
QStringList otherRewrittenFiles(const ZModflowData& model, bool gsflow)
{
    const QStringList results = replacedFlowFiles(model);
    if (results.isEmpty())
        return {};
    const ModelResultFiles files = model.results().resultFiles();
    QStringList names = {model.results().subsidenceFileName, model.results().compactionFileName,
                         model.results().zDisplacementFileName, model.results().reachprobeFileName,
                         model.results().poolprobeFileName, model.transportLinkOptions().outputFileName};
    for (const NameFileOutput& output : model.packageOutputFiles())
        names << model.writtenOutputFileName(output);
    if (const ZModflowPackageOutputs* mnw2 = model.packageSet().packageOutputs(PackageKind::MNW2))
        for (int option : {1, 2, 3})
            names << mnw2->mnwiOutputFileName(option);
    QStringList paths;
    for (const QString& name : qAsConst(names))
        if (!name.isEmpty() && !ProjectPaths::leadsOutOfFolder(name))
            paths << files.path(name);
    if (gsflow)
        paths << ModflowRunSteps::gsflowOutputFiles(files.folder());
    paths.removeDuplicates();
    for (const QString& result : results)
        paths.removeAll(result);
    return paths;
}

// The old result files, and every other output the run rewrites, are set aside until the run has
// ended (settlePreviousResults); the readers index the files there are then.
ResultFilesAside setFlowResultsAside(ZModflowData& model, bool gsflow)
{
    ResultFilesAside aside(replacedFlowFiles(model) + otherRewrittenFiles(model, gsflow));
    model.results().GetHeadResult()->clearData();
    model.results().GetDrawdownResult()->clearData();
    model.results().GetFlowResult()->clearData();
    return aside;
}

}  // namespace

bool XModflowItem::IsRunning() const
{
    return m_engine.isRunning() || bool(m_waitingRunEnd);
}

void XModflowItem::RunModflow()
{
    // An item outside an object tree has no engine programs and no preferences: it runs nothing.
    if (!m_model || !preferencesToChange() || IsRunning())
        return;
    const EnginePaths& engines = enginePaths();
    const QString program = engines.flowEngine(m_model->runSettings());
    if (!flowRunAllowed(*m_model, EnginePaths::flowEngineName(m_model->runSettings()), program))
        return;
    {
        ModflowRunDialog dialog(dialogWindow(), settingsFilePath(), m_model, *preferencesToChange());
        if (!preRunDialogAccepted(dialog))
            return;
    }
    if (!lakesMayRun(*m_model))
        return;
    m_previousResults = setFlowResultsAside(*m_model, false);

    prepareConsole(QStringLiteral("MODFLOW Output"), 0, QStringLiteral(" Starting MODFLOW..."));
    connectStartHandler(&XModflowItem::runModflowStarted);
    const EngineProcess::Request request = ModflowRunSteps::modflowRequest(
        m_model->GetModelFolder(true), m_model->projectFolderPath(), program, engines.timeoutSeconds);
    showReleaseNotice(dialogWindow(), request.releaseNote);
    m_engine.start(request);
}

void XModflowItem::RunMt3d()
{
    // An item outside an object tree has no engine programs and no preferences: it runs nothing.
    if (!m_model || !preferencesToChange() || IsRunning())
        return;
    const EnginePaths& engines = enginePaths();
    if (!transportEngineReady(engines))
        return;
    const QString program = Mt3dRunSteps::engineProgram(*m_model->GetMt3dData(), engines);
    const QStringList results = replacedConcentrationFiles(*m_model);
    if (!ModflowRunSteps::unwritableFiles(results).isEmpty()) {
        UserInteraction::warning(Mt3dRunSteps::unwritableFilesMessage());
        return;
    }
    {
        Mt3dRunDialog dialog(dialogWindow(), settingsFilePath(), m_model, *preferencesToChange());
        if (!preRunDialogAccepted(dialog))
            return;
    }
    // The concentration maps read the files the run writes afresh; those of the run before are
    // set aside until it ends.
    announceConcentrationFiles(false);
    m_previousConcentrations = ResultFilesAside(results);
    const QString engine = Mt3dRunSteps::engineName(*m_model->GetMt3dData());
    const QString title = QStringLiteral("%1 Output").arg(engine);
    prepareConsole(title, 1, QStringLiteral(" Starting ") + engine + QStringLiteral("..."));
    connectStartHandler(&XModflowItem::runMt3dStarted);
    m_engine.start(Mt3dRunSteps::transportRequest(*m_model->GetMt3dData(), m_model->GetModelFolder(true),
                                                  m_model->projectFolderPath(), program, engines.timeoutSeconds));
}

void XModflowItem::RunGsflow()
{
    // An item outside an object tree has no engine programs and no preferences: it runs nothing.
    if (!m_model || !preferencesToChange() || IsRunning())
        return;
    const EnginePaths& engines = enginePaths();
    const QString& program = engines.gsflow;
    if (!flowRunAllowed(*m_model, QStringLiteral("GSFLOW"), program))
        return;
    {
        GsflowRunDialog dialog(dialogWindow(), settingsFilePath(), m_model, *preferencesToChange());
        if (!preRunDialogAccepted(dialog))
            return;
    }
    if (!lakesMayRun(*m_model))
        return;
    m_previousResults = setFlowResultsAside(*m_model, true);
    prepareConsole(QStringLiteral("GSFLOW Output"), 0, QStringLiteral(" Starting GSFLOW..."));
    // The build's PRMS period followed a change of the model's times.
    if (const GsflowData* gsflow = m_model->GetGsflowData(); gsflow && !gsflow->followedPeriodNote().isEmpty())
        m_console->appendLine(QStringLiteral(" ") + gsflow->followedPeriodNote());
    connectStartHandler(&XModflowItem::runGsflowStarted);
    m_engine.start(ModflowRunSteps::gsflowRequest(m_model->GetModelFolder(true), m_model->projectFolderPath(), program,
                                                  engines.timeoutSeconds));
}

void XModflowItem::runGsflowStarted()
{
    engineStarted();
}

// The model's transport engine, or the other MT3D engine when only that one is installed and
// the person takes it; false (nothing to run) otherwise.
bool XModflowItem::transportEngineReady(const EnginePaths& engines)
{
    const QString problem =
        ModflowRunSteps::executableProblem(Mt3dRunSteps::engineName(*m_model->GetMt3dData()),
                                           Mt3dRunSteps::engineProgram(*m_model->GetMt3dData(), engines));
    if (problem.isEmpty())
        return true;
    const int other = Mt3dRunSteps::installedAlternative(*m_model->GetMt3dData(), engines);
    if (other < 0) {
        UserInteraction::warning(problem);
        return false;
    }
    const QString otherName = Mt3dRunSteps::engineName(other);
    const QString question = problem + QStringLiteral("\n\n%1 is installed and reads the same transport input.\n"
                                                      "Run the transport model with %1?").arg(otherName);
    if (UserInteraction::current().question(question, UserInteraction::Yes | UserInteraction::No, UserInteraction::Yes)
        != UserInteraction::Yes)
        return false;
    m_model->GetMt3dData()->TransportModel = other;
    m_model->GetMt3dData()->markPackagesModified();
    if (m_model)
        m_model->sessionLink().markProjectChanged();
    return true;
}

void XModflowItem::runMt3dStarted()
{
    engineStarted();
}

void XModflowItem::prepareConsole(const QString& title, int engineKind, const QString& startingLine)
{
    if (!m_console) {
        m_console = new ModflowOutputDialog(dialogWindow(), settingsFilePath(), this,
                                            QStringLiteral("Dialogs/ModflowOutputDialog"));
        m_console->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        m_console->setModal(false);
        connect(m_console, &ModflowOutputDialog::closed, this, &XModflowItem::ModflowOutputDialogClosed);
        connect(m_console, &QObject::destroyed, this, [this] { m_console = nullptr; });
        m_console->show();
    }
    m_console->setWindowTitle(title);
    m_console->textBox->clear();
    m_console->setRunning(true);
    m_console->engineKind = engineKind;
    if (!startingLine.isEmpty())
        m_console->appendLine(startingLine);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void XModflowItem::connectStartHandler(void (XModflowItem::*handler)())
{
    disconnect(m_startHandler);
    m_startHandler = connect(&m_engine, &EngineProcess::started, this, handler);
}

void XModflowItem::announceRunStateToMenus()
{
    if (ModelSelection* selection = modelSelection())
        selection->announceModelMenusChanged(selection->activeModel() ? selection->activeModel() : this);
}

void XModflowItem::engineStarted()
{
    disconnect(m_startHandler);
    m_terminateRequested = false;
    if (ProjectSession* session = this->session())
        session->modelRunning = true;
    announceRunStateToMenus();
    emit RunStateChanged(true);
}

void XModflowItem::runModflowStarted()
{
    if (m_model)
        m_model->runSettings().runStartTime = QDateTime::currentDateTime();
    engineStarted();
}

void XModflowItem::runZoneBudgetStarted()
{
    engineStarted();
}

void XModflowItem::runPht3dStarted()
{
    m_terminateRequested = false;
    announceRunStateToMenus();
}

void XModflowItem::processStartError(QProcess::ProcessError error)
{
    if (!m_console)
        return;
    m_console->appendLine(EngineProcess::errorText(error));
}

void XModflowItem::engineOutput(const QString& line, bool)
{
    if (!m_console)
        return;
    if (m_console->isHidden())
        m_console->show();
    m_console->setRunning(IsRunning());
    m_console->appendLine(line);
}

// Work that puts the change mark back as it found it (a redraw of the view) lets pending events
// run: a run ending inside it would lose the mark of what it changed (an "Auto" map's levels).
bool XModflowItem::runEndWaitsForChangeMark(EngineProcess::Outcome outcome)
{
    ProjectSession* session = this->session();
    if (!session || !session->keepsChangeMark())
        return false;
    disconnect(m_waitingRunEnd);
    // Queued: taken in after the last keeper put the mark back. A call queued before this one's
    // disconnect (two redraws ending in one turn) still comes, and finds no end waiting.
    m_waitingRunEnd = connect(
        session, &ProjectSession::changeMarkFree, this,
        [this, outcome] {
            if (!m_waitingRunEnd)
                return;
            disconnect(m_waitingRunEnd);
            m_waitingRunEnd = {};
            runFinished(outcome);
        },
        Qt::QueuedConnection);
    return true;
}

void XModflowItem::runFinished(EngineProcess::Outcome outcome)
{
    if (runEndWaitsForChangeMark(outcome))
        return;
    if (m_model)
        m_model->runSettings().runEndTime = QDateTime::currentDateTime();
    if (g_terminateCursor) {
        QApplication::restoreOverrideCursor();
        g_terminateCursor = false;
    }
    const int engineKind = m_console ? m_console->engineKind : -1;
    // An agent that never reached the master waits for it for ever: what still runs a while
    // after the master's end is stopped.
    stopAgentsLater();
    if (m_console) {
        m_console->appendLine(QStringLiteral(" Run Finished or Terminated."));
        m_console->appendLine(QStringLiteral(" ") + m_engine.outcomeText());
        const QString connections = agentConnectionsNote();
        if (!connections.isEmpty())
            m_console->appendLine(QStringLiteral(" ") + connections);
        const QString note = runClosingNote(engineKind);
        if (!note.isEmpty())
            m_console->appendLine(QStringLiteral(" ") + note);
        m_console->setRunning(false);
        m_console->engineKind = -1;
    }
    const bool replacedEarlierResults = m_previousResults.any();
    // Only a flow run sets results aside. A run that did not end normally but wrote some of its
    // outputs keeps those (rewritten) and puts the previous run's others back (partlyKept).
    QStringList rewritten, partlyKept;
    const QStringList keptFiles =
        m_model && replacedEarlierResults ? settlePreviousResults(outcome, rewritten, partlyKept) : QStringList();
    const bool previousResultsKept = !keptFiles.isEmpty();
    // The flow the transport results and pathlines came from is gone unless it was put back.
    if (engineKind == 0 && m_model && EngineProcess::engineStarted(outcome) && !previousResultsKept)
        dropResultsComputedFromFlow();
    // The files the run left, made once: the readers scan them and the maps show them.
    const ModelResultFiles run = m_model ? m_model->results().resultFiles() : ModelResultFiles();
    if (m_model && ((engineKind == 0 && EngineProcess::engineStarted(outcome)) || previousResultsKept)) {
        m_model->results().scanRun(run);
        if (m_model->packageSet().typedPackage(PackageKind::SWI2))
            m_model->results().GetSWI2Result()->ScanBudgetFile(ZModflowSWI2Result::surfaceLabel(1));
        m_model->InvalidateObservationValues();
        refreshResultsAfterRun(run);
    }
    const QStringList keptConcentrations =
        engineKind == 1 && m_model ? settlePreviousConcentrations(outcome) : QStringList();
    if (engineKind == 1 && m_model && (EngineProcess::engineStarted(outcome) || !keptConcentrations.isEmpty())) {
        announceConcentrationFiles(true);
        m_model->InvalidateConcentrationValues();
        refreshResultsAfterRun(run);
    }
    // A flow run cut short replaced the results of the one before with what it wrote: the
    // console and the message say how far they go.
    const bool flowRunCutShort = engineKind == 0 && m_model && EngineProcess::engineStarted(outcome)
                                 && outcome != EngineProcess::Outcome::Normal;
    QString resultsNote;
    // ZONEBUDGET's budget files: put back after a run that wrote none of its own.
    const QStringList keptZoneBudgets =
        engineKind == 5 && m_model
            ? settleAside(m_previousZoneBudgets,
                          outcome != EngineProcess::Outcome::Normal
                              && !ResultFilesAside::anyWritten(m_previousZoneBudgets.paths()))
            : QStringList();
    if (previousResultsKept)
        resultsNote = keptResultsNote(keptFiles);
    else if (!keptConcentrations.isEmpty())
        resultsNote = keptResultsNote(keptConcentrations);
    else if (!keptZoneBudgets.isEmpty())
        resultsNote = keptResultsNote(keptZoneBudgets);
    else if (flowRunCutShort && !rewritten.isEmpty()) {
        resultsNote = ModflowRunSteps::unfinishedRunNote(m_model->results(), m_model->grid(), false);
        resultsNote += (resultsNote.isEmpty() ? QString() : QStringLiteral("\n")) + partlyKeptNote(rewritten, partlyKept);
    } else if (flowRunCutShort)
        resultsNote = ModflowRunSteps::unfinishedRunNote(m_model->results(), m_model->grid(), replacedEarlierResults);
    if (m_console && !resultsNote.isEmpty())
        m_console->appendLine(QStringLiteral(" ") + QString(resultsNote).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (ProjectSession* session = this->session())
        session->modelRunning = false;
    // The status bar tells which release ran, with its known fault.
    if (EngineProcess::engineStarted(outcome) && !m_engine.releaseLine().isEmpty()) {
        const QString fault = m_engine.request().releaseNote;
        showReleaseNotice(dialogWindow(), fault.isEmpty() ? m_engine.releaseLine() : m_engine.releaseLine() + QLatin1Char(' ') + fault);
    }
    // The results of this run are those of the model as it is; those of earlier runs the run did
    // not replace say whether it changed since.
    refreshRunMarks();
    announceRunStateToMenus();
    emit RunStateChanged(false);
    // A run that did not end well says so; a stop the person asked for needs no message.
    if (outcome != EngineProcess::Outcome::Normal && outcome != EngineProcess::Outcome::Terminated)
        UserInteraction::warning(resultsNote.isEmpty() ? m_engine.outcomeText()
                                                       : m_engine.outcomeText() + QStringLiteral("\n\n") + resultsNote);
    offerPestEstimates(engineKind, outcome);
}

// What was computed from the flow a flow run replaces goes with it, or the maps would show the
// concentrations and pathlines of a flow that is gone: the transport results and each
// particle-tracking instance's outputs.
void XModflowItem::dropResultsComputedFromFlow()
{
    const QStringList concentrations = replacedConcentrationFiles(*m_model);
    if (std::any_of(concentrations.begin(), concentrations.end(), [](const QString& path) { return QFileInfo::exists(path); })) {
        announceConcentrationFiles(false, replacedFlowNote(concentrations, replacedFlowFiles(*m_model)));
        ModflowRunSteps::removeFiles(concentrations);
        m_model->InvalidateConcentrationValues();
    }
    if (m_flowPathFolder)
        for (XItem* instance : m_flowPathFolder->getChildItems(false))
            instance->dropResultsOfReplacedFlow();
}

QStringList XModflowItem::settlePreviousResults(EngineProcess::Outcome outcome, QStringList& rewritten,
                                                QStringList& partlyKept)
{
    rewritten.clear();
    partlyKept.clear();
    const bool resultsWritten = ResultFilesAside::anyWritten(replacedFlowFiles(*m_model));
    if (outcome == EngineProcess::Outcome::Normal || !resultsWritten)
        return settleAside(m_previousResults, outcome != EngineProcess::Outcome::Normal);
    QStringList written;
    partlyKept = fileNames(m_previousResults.putBackUnwritten(written));
    rewritten = fileNames(written);
    return {};
}

QStringList XModflowItem::settlePreviousConcentrations(EngineProcess::Outcome outcome)
{
    const bool keep = outcome != EngineProcess::Outcome::Normal
                      && !ResultFilesAside::anyWritten(replacedConcentrationFiles(*m_model));
    return settleAside(m_previousConcentrations, keep);
}

void XModflowItem::announceConcentrationFiles(bool written, const QString& goneNote) const
{
    const auto& concentrationFiles = ResultMapHooks::installed().concentrationFiles;
    if (!m_contourFolder || !concentrationFiles)
        return;
    for (int i = 0; i < m_contourFolder->childCount(); ++i)
        if (XItem* map = XItem::fromTreeItem(m_contourFolder->child(i)))
            concentrationFiles(*map, written, goneNote);
}

// Every shown result reads the run's files, even where period, step and layer stay the same. The
// drawings change, not what the project stores: a run saved before it leaves nothing to save.
void XModflowItem::refreshResultsAfterRun(const ModelResultFiles& run)
{
    XItem::RedrawOnly redraw;
    RefreshGridView();
    if (m_visualizationFolder)
        m_visualizationFolder->refreshAfterRun(run);
    ShowData(-1);
    if (mapView())
        mapView()->render();
}

void XModflowItem::terminateRun()
{
    if (UserInteraction::current().question(QStringLiteral("Do you want to terminate the current model run?"),
                                            UserInteraction::Yes | UserInteraction::No,
                                            UserInteraction::No) != UserInteraction::Yes)
        return;
    if (IsRunning()) {
        if (!g_terminateCursor) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            g_terminateCursor = true;
        }
        startPestStopProgram();
        m_engine.terminate();
        stopAgents();
    }
    m_terminateRequested = true;
}

void XModflowItem::ModflowOutputDialogClosed() {}
