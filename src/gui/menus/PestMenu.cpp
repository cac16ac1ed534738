/*
 * Offers the PEST commands for the active model: settings, building files, exporting an agent
 * folder, running, checking, and viewing result files and charts. The slots fetch the active item
 * through activePestModelItem(), do nothing when there is none, and leave the work to that item or
 * to a dialog. updateActions() derives the icon and enabled states from the stored settings, the
 * running state and the files in the model folder; it runs each time the menu is about to open.
 * registerInModelMenu() hooks the menu and the run dialog into the rest of the program.
 */
#include "gui/menus/PestMenu.h"

#include "core/runs/EnginePaths.h"
#include "gui/menus/ModelMenu.h"
#include "gui/model/ModelItemOpeners.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/pest/PestData.h"
#include "gui/pest/PestDialog.h"
#include "gui/pest/PestRunDialog.h"
#include "gui/pest/PestchekAction.h"
#include "core/runs/PestRunSteps.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QIcon>

namespace {

// Returns the active item only if it also has a model, so callers can use item->model() after a
// single null check.
XModflowItem* activePestModelItem(const ModelSelection& selection)
{
    return selection.activeModel() && selection.activeModel()->model() ? selection.activeModel() : nullptr;
}

}  // namespace

// Creates the entries in display order and keeps pointers to those updateActions() switches later.
// The engine paths are held by reference, so they must outlive the menu.
PestMenu::PestMenu(QWidget* parent, ModelSelection& selection, const EnginePaths& engines, QWidget* dialogWindow)
    : XMenu(QStringLiteral("PEST"), parent), m_selection(selection), m_engines(engines), m_dialogWindow(dialogWindow)
{
    settingsAction = addAction(tr("Settings..."), this, &PestMenu::SimulationSettings_slot);
    settingsAction->setToolTip(tr("Configure the estimable parameters and\nset the PEST input variables."));
    buildAction = addAction(tr("Build PEST Files..."), this, &PestMenu::buildFiles_slot);
    buildAction->setToolTip(tr("Build the PEST input files without running PEST\nand name the programs a run still needs."));
    exportAgentAction = addAction(tr("Export Agent Folder..."), this, &PestMenu::exportAgentFolder_slot);
    exportAgentAction->setToolTip(tr("Build the model's and the PEST files as a run does and write an agent folder\n"
                                     "for another machine into an empty folder, with what to install there."));
    addSeparator();
    runAction = addAction(tr("Run..."), this, &PestMenu::run_slot);
    runAction->setToolTip(tr("Start PEST or BeoPEST."));
    addSeparator();
    pestchekAction = addAction(tr("Run PESTCHEK..."), this, &PestMenu::runPestChek_slot);
    pestchekAction->setToolTip(pestchekToolTip());
    addSeparator();
    // The result entries sit in one submenu so that a running model can block them all with a
    // single call.
    viewMenu = addMenu(QStringLiteral("View"));
    runRecordAction = viewMenu->addAction(tr("Run Record File..."), this, &PestMenu::RunRecord_slot);
    viewMenu->addSeparator();
    parameterValuesAction = viewMenu->addAction(tr("Estimated Parameter Values..."), this, &PestMenu::EstimatedParameterValues_slot);
    residualsAction = viewMenu->addAction(tr("Residuals..."), this, &PestMenu::Residuals_slot);
    interimResidualsAction = viewMenu->addAction(tr("Interim Residuals..."), this, &PestMenu::InterimResiduals_slot);
    parameterSensitivitiesAction =
        viewMenu->addAction(tr("Composite Parameter Sensitivities..."), this, &PestMenu::CompositeParameterSensitivities_slot);
    observationSensitivitiesAction =
        viewMenu->addAction(tr("Composite Observation Sensitivities..."), this, &PestMenu::CompositeObservationSensitivities_slot);
    svdOutputAction = viewMenu->addAction(tr("SVD Output File..."), this, &PestMenu::SVDOutput_slot);
    viewMenu->addSeparator();
    scatterChartMenu = viewMenu->addMenu(tr("Scatter Chart"));
    // Both chart lists hold head, drawdown, streamflow and stage in that order. Their actions have
    // no result file in fileActions(), so they are switched only through the View menu as a whole.
    scatterChartActions = {scatterChartMenu->addAction(tr("Head..."), this, &PestMenu::HeadScatterChart_slot),
                           scatterChartMenu->addAction(tr("Drawdown..."), this, &PestMenu::DrawdownScatterChart_slot),
                           scatterChartMenu->addAction(tr("Streamflow..."), this, &PestMenu::StreamflowScatterChart_slot),
                           scatterChartMenu->addAction(tr("Stage..."), this, &PestMenu::StageScatterChart_slot)};
    lineChartMenu = viewMenu->addMenu(tr("Line Chart"));
    lineChartActions = {lineChartMenu->addAction(tr("Head..."), this, &PestMenu::HeadLineChart_slot),
                        lineChartMenu->addAction(tr("Drawdown..."), this, &PestMenu::DrawdownLineChart_slot),
                        lineChartMenu->addAction(tr("Streamflow..."), this, &PestMenu::StreamflowLineChart_slot),
                        lineChartMenu->addAction(tr("Stage..."), this, &PestMenu::StageLineChart_slot)};
    // Files built, preferences changed or a run ended since the last refresh: the menu shows
    // what holds now.
    connect(this, &QMenu::aboutToShow, this, [this] { updateActions(activePestModelItem(m_selection)); });
}

