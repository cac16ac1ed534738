/*
 * Keeps one set of particles in the model tree and takes it from starting points through a MODPATH
 * run to its results. Both constructors build data, visual and tables in that order, but stop
 * early without a parent or model, which is why the menu commands test m_pathline first. A run
 * passes from runModpath through runProblem, the input files and the console to m_engine; the
 * engine's signals bring control back, line by line to engineOutput and at the end to runFinished,
 * which reads the results and updates the item. The console and the session's modelRunning flag
 * follow the engine's state.
 */
#include "gui/modpath/XModflowPathlineItem.h"

#include "core/app/ApplicationInfo.h"
#include "core/project/ProjectSession.h"
#include "core/interaction/UserInteraction.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/ImportParticlesDialog.h"
#include "core/modpath/ParticleFile.h"
#include "gui/modpath/VModflowPathline.h"
#include "gui/modpath/XModflowPathlineSettingTable.h"
#include "core/modpath/PathlineShapefileExport.h"
#include "core/modpath/ZModflowPathline.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/ModpathRunSteps.h"
#include "gui/tree/XObjectList.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The item whose tables are shown while its model is active, null otherwise. It owns nothing:
// showSettings sets it, and the destructor clears it so that current() does not return a deleted
// item.
XModflowPathlineItem* g_currentItem = nullptr;

// Switching on only enables the action; switching off goes through the menu's own function. A null
// menu or action is passed over.
void setModpathToolEnabled(XToolMenu* menu, bool on)
{
    if (!menu || !menu->modpathAction)
        return;
    if (on)
        menu->modpathAction->setEnabled(true);
    else
        menu->disableModpathTool();
}

}  // namespace

// A new instance. Its id comes with the data object, so it can be compared with the siblings' only
// after createData; m_bCreated is set once data, visual and tables exist.
XModflowPathlineItem::XModflowPathlineItem(XModflowItem* modelItem, XItem* parent, const QString& text)
    : XItem(parent, text), m_modelItem(modelItem)
{
    connectEngine();
    if (!parent || !model())
        return;
    createData(model());
    makeIdUnique();
    m_visual = new VModflowPathline(this, m_pathline);
    m_pVisual = m_visual;
    createTables();
    m_bCreated = true;
    parent->setExpanded(true);
    setOnUpwards(true);
    setText(0, m_pathline->m_qsDisplayName);
}

// A stored instance. Its id is the given key, so makeIdUnique is not called, and the key has to be
// in place before readXML. The caption passed in gives way to the display name that was read.
XModflowPathlineItem::XModflowPathlineItem(XModflowItem* modelItem, XItem* parent, const QString& key,
                                           const QString& text)
    : XItem(parent, text), m_modelItem(modelItem)
{
    connectEngine();
    if (!parent || !model())
        return;
    WaitScope wait;
    createData(model());
    m_pathline->m_id = key;
    m_pathline->readXML();
    setText(0, m_pathline->m_qsDisplayName);
    m_visual = new VModflowPathline(this, m_pathline);
    m_pVisual = m_visual;
    // The visual is drawn right away only for an item visible in the tree.
    if (isVisibleInTree() && m_visual->Create())
        m_visual->Show(true);
    createTables();
    m_bCreated = true;
}

// Connected once for the item's lifetime, before the constructors can return early. The started
// signal is the exception: runModpath connects it.
void XModflowPathlineItem::connectEngine()
{
    connect(&m_engine, &EngineProcess::outputLine, this, [this](const QString& line, bool) { engineOutput(line); });
    connect(&m_engine, &EngineProcess::errorOccurred, this, &XModflowPathlineItem::processError);
    connect(&m_engine, &EngineProcess::finished, this, &XModflowPathlineItem::runFinished);
}

void XModflowPathlineItem::createTables()
{
    // Borrowed from the model item, unlike the setting table, which is made for this item.
    m_pPropertyTable = m_modelItem ? m_modelItem->propertyTable() : nullptr;
    ensureSettingTable();
}

