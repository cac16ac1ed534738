#include "gui/runs/Mt3dRunDialog.h"

#include "gui/widgets/FileOfferPrompt.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "gui/runs/Mt3dRunModel.h"
#include "core/transport/Mt3dDSPPackage.h"

#include <QCoreApplication>

Mt3dRunDialog::Mt3dRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
                             Preferences& preferences)
    : ModflowRunDialog(parent, settingsFile, model, preferences, DeferredSetup())
{
    m_SettingsGroup = QStringLiteral("Dialogs/Mt3dRunDialog");
    setObjectName(QStringLiteral("Mt3dRunDialog"));
    const bool seawat = model && model->GetMt3dData()->TransportModel == ZMt3dData::SEAWAT;
    setWindowTitle(seawat ? tr("Run SEAWAT") : tr("Run MT3D"));
    resize(711, 428);
    completeSetup();
}

Mt3dRunModel* Mt3dRunDialog::transportRunModel() const
{
    return static_cast<Mt3dRunModel*>(runModel());
}

ModflowRunModel* Mt3dRunDialog::makeRunModel()
{
    return new Mt3dRunModel(m_model);
}

bool Mt3dRunDialog::buildInputFiles()
{
    ZMt3dData* transport = m_model->GetMt3dData();
    const bool seawat = transport->TransportModel == ZMt3dData::SEAWAT;
    setButtonsEnabled(false);
    const bool flowBuilt = !seawat || m_model->BuildInputFiles(&m_events);
    const bool transportBuilt = !m_model->runSettings().stopRequested && transport->buildInputFiles(&m_events);
    return finishBuild(flowBuilt && transportBuilt,
                       seawat ? QStringLiteral("seawat_build_log.txt") : QStringLiteral("mt3d_build_log.txt"));
}

void Mt3dRunDialog::accept()
{
    if (!m_model)
        return;
    if (!m_runModel->applyToPackages())
        return;
    const ZMt3dData* transport = m_model->GetMt3dData();
    const QString gap = transport->dsp && transportRunModel()->rebuildsTransportPackage(transport->dsp)
                            ? transport->dsp->dispersionGap()
                            : QString();
    if (!gap.isEmpty() && !UserInteraction::askYesNo(gap + tr("\n\nRun anyway?")))
        return;
    ModflowRunDialog::accept();
}

void Mt3dRunDialog::checkModelData()
{
    if (!m_model)
        return;
    {
        WaitScope wait;
        m_runModel->applyToPackages();
    }
    m_model->runSettings().stopRequested = false;
    FileOfferPrompt::offerModelLog(m_model->modelItem(), m_model->GetMt3dData()->CheckModelData(&m_events).log);
}

// Every package the run reads gets status 6 and its build flag: under SEAWAT the active flow
// packages, then the transport packages listed (an inactive mixing package listed for a
// transient period stays as it is).
void Mt3dRunDialog::RebuildInputFilesSlot()
{
    if (!m_model)
        return;
    WaitScope wait;
    m_runModel->applyToPackages();
    m_model->runSettings().stopRequested = false;
    ZMt3dData* transport = m_model->GetMt3dData();
    if (transport->TransportModel == ZMt3dData::SEAWAT) {
        for (ZModflowPackage* package : qAsConst(m_model->packageSet().packages)) {
            const bool rebuilt = package->Active && !package->isExcludedFromBuild();
            if (rebuilt)
                package->setStatus(ZModflowPackage::DataChanged);
            package->setRebuildWanted(rebuilt);
        }
    }
    for (ZModflowPackage* package : qAsConst(transport->packages)) {
        const bool rebuilt = transportRunModel()->rebuildsTransportPackage(package);
        if (rebuilt)
            package->setStatus(ZModflowPackage::DataChanged);
        package->setRebuildWanted(rebuilt);
    }
    m_runModel->SetupModelData();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    buildInputFiles();
}