// Shared by the constructor and updateActions(), so the tip is worded the same in both places.
QString PestMenu::pestchekToolTip()
{
    return tr("Check the entire PEST input dataset\nfor correctness and consistency.");
}

// Works through callbacks, so the model menu and the item code can create, refresh and run PEST
// dialogs without naming the classes used here.
void PestMenu::registerInModelMenu()
{
    ModelMenu::EngineMenu menu;
    menu.create = [](QWidget* parent, ModelSelection& selection, const ModelMenu::EngineMenuParts& parts) -> QMenu* {
        return new PestMenu(parent, selection, parts.engines, parts.dialogWindow);
    };
    // The callback receives a plain QMenu; the cast ignores a menu of another class.
    menu.update = [](QMenu* menu, XModflowItem* item) {
        if (auto* pest = qobject_cast<PestMenu*>(menu))
            pest->updateActions(item);
    };
    ModelMenu::registerEngineMenu(ModelMenu::Engine::Pest, menu);
    // Shows the run dialog modally and blocks until it closes. The result is true only when the
    // dialog was accepted; closing it by the title bar gives false.
    ModelItemOpeners::installed().pestRun = [](QWidget* parent, const QString& settingsFile, ZModflowData* model,
                                               Preferences& preferences, const EnginePaths& engines,
                                               const PestRunSettings& run) {
        PestRunDialog dialog(parent, settingsFile, model, preferences, engines, run);
        // Naming the hints explicitly limits the title bar to the system menu and the close
        // button.
        dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        dialog.setModal(true);
        dialog.clearStatus();
        return dialog.exec() == QDialog::Accepted;
    };
}

// Pairs each result entry with the file it needs. The names must match those the slots pass to
// showFile(): were they to differ, an entry would be enabled for one file and open another.
QList<QPair<QAction*, QString>> PestMenu::fileActions() const
{
    return {{runRecordAction, QStringLiteral("pest.rec")},        {parameterValuesAction, QStringLiteral("pest.par")},
            {residualsAction, QStringLiteral("pest.res")},        {interimResidualsAction, QStringLiteral("pest.rei")},
            {parameterSensitivitiesAction, QStringLiteral("pest.sen")},
            {observationSensitivitiesAction, QStringLiteral("pest.seo")}, {svdOutputAction, QStringLiteral("pest.svd")}};
}