void XModflowPathlineItem::ensureSettingTable()
{
    // Without data there is nothing to show, and an existing table is kept, so repeated calls do
    // not make a second one.
    if (!m_pSettingTable && m_pathline)
        m_pSettingTable = new XModflowPathlineSettingTable(this, settingDock());
}

void XModflowPathlineItem::refreshSettingTable()
{
    // The cast gives null for a missing table as well as for one of another class, and then
    // nothing happens.
    if (auto* table = qobject_cast<XModflowPathlineSettingTable*>(m_pSettingTable))
        table->UpdateTimestamp();
}

XModflowPathlineItem::~XModflowPathlineItem()
{
    m_bDestroying = true;
    if (g_currentItem == this)
        g_currentItem = nullptr;
    // m_engine is a member and is destroyed after this body. Still connected, an engine ending
    // then could call runFinished on an item whose data is gone.
    disconnect(&m_engine, nullptr, this, nullptr);
    // The property table is the model item's.
    m_pPropertyTable = nullptr;
    // Comes after the borrowed property table has been let go, so that only the item's own table
    // is left to delete.
    deleteTables();
    // The visual was built on m_pathline, so it goes first and the data after it.
    delete m_visual;
    m_visual = nullptr;
    m_pVisual = nullptr;
    delete m_pathline;
    m_pathline = nullptr;
    m_pData = nullptr;
    // Deleting the console emits destroyed, whose handler sets m_console to null; that works here
    // because the item's members still exist.
    delete m_console;
}

ZModflowData* XModflowPathlineItem::model() const
{
    return m_modelItem ? m_modelItem->model() : nullptr;
}

// The model must not be null; both constructors check it before they call.
void XModflowPathlineItem::createData(ZModflowData* model)
{
    // The readers of the flow results know their records before the instance asks for times.
    model->results().GetFlowResult()->ScanFlowTerms();
    model->results().GetHeadResult()->ScanFile();
    m_pathline = new ZModflowPathline(model, this);
    setDataObject(m_pathline);
}

void XModflowPathlineItem::makeIdUnique()
{
    // The tree's own parent() is named explicitly, as the class inherits a QObject side too.
    // Without a folder there are no siblings to clash with.
    QTreeWidgetItem* folder = QTreeWidgetItem::parent();
    if (!folder)
        return;
    QStringList taken;
    for (int i = 0; i < folder->childCount(); ++i) {
        XItem* sibling = XItem::fromTreeItem(folder->child(i));
        // This item already hangs in the folder; without the test it would find its own id taken
        // and always be given a new one.
        if (sibling && sibling != this && sibling->getData())
            taken << sibling->getData()->m_id;
    }
    if (taken.contains(m_pathline->m_id))
        m_pathline->m_id = ZModflowPathline::newInstanceId(taken);
}

XModflowPathlineItem* XModflowPathlineItem::current()
{
    return g_currentItem;
}

void XModflowPathlineItem::showSettings()
{
    // Cleared before the test, so that an inactive item leaves no current item behind, not even
    // the one shown before.
    g_currentItem = nullptr;
    const bool active = isVisibleInTree() && m_modelItem && m_modelItem->isActiveModel();
    if (!active) {
        dropHighlight(true);
        showDefaultTables();
        setModpathToolEnabled(toolMenu(), false);
        return;
    }
    showOwnTables();
    g_currentItem = this;
    setModpathToolEnabled(toolMenu(), true);
}

bool XModflowPathlineItem::removeDataFromDatabase()
{
    if (!m_pathline)
        return false;
    // Empty sets replace their stored rows by none.
    bool removed = m_pathline->SavePathlines({});
    // The call stands before "&& removed", so each set is emptied even after an earlier one
    // failed; the other way round, the first failure would skip the rest. The result is true only
    // if every step succeeded.
    for (const char* set : {"Particles", "TimeMarks", "EndPoints"})
        removed = m_pathline->SaveParticleMap(QLatin1String(set), {}) && removed;
    return m_pathline->removeFromDatabase() && removed;
}

// ---- context menu ----

