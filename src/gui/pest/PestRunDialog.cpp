#include "gui/pest/PestRunDialog.h"

#include "gui/widgets/XMenu.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/pest/PestData.h"
#include "gui/pest/PestRunModel.h"
#include "gui/pest/PestchekAction.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

XModflowItem* itemOfModel(ZModflowData* model)
{
    return model ? dynamic_cast<XModflowItem*>(model->modelItem()) : nullptr;
}

}  // namespace

PestRunDialog::PestRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
                             Preferences& preferences, const EnginePaths& engines, const PestRunSettings& run)
    : ModflowRunDialog(parent, settingsFile, model, preferences, DeferredSetup()), m_engines(engines),
      m_pestRun(run)
{
    m_SettingsGroup = QStringLiteral("Dialogs/PestRunDialog");
    setObjectName(QStringLiteral("PestRunDialog"));
    setWindowTitle(tr("Run Pest"));
    resize(686, 415);
    pestchekAction = new QAction(tr("Run PESTCHEK..."), this);
    updatePestchekAction();
    auto* menu = new XMenu(this);
    menu->addAction(rebuildAction);
    menu->addSeparator();
    menu->addAction(inspectAction);
    menu->addAction(pestchekAction);
    menu->setToolTipsVisible(true);
    pbMoreActions->setMenu(menu);
    connect(pestchekAction, &QAction::triggered, this, &PestRunDialog::RunPestChekSlot);
    // A build in this dialog writes the files PESTCHEK checks.
    connect(menu, &QMenu::aboutToShow, this, &PestRunDialog::updatePestchekAction);
    completeSetup();
}

void PestRunDialog::updatePestchekAction()
{
    PestchekAction::update(pestchekAction, itemOfModel(m_model), m_model ? m_model->GetModelFolder(false) : QString(),
                           m_engines.pestchek, QString());
}

PestRunModel* PestRunDialog::pestRunModel() const
{
    return static_cast<PestRunModel*>(runModel());
}

ModflowRunModel* PestRunDialog::makeRunModel()
{
    return new PestRunModel(m_model);
}

// The flow model's files first, the PEST files only when they were built: PEST's files, the model
// command and the start files among them, are written last, so no file of the flow build stands
// at their names afterwards. A set-up that estimates nothing is refused by the PEST build before
// any file is built.
bool PestRunDialog::buildInputFiles()
{
    setButtonsEnabled(false);
    PestData* pest = m_model->GetPestData();
    const bool estimates = pest->estimationProblem().isEmpty();
    const bool flowFailed = estimates && !m_model->BuildInputFiles(&m_events);
    const bool pestBuilt =
        !flowFailed && !m_model->runSettings().stopRequested && pest->BuildInputFiles(m_engines, m_pestRun, &m_events);
    const bool built = finishBuild(!flowFailed && pestBuilt,
                                   flowFailed ? QStringLiteral("modflow_build_log.txt") : QStringLiteral("pest_build_log.txt"),
                                   flowFailed ? QString() : pest->estimationProblem());
    // What the run would be refused for, told where the files were built.
    if (pestBuilt)
        label->setText(pest->modelCommandProblem(m_engines));
    updatePestchekAction();
    return built;
}

void PestRunDialog::RunPestChekSlot()
{
    if (XModflowItem* item = itemOfModel(m_model))
        item->RunPestchek();
}