// Item is the caller's choice when the model menu refreshes, and the active item when the menu
// opens. Without a model it returns early and the entries keep their previous state.
void PestMenu::updateActions(XModflowItem* item)
{
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    const PestData* pest = model->GetPestData();
    // The settings count as stored when the project holds an entry named by the PEST type key plus
    // "_BasicSettingsXML".
    const bool stored = ModelDataStore::modelDataExists(model->m_id, QStringLiteral("ModelData"),
                                                         pest->typeKey + QStringLiteral("_BasicSettingsXML"));
    settingsAction->setIcon(stored ? QIcon(QStringLiteral(":/images/check2.png")) : QIcon());
    // While the item runs, building, exporting, starting and viewing are blocked; Settings stays
    // available.
    const bool running = item->IsRunning();
    runAction->setEnabled(!running);
    buildAction->setEnabled(!running);
    exportAgentAction->setEnabled(!running);
    viewMenu->setEnabled(!running);
    PestchekAction::update(pestchekAction, item, model->GetModelFolder(false), m_engines.pestchek, pestchekToolTip());
    const QDir modelFolder(model->GetModelFolder(false));
    // Enables an entry only if its file is in the model folder: with pest.rec present and pest.svd
    // absent, the run record can be opened and the SVD output cannot. This is set even while the
    // View menu is disabled, so the entries are right once it is enabled again.
    for (const auto& entry : fileActions())
        entry.first->setEnabled(modelFolder.exists(entry.second));
}

// The menu is refreshed however the dialog was closed, which brings the check icon on Settings up
// to date.
void PestMenu::SimulationSettings_slot()
{
    XModflowItem* item = activePestModelItem(m_selection);
    if (!item)
        return;
    PestDialog dialog(m_dialogWindow, item->model()->GetPestData(), item->session(), item->settingsFilePath());
    dialog.exec();
    updateActions(item);
}

void PestMenu::buildFiles_slot()
{
    XModflowItem* item = activePestModelItem(m_selection);
    if (!item)
        return;
    item->BuildPestFiles();
    updateActions(item);
}

void PestMenu::exportAgentFolder_slot()
{
    XModflowItem* item = activePestModelItem(m_selection);
    if (!item)
        return;
    // Asked only after the model check, so no folder dialog appears when there is nothing to
    // export.
    const QString target = QFileDialog::getExistingDirectory(m_dialogWindow, tr("An Empty Folder for the Agent"));
    item->ExportPestAgentFolder(target);
}

// No refresh follows here; the states are brought up to date when the menu is next opened.
void PestMenu::run_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->RunPest();
}

void PestMenu::runPestChek_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->RunPestchek();
}

// Common path of the seven result-file slots. It takes a bare file name and leaves finding and
// showing the file to the item.
void PestMenu::showFile(const QString& fileName)
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowModelFile(fileName);
}

void PestMenu::RunRecord_slot()
{
    showFile(QStringLiteral("pest.rec"));
}

void PestMenu::EstimatedParameterValues_slot()
{
    showFile(QStringLiteral("pest.par"));
}

void PestMenu::CompositeParameterSensitivities_slot()
{
    showFile(QStringLiteral("pest.sen"));
}

void PestMenu::CompositeObservationSensitivities_slot()
{
    showFile(QStringLiteral("pest.seo"));
}

void PestMenu::SVDOutput_slot()
{
    showFile(QStringLiteral("pest.svd"));
}

void PestMenu::Residuals_slot()
{
    showFile(QStringLiteral("pest.res"));
}

void PestMenu::InterimResiduals_slot()
{
    showFile(QStringLiteral("pest.rei"));
}

// The eight chart slots follow one pattern: check for an active model, then call the item's method
// for that quantity and chart type.
void PestMenu::HeadScatterChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowHeadScatterChart();
}

void PestMenu::DrawdownScatterChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowDrawdownScatterChart();
}

void PestMenu::HeadLineChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowHeadLineChart();
}

void PestMenu::DrawdownLineChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowDrawdownLineChart();
}

void PestMenu::StreamflowScatterChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowStreamflowScatterChart();
}

void PestMenu::StageScatterChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowStageScatterChart();
}

void PestMenu::StreamflowLineChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowStreamflowLineChart();
}

// Silently does nothing without an active model, like the other chart slots, because the chart
// entries can stay enabled in that case.
void PestMenu::StageLineChart_slot()
{
    if (XModflowItem* item = activePestModelItem(m_selection))
        item->ShowStageLineChart();
}
