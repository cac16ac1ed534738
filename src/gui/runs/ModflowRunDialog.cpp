/*
 * Shows a model's packages in a table, writes the edited rows back to them and builds their input
 * files. The build actions follow one path: applyToPackages stores the table, stopRequested is
 * cleared, the virtual buildInputFiles does the work, and finishBuild refreshes the rows and
 * reports a failure. While a build runs, the model's notices update the label and the rows, and
 * Esc sets stopRequested in the model's run settings. Derived dialogs take the deferred
 * constructor and call completeSetup themselves.
 */
#include "gui/runs/ModflowRunDialog.h"

#include "core/app/Preferences.h"
#include "gui/widgets/FileOfferPrompt.h"
#include "core/app/Preferences.h"
#include "core/project/ProjectSession.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XMenu.h"
#include "core/model/ModelNotices.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "gui/widgets/ProgressTaskTexts.h"
#include "gui/runs/ModflowRunModel.h"
#include "gui/tree/SaveProjectDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

// Lets pending paints through before a long build; clicks and keys stay queued, so no second
// action can start from here.
void processEventsWithoutInput()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

ModflowRunDialog::ModflowRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
                                   Preferences& preferences)
    : ModflowRunDialog(parent, settingsFile, model, preferences, DeferredSetup())
{
    // At this point the virtual makeRunModel resolves to ModflowRunDialog's own, even when a
    // derived object is being constructed.
    completeSetup();
}

ModflowRunDialog::ModflowRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
                                   Preferences& preferences, DeferredSetup)
    : XDialog(parent, settingsFile), m_model(model), m_preferences(preferences)
{
    buildForm();
}

void ModflowRunDialog::buildForm()
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRunDialog");
    setObjectName(QStringLiteral("ModflowRunDialog"));
    setWindowTitle(tr("Run Modflow"));
    resize(709, 431);
    setMaximumWidth(1200);
    setSizeGripEnabled(true);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    pathLabel = new QLabel(this);
    pathLabel->setObjectName(QStringLiteral("pathLabel"));
    pathLabel->setWordWrap(true);
    gridLayout->addWidget(pathLabel, 0, 0, 1, 4);
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("table"));
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    gridLayout->addWidget(table, 1, 0, 1, 4);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout->addWidget(label, 2, 0);
    pbMoreActions = new QPushButton(tr("More Actions"), this);
    pbMoreActions->setObjectName(QStringLiteral("pbMoreActions"));
    pbMoreActions->setAutoDefault(false);
    gridLayout->addWidget(pbMoreActions, 2, 1);
    pbRun = new QPushButton(tr("&Run"), this);
    pbRun->setObjectName(QStringLiteral("pbRun"));
    pbRun->setAutoDefault(false);
    gridLayout->addWidget(pbRun, 2, 2);
    pbClose = new QPushButton(tr("&Close"), this);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    pbClose->setAutoDefault(false);
    gridLayout->addWidget(pbClose, 2, 3);
    setTabOrder(table, pbMoreActions);
    setTabOrder(pbMoreActions, pbRun);
    setTabOrder(pbRun, pbClose);
    if (m_model)
        pathLabel->setText(QStringLiteral("Path = ") + m_model->GetModelFolderPath(false));

    auto* menu = new XMenu(this);
    inspectAction = menu->addAction(tr("Inspect Model Data..."));
    inspectAction->setToolTip(tr("Inspect the model input datasets for \ncorrectness and consistency."));
    buildAction = menu->addAction(tr("Build Input Files..."));
    buildAction->setToolTip(tr("Build the checked input files."));
    menu->addSeparator();
    rebuildAction = menu->addAction(tr("Rebuild All Input Files..."));
    rebuildAction->setToolTip(tr("Build all input files (except read-only files)."));
    menu->setToolTipsVisible(true);
    pbMoreActions->setMenu(menu);

    connect(pbRun, &QPushButton::clicked, this, &ModflowRunDialog::accept);
    connect(pbClose, &QPushButton::clicked, this, &ModflowRunDialog::reject);
    connect(inspectAction, &QAction::triggered, this, &ModflowRunDialog::checkModelData);
    connect(buildAction, &QAction::triggered, this, &ModflowRunDialog::BuildInputFilesSlot);
    // A connection to a virtual slot calls the override, so a derived dialog's Rebuild is reached
    // although it is connected here.
    connect(rebuildAction, &QAction::triggered, this, &ModflowRunDialog::RebuildInputFilesSlot);
    if (m_model) {
        const ModelNotices& notices = m_model->notices();
        connect(&notices, &ModelNotices::inputFileWriteStarting, this, &ModflowRunDialog::WriteInputFileStartSlot);
        connect(&notices, &ModelNotices::inputFileWritten, this, &ModflowRunDialog::WriteInputFileEndSlot);
        connect(&notices, &ModelNotices::dataCheckStarting, this, &ModflowRunDialog::CheckModelDataStartSlot);
        connect(&notices, &ModelNotices::dataCheckEnded, this, &ModflowRunDialog::CheckModelDataEndSlot);
    }
}

