#include "pest/PestRunDialog.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/XMenu.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "pest/PestData.h"
#include "pest/PestRunModel.h"
#include "runs/PestRunSteps.h"

#include <QAction>
#include <QPushButton>

namespace {

XModflowItem* itemOfModel(ZModflowData* model)
{
    return model ? dynamic_cast<XModflowItem*>(model->modelItem) : nullptr;
}

}  // namespace

PestRunDialog::PestRunDialog(QWidget* parent, ZModflowData* model) : ModflowRunDialog(parent, model, DeferredSetup())
{
    m_SettingsGroup = QStringLiteral("Dialogs/PestRunDialog");
    setObjectName(QStringLiteral("PestRunDialog"));
    setWindowTitle(tr("Run Pest"));
    resize(686, 415);
    const QString folder = model ? model->GetModelFolder(true) : QString();

    pestchekAction = new QAction(tr("Run PESTCHEK..."), this);
    const XModflowItem* item = itemOfModel(model);
    const QString pestProgram = gAppData ? gAppData->pestPath : QString();
    pestchekAction->setEnabled(model && !(item && item->IsRunning()) && PestRunSteps::pestchekReady(folder, pestProgram));
    auto* menu = new XMenu(this);
    menu->addAction(rebuildAction);
    menu->addSeparator();
    menu->addAction(inspectAction);
    menu->addAction(pestchekAction);
    menu->setToolTipsVisible(true);
    pbMoreActions->setMenu(menu);
    connect(pestchekAction, &QAction::triggered, this, &PestRunDialog::RunPestChekSlot);
    completeSetup();
}

PestRunModel* PestRunDialog::pestRunModel() const
{
    return static_cast<PestRunModel*>(runModel());
}

ModflowRunModel* PestRunDialog::makeRunModel()
{
    return new PestRunModel(m_model);
}

// The PEST files first: the flow model's files are built only when they were.
bool PestRunDialog::buildInputFiles()
{
    setButtonsEnabled(false);
    const bool pestBuilt = m_model->GetPestData()->BuildInputFiles();
    const bool flowBuilt = pestBuilt && !m_model->stopRequested && m_model->BuildInputFiles();
    return finishBuild(pestBuilt && flowBuilt,
                       pestBuilt ? QStringLiteral("modflow_build_log.txt") : QStringLiteral("pest_build_log.txt"));
}

void PestRunDialog::RunPestChekSlot()
{
    if (XModflowItem* item = itemOfModel(m_model))
        item->RunPestchek();
}