void XModflowPathlineItem::fillContextMenu(QMenu& menu)
{
    // Outside an XObjectList the entry is still listed, with no command behind it, so that the
    // menu's layout stays the same.
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget()))
        menu.addAction(QIcon(":/images/remove.png"), "Remove Item", tree, &XObjectList::removeObject);
    else
        menu.addAction(QIcon(":/images/remove.png"), "Remove Item");
    menu.addSeparator();
    menu.addAction(QIcon(":/images/delete.png"), "Delete All Starting Points", this,
                   &XModflowPathlineItem::deleteAllParticles);
    menu.addSeparator();
    menu.addAction(QIcon(":/images/import.png"), "Import Starting Points", this,
                   &XModflowPathlineItem::ImportParticleFromCSV);
    menu.addSeparator();
    const bool particles = m_pathline && !m_pathline->Particles.isEmpty();
    const bool endPoints = m_pathline && !m_pathline->EndPoints.isEmpty();
    // Starting points alone are enough to enable the shapefile export; time marks or pathlines do
    // as well.
    const bool results = particles || (m_pathline && (!m_pathline->TimeMarks.isEmpty() ||
                                                      !m_pathline->Pathlines.isEmpty()));
    QAction* exportParticles = menu.addAction(QIcon(":/images/export.png"), "Export Starting Points", this,
                                              &XModflowPathlineItem::ExportParticleToCSV);
    exportParticles->setStatusTip("Export Starting Points to a Particle file.");
    exportParticles->setEnabled(particles);
    QAction* exportEndPoints = menu.addAction(QIcon(":/images/export.png"), "Export End Points", this,
                                              &XModflowPathlineItem::ExportEndPointToCSV);
    exportEndPoints->setStatusTip("Export End Points to a Particle file.");
    exportEndPoints->setEnabled(endPoints);
    QAction* exportShapefile = menu.addAction(QIcon(":/images/export.png"), "Export to Shapefile", this,
                                              &XModflowPathlineItem::ExportToShapefile);
    exportShapefile->setStatusTip("Export particle tracking simulation results.");
    exportShapefile->setEnabled(results);
    menu.addSeparator();
    if (previousSibling())
        menu.addAction(QIcon(":/images/northarrow.png"), "Move Up", this, &XItem::moveUp);
    if (nextSibling())
        menu.addAction(QIcon(":/images/southarrow.png"), "Move Down", this, &XItem::moveDown);
}

QList<XModflowPathlineItem::MenuEntry> XModflowPathlineItem::contextMenuEntries()
{
    // Builds the same menu as showContextMenu without opening it, so texts and enabled states
    // match what the user would see. A separator is listed as "-".
    QMenu menu;
    fillContextMenu(menu);
    QList<MenuEntry> entries;
    for (QAction* action : menu.actions())
        entries.append({action->isSeparator() ? QStringLiteral("-") : action->text(), action->isEnabled()});
    return entries;
}

void XModflowPathlineItem::showContextMenu()
{
    QMenu menu;
    fillContextMenu(menu);
    menu.exec(QCursor::pos());
}

void XModflowPathlineItem::dropResultsOfReplacedFlow()
{
    // During a run nothing is dropped, as runFinished reads the results anew when the engine ends.
    if (!m_pathline || isRunning())
        return;
    m_pathline->dropResults();
    updateObject(false);
    refreshRunMark();
}

namespace {

// The budget file stands for the flow run that the results were traced on. With no pathlines, end
// points or time marks the file info is empty, so callers handle missing results like a missing
// file.
QFileInfo tracedFlowFile(const ZModflowPathline* pathline)
{
    const bool traced = pathline && pathline->model
                        && !(pathline->Pathlines.isEmpty() && pathline->EndPoints.isEmpty() && pathline->TimeMarks.isEmpty());
    return traced ? QFileInfo(pathline->model->results().resultFiles().budget()) : QFileInfo();
}

}  // namespace