void ModflowRunDialog::completeSetup()
{
    createRunModel();
    table->setColumnHidden(ModflowRunModel::ColumnId, true);
    restoreState();
}

ModflowRunModel* ModflowRunDialog::makeRunModel()
{
    return new ModflowRunModel(m_model);
}

ModflowRunDialog::~ModflowRunDialog()
{
    // The model has no parent, so it is deleted here; the table, a child widget destroyed later,
    // must let go of it first.
    table->setModel(nullptr);
    delete m_runModel;
}

void ModflowRunDialog::createRunModel()
{
    // Widths and the hidden On column are applied for the first model alone, not again when the
    // model is replaced.
    const bool first = !m_columnsConfigured;
    table->setModel(nullptr);
    delete m_runModel;
    m_runModel = makeRunModel();
    if (m_runModel->m_bReady) {
        table->setModel(m_runModel);
        if (first) {
            for (int column = 0; column < m_runModel->m_ColumnWidths.size(); ++column)
                table->setColumnWidth(column, m_runModel->m_ColumnWidths[column]);
            table->setColumnHidden(ModflowRunModel::ColumnOn, true);
        }
    }
    if (m_runModel->rowCount() > 0)
        table->setCurrentIndex(m_runModel->index(0, ModflowRunModel::ColumnBuild));
    m_columnsConfigured = true;
    if (m_model) {
        // The run model is the receiver, so these connections end when it is deleted and a
        // replaced model leaves none behind.
        connect(&m_model->notices(), &ModelNotices::inputFileWriteStarting, m_runModel,
                &ModflowRunModel::WriteInputFileStartSlot);
        connect(&m_model->notices(), &ModelNotices::inputFileWritten, m_runModel, &ModflowRunModel::WriteInputFileEndSlot);
    }
    connect(m_runModel, &ModflowRunModel::dataChanged, this, &ModflowRunDialog::dataChangeSlot);
}

void ModflowRunDialog::clearStatus()
{
    label->clear();
}

// The dialog goes on handling events during a build; with the buttons off, a click can neither
// start a second build nor close it.
void ModflowRunDialog::setButtonsEnabled(bool enabled)
{
    pbClose->setEnabled(enabled);
    pbRun->setEnabled(enabled);
    pbMoreActions->setEnabled(enabled);
}

bool ModflowRunDialog::buildInputFiles()
{
    setButtonsEnabled(false);
    return finishBuild(m_model->BuildInputFiles(&m_events), QStringLiteral("modflow_build_log.txt"));
}

bool ModflowRunDialog::finishBuild(bool built, const QString& logName, const QString& cause)
{
    setButtonsEnabled(true);
    // Recomputes the Build ticks from the file statuses, so a box cleared by hand is ticked again
    // if its package is active and its status is not FileBuilt.
    m_runModel->SetupModelData();
    // A stopped build also returns false, but the person asked for that, so it is not reported. A
    // cause gets its own line break: "X" gives "X" on one line and "Details are stored..." on the
    // next, while an empty cause leaves no blank line.
    if (!built && !m_model->runSettings().stopRequested)
        UserInteraction::warning(
            QStringLiteral("Not every input file could be built; the engine is not started.\n%1Details are stored in the following log file\n%2")
                .arg(cause.isEmpty() ? QString() : cause + QLatin1Char('\n'), m_model->GetModelFolderPath(false) + logName));
    return built;
}

void ModflowRunDialog::checkModelData()
{
    if (!m_model)
        return;
    {
        // The inner block ends the wait scope before the inspection and the prompt that follows
        // it.
        WaitScope wait;
        m_runModel->applyToPackages();
    }
    m_model->runSettings().stopRequested = false;
    FileOfferPrompt::offerModelLog(m_model->modelItem(), m_model->InspectModelData(&m_events).log);
}

void ModflowRunDialog::BuildInputFilesSlot()
{
    if (!m_model)
        return;
    WaitScope wait;
    m_runModel->applyToPackages();
    // An Esc from an earlier build would otherwise still count as a stop request, and finishBuild
    // would keep quiet about a failure.
    m_model->runSettings().stopRequested = false;
    processEventsWithoutInput();
    buildInputFiles();
}

void ModflowRunDialog::RebuildInputFilesSlot()
{
    if (!m_model)
        return;
    WaitScope wait;
    m_runModel->applyToPackages();
    m_model->runSettings().stopRequested = false;
    for (ZModflowPackage* package : qAsConst(m_model->packageSet().packages)) {
        // Active packages that are not excluded are marked for building and the others unmarked.
        // The status is changed too because SetupModelData below sets the mark anew from it: a
        // package still reported as FileBuilt would lose its mark.
        const bool listed = package->Active && !package->isExcludedFromBuild();
        if (listed)
            package->setStatus(ZModflowPackage::DataChanged);
        package->setRebuildWanted(listed);
    }
    m_runModel->SetupModelData();
    processEventsWithoutInput();
    buildInputFiles();
}

std::function<void()>& ModflowRunDialog::projectSaver()
{
    // One saver shared by all run dialogs, made on first use; returning a reference lets the
    // caller install or clear it.
    static std::function<void()> saver;
    return saver;
}

bool ModflowRunDialog::decideToSaveProject()
{
    // 0 saves without asking, 2 asks, and any other value, such as 1, does not save.
    const int option = m_preferences.saveProjectFileOption;
    if (option == 0)
        return true;
    if (option != 2)
        return false;
    SaveProjectDialog question(this, m_preferences, settingsFilePath());
    return question.exec() == QDialog::Accepted;
}

void ModflowRunDialog::accept()
{
    if (!m_model)
        return;
    // A refused file name ends the attempt with the dialog still open and nothing built.
    if (!m_runModel->applyToPackages())
        return;
    m_model->runSettings().stopRequested = false;
    setButtonsEnabled(false);
    // The choice is made before the build, while the save itself waits until after it.
    const bool save = decideToSaveProject();
    // Every checked file must be built: a run on a missing or stale file would mislead.
    const bool built = buildInputFiles();
    if (built)
        XDialog::accept();
    // Reached after a failed build as well; accept() has merely hidden the dialog and set its
    // result. The session may be null, and without an installed saver nothing is saved.
    if (save && m_model->sessionLink().session() && m_model->sessionLink().session()->isChanged() && projectSaver())
        projectSaver()();
    setButtonsEnabled(true);
}

void ModflowRunDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_model) {
            m_model->runSettings().stopRequested = true;
            // Refreshes the rows during a build only; at rest this would throw away table edits
            // not yet applied to the packages.
            if (m_model->runSettings().building)
                m_runModel->SetupModelData();
        }
        event->accept();
        return;
    }
    // Goes straight to QWidget, so QDialog's own key handling, such as Enter clicking the default
    // button, does not run.
    QWidget::keyPressEvent(event);
}

void ModflowRunDialog::WriteInputFileStartSlot(ZModflowPackage* package)
{
    // A package's own progress text wins over the general text for its step; a null package leaves
    // the label as it was.
    if (package)
        label->setText(package->progressText().isEmpty() ? ProgressTaskTexts::step(package->progressStep())
                                                       : package->progressText());
}

void ModflowRunDialog::WriteInputFileEndSlot(ZModflowPackage*)
{
    label->clear();
}

void ModflowRunDialog::CheckModelDataStartSlot(ZModflowPackage* package)
{
    WriteInputFileStartSlot(package);
}

void ModflowRunDialog::CheckModelDataEndSlot()
{
    WriteInputFileEndSlot(nullptr);
}