QString XModflowPathlineItem::runOfResults() const
{
    const QFileInfo flow = tracedFlowFile(m_pathline);
    // Results whose budget file has since been removed give no text, as there is no run time left
    // to quote.
    if (flow.fileName().isEmpty() || !flow.isFile())
        return QString();
    return QStringLiteral("Traced on the flow of the run of %1")
        .arg(flow.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

bool XModflowPathlineItem::modelChangedSinceRun() const
{
    const QFileInfo flow = tracedFlowFile(m_pathline);
    // The test of the file comes first and guards the rest: it is false for a null pathline or
    // model, which the right side would dereference.
    return flow.isFile() && m_pathline->model->inputChangedAfter(flow.lastModified());
}

void XModflowPathlineItem::deleteAllParticles()
{
    if (!m_pathline)
        return;
    // The results go with the starting points, since they describe the paths of particles that no
    // longer exist.
    m_pathline->Particles.clear();
    m_pathline->TimeMarks.clear();
    m_pathline->Pathlines.clear();
    m_pathline->EndPoints.clear();
    m_pathline->m_bChanged = true;
    updateObject(false);
}

// ---- particle files and shapefiles ----

void XModflowPathlineItem::writeParticleFile(const QList<Particle>& particles, bool endPoints)
{
    const QString path = UserInteraction::current().saveFileName(QStringLiteral("Save As"),
                                                                 QStringLiteral("Particle Files (*.csv);;All Files (*)"));
    // A cancelled dialog gives an empty path; a path of blanks alone is treated the same way.
    if (path.simplified().isEmpty())
        return;
    QFile file(path);
    // Truncate drops the old content, so a shorter list leaves no lines of a longer one at the
    // end.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(QStringLiteral("Could not open the following file for writing.\n") + path);
        return;
    }
    file.write(ParticleFile::compose(particles, endPoints, ApplicationInfo::applicationName(),
                                     ApplicationInfo::versionText()));
}

void XModflowPathlineItem::ExportParticleToCSV()
{
    if (m_pathline)
        writeParticleFile(ParticleFile::startingPoints(*m_pathline), false);
}

void XModflowPathlineItem::ExportEndPointToCSV()
{
    if (m_pathline)
        writeParticleFile(ParticleFile::finishedEndPoints(*m_pathline), true);
}

void XModflowPathlineItem::ImportParticleFromCSV()
{
    if (!m_pathline)
        return;
    ImportParticlesDialog dialog(dialogWindow(), this, settingsFilePath());
    if (dialog.exec() != QDialog::Accepted)
        return;
    ParticleFile::ImportOptions options;
    options.useReleaseTime = dialog.cbReleaseTimeOption->currentIndex() == 1;
    const ZModflowDiscretization* dis = model() ? model()->grid().discretization : nullptr;
    // The dialog gives a date, which the discretization turns into simulation time before it is
    // clamped for this pathline. Without a discretization releaseTime keeps its default.
    if (options.useReleaseTime && dis)
        options.releaseTime =
            ParticleFile::clampedReleaseTime(*m_pathline, dis->GetSimulationTime(dialog.releaseDateTime()));
    options.useColor = dialog.cbColorOption->currentIndex() == 1;
    options.color = dialog.getColor();
    importParticleFile(dialog.leFile->text(), options);
}

// Kept apart from the dialog, so it works for any path and options. It uses m_pathline unchecked:
// the caller must have made sure of it.
void XModflowPathlineItem::importParticleFile(const QString& path, const ParticleFile::ImportOptions& options)
{
    QString refusal;
    // Each failure shows its message and returns, so the object is updated and marked as changed
    // only after a complete read.
    switch (ParticleFile::read(path, *m_pathline, options, nullptr, &refusal)) {
    case ParticleFile::ReadStatus::NotReadable:
        UserInteraction::warning(QStringLiteral("Could not open the selected file for reading."));
        return;
    case ParticleFile::ReadStatus::NoMarker:
        UserInteraction::warning(QStringLiteral("The file does not contain starting location data."));
        return;
    case ParticleFile::ReadStatus::Refused:
        UserInteraction::warning(refusal);
        return;
    case ParticleFile::ReadStatus::Read:
        break;
    }
    updateObject(false);
    m_pathline->m_bChanged = true;
}

void XModflowPathlineItem::ExportToShapefile()
{
    if (!m_pathline)
        return;
    const QString path = UserInteraction::current().saveFileName(QString(), QStringLiteral("Zip Files (*.zip)"));
    if (path.isEmpty())
        return;
    QString message;
    bool saved = false;
    {
        // The inner block ends the wait scope before the message appears, so the user does not
        // answer a box under a wait cursor.
        WaitScope wait;
        saved = PathlineShapefileExport(*m_pathline).exportArchive(path, message);
    }
    if (saved)
        UserInteraction::information(message);
    else
        UserInteraction::warning(message);
}

// ---- the MODPATH run ----

QString XModflowPathlineItem::runProblem() const
{
    // The checks run in order and the first problem is returned; an empty text means ready. The
    // method uses m_pathline and model() unchecked, as runModpath tests both before the call. The
    // model's own run blocks this one too, because the trace needs the files that run writes.
    const bool modelRuns = m_modelItem && m_modelItem->IsRunning();
    if (modelRuns || m_engine.isRunning())
        return QStringLiteral("Model is running. Please wait until the model run is complete.\n");
    const QString engineProblem = ModflowRunSteps::executableProblem(QStringLiteral("MODPATH"), enginePaths().modpath);
    if (!engineProblem.isEmpty())
        return engineProblem;
    if (m_pathline->Particles.isEmpty())
        return QStringLiteral("No particles found.\n");
    const ZModflowData* m = model();
    const QString gridProblem = ModpathRunSteps::gridProblem(m->grid());
    if (!gridProblem.isEmpty())
        return gridProblem;
    const QString folder = m->GetModelFolderPath(false);
    const ModelResultFiles results = m->results().resultFiles();
    // File names are appended directly, so the folder path has to end in a separator. If several
    // files are missing, the first in this list supplies the message.
    const QList<QPair<QString, QString>> needed = {
        {folder + QStringLiteral("modflow.bas6"), QStringLiteral("MODFLOW basic data file does not exist.\n")},
        {folder + QStringLiteral("modflow.dis"), QStringLiteral("MODFLOW discretization file does not exist.\n")},
        {results.budget(), QStringLiteral("MODFLOW cell-by-cell budget output file does not exist.\n")},
        {results.heads(), QStringLiteral("MODFLOW head output file does not exist.\n")},
    };
    for (const auto& [path, message] : needed)
        if (!QFileInfo::exists(path))
            return message;
    // Stands last because it concerns the budget file, whose existence has just been checked.
    return m_pathline->budgetFileProblem();
}

void XModflowPathlineItem::runModpath()
{
    if (!m_pathline || !model())
        return;
    const QString problem = runProblem();
    if (!problem.isEmpty()) {
        UserInteraction::warning(problem);
        return;
    }
    // Leaves before the console is opened or an old output removed, so a failed build does not
    // cost the files of the previous run.
    if (!m_pathline->BuildModpathFiles())
        return;
    prepareConsole();
    // Old outputs go before the start; otherwise an engine that stops without writing would leave
    // runFinished to read the previous run's files as new results.
    for (const QString& path : m_pathline->outputFiles())
        QFile::remove(path);
    m_pathline->m_bChanged = true;

    const QString simulationFile = m_pathline->simulationFileName();
    const EnginePaths& engines = enginePaths();
    // runModpath comes here for each run. Without UniqueConnection the second run would call
    // engineStarted twice, the third three times.
    connect(&m_engine, &EngineProcess::started, this, &XModflowPathlineItem::engineStarted,
            Qt::UniqueConnection);
    m_engine.start(ModpathRunSteps::request(model()->GetModelFolder(false), model()->projectFolderPath(),
                                            engines.modpath, simulationFile, engines.timeoutSeconds));
}

void XModflowPathlineItem::prepareConsole()
{
    // The console is made at the first run and reused later; only its text and running state are
    // reset each time.
    if (!m_console) {
        m_console = new ModflowOutputDialog(dialogWindow(), settingsFilePath(), this, QStringLiteral("Dialogs/ModpathOutputDialog"));
        m_console->setWindowTitle(QStringLiteral("MODPATH Output"));
        m_console->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                  Qt::CustomizeWindowHint);
        m_console->setModal(true);
        // Its parent window can delete the console as well; the pointer is then cleared, and a
        // later run makes a new one.
        connect(m_console, &QObject::destroyed, this, [this] { m_console = nullptr; });
        m_console->show();
    }
    m_console->textBox->clear();
    m_console->setRunning(true);
    // Lets the console paint before the engine starts. User input stays queued, so a click cannot
    // start a second run in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void XModflowPathlineItem::engineStarted()
{
    // The engine is asked again, so that the flag is not raised for a run that has already ended
    // when the signal is handled.
    if (session() && m_engine.isRunning())
        session()->modelRunning = true;
}

void XModflowPathlineItem::engineOutput(const QString& line)
{
    if (!m_console)
        return;
    // A console closed during the run comes back with the next line of output.
    if (m_console->isHidden())
        m_console->show();
    m_console->setRunning(m_engine.isRunning());
    m_console->appendLine(line);
}

void XModflowPathlineItem::processError(QProcess::ProcessError error)
{
    // Only the console is told here; the session flag, the warning and the results are left to
    // runFinished.
    if (!m_console)
        return;
    m_console->appendLine(EngineProcess::errorText(error));
    m_console->setRunning(false);
}

void XModflowPathlineItem::terminateRun()
{
    const UserInteraction::Answer answer =
        UserInteraction::current().question(QStringLiteral("Do you want to terminate the current model run?"),
                                            UserInteraction::Yes | UserInteraction::No, UserInteraction::No);
    // The run goes on while the question is open and may end by itself, so the engine is checked
    // after the answer.
    if (answer != UserInteraction::Yes || !m_engine.isRunning())
        return;
    // Qt stacks override cursors, and runFinished takes off one. The flag keeps a second request
    // from pushing another, which would leave the wait cursor on after the run.
    if (!m_terminateCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_terminateCursor = true;
    }
    m_engine.terminate();
}

void XModflowPathlineItem::runFinished(EngineProcess::Outcome outcome)
{
    if (m_terminateCursor) {
        QApplication::restoreOverrideCursor();
        m_terminateCursor = false;
    }
    // A run stopped by the user is no failure: it brings no warning, and what the engine had
    // written by then is still read below.
    const bool failed = outcome != EngineProcess::Outcome::Normal && outcome != EngineProcess::Outcome::Terminated;
    if (m_console) {
        m_console->appendLine(QStringLiteral(" Run Finished or Terminated."));
        if (failed)
            m_console->appendLine(QStringLiteral(" ") + m_engine.outcomeText());
        m_console->setRunning(false);
    }
    // Taken from the model item instead of simply set to false, so that a model run in progress
    // keeps the flag.
    if (session())
        session()->modelRunning = m_modelItem && m_modelItem->IsRunning();
    if (failed)
        UserInteraction::warning(m_engine.outcomeText());
    // An engine that never started wrote nothing: the earlier results stay.
    if (!m_pathline || !EngineProcess::engineStarted(outcome))
        return;
    // Set before the refresh, so that the setting table shows the time of this run.
    m_pathline->LastRunTime = QDateTime::currentDateTime();
    refreshSettingTable();
    // Whatever could not be read is gathered into one warning, and the object is updated all the
    // same.
    const QStringList refusals = m_pathline->ReadResults();
    if (!refusals.isEmpty())
        UserInteraction::warning(refusals.join(QLatin1Char('\n')));
    updateObject(false);
    refreshRunMark();
    // Sent last, when results, object and run mark are up to date. A run whose engine did not
    // start returns earlier and sends nothing.
    emit runEnded();
}

void XModflowPathlineItem::registerFactory()
{
    // An empty key asks for a new instance with an id of its own; any other key loads the stored
    // instance of that id.
    registerModelChildItemFactory(ModelChildItemKind::Pathlines, [](const ModelChildItemRequest& request) -> XItem* {
        if (request.key.isEmpty())
            return new XModflowPathlineItem(request.modelItem, request.parent, request.caption);
        return new XModflowPathlineItem(request.modelItem, request.parent, request.key, request.caption);
    });
}
