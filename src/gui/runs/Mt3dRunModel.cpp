#include "gui/runs/Mt3dRunModel.h"

#include "core/project/StoredFileNames.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"

#include <algorithm>

namespace {

bool isCheckedRunCell(const QVariant& value)
{
    return value.toInt() == 1 || value.toString() == QLatin1String("True");
}

}  // namespace

Mt3dRunModel::Mt3dRunModel(ZModflowData* model) : ModflowRunModel(model, DeferredSetup())
{
    SetupModelData();
    connect(this, &Mt3dRunModel::dataChanged, this, &Mt3dRunModel::dataChangedSlot);
}

ZMt3dData* Mt3dRunModel::transport() const
{
    return m_model ? m_model->GetMt3dData() : nullptr;
}

void Mt3dRunModel::markRequiredPackages()
{
    ZMt3dData* t = transport();
    const bool seawat = t->TransportModel == ZMt3dData::SEAWAT;
    for (ZModflowPackage* package : qAsConst(t->packages))
        package->setAlwaysActive(package == t->btn || package == t->gcg ||
                                (seawat && (package == t->vdf || package == t->vsc)));
}

bool Mt3dRunModel::listsTransportPackage(const ZModflowPackage* package) const
{
    const ZMt3dData* t = transport();
    if (!t || !package || package->isExcludedFromBuild())
        return false;
    if (package == t->adv || package == t->dsp || package == t->rct)
        return package->Active;
    if (package == t->ssm)
        return package->Active || (m_model->grid().discretization && m_model->grid().discretization->hasTransientPeriod());
    if (package == t->btn || package == t->gcg)
        return true;
    return t->appliesToEngine(package);
}

bool Mt3dRunModel::rebuildsTransportPackage(const ZModflowPackage* package) const
{
    const QList<ZModflowPackage*> written = transport() ? transport()->runPackages() : QList<ZModflowPackage*>();
    return std::find(written.cbegin(), written.cend(), package) != written.cend();
}

bool Mt3dRunModel::SetupModelData()
{
    WaitScope wait;
    beginResetModel();
    resetColumns();
    if (m_model) {
        ZMt3dData* t = transport();
        if (t->TransportModel == ZMt3dData::SEAWAT)
            appendFlowPackageRows();
        else
            m_model->CreateRequiredPackages();
        markRequiredPackages();
        for (ZModflowPackage* package : qAsConst(t->packages)) {
            if (!listsTransportPackage(package))
                continue;
            if (package->isAlwaysActive())
                package->Active = true;
            appendRow(package);
        }
    }
    m_bReady = true;
    endResetModel();
    return true;
}

ZModflowPackage* Mt3dRunModel::packageOfRow(int row) const
{
    if (!m_model || row < 0 || row >= rowCount())
        return nullptr;
    const QString key = m_Cells.value(cellPosition(row, ColumnId)).toString().simplified();
    if (ZModflowPackage* package = transport()->getPackageById(key))
        return package;
    return transport()->TransportModel == ZMt3dData::SEAWAT ? m_model->packageSet().GetPackageByKey(key) : nullptr;
}

bool Mt3dRunModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    if (!packageOfRow(index.row())) {
        UserInteraction::information(QStringLiteral("The data of the %1 package does not exist.")
                                         .arg(m_Cells.value(cellPosition(index.row(), ColumnPackage)).toString()));
        return false;
    }
    return ModflowRunModel::IsValidValue(index, value);
}

// A transport row's change reaches its package at once; flow rows wait for applyToPackages.
void Mt3dRunModel::dataChangedSlot(const QModelIndex& topLeft, const QModelIndex&)
{
    if (m_applyingRow || !topLeft.isValid())
        return;
    const int row = topLeft.row();
    const QString key = m_Cells.value(cellPosition(row, ColumnId)).toString().simplified();
    ZModflowPackage* package = transport() ? transport()->getPackageById(key) : nullptr;
    if (!package)
        return;
    package->Active = isCheckedRunCell(m_Cells.value(cellPosition(row, ColumnOn)));
    // The name is joined to the model folder when the file is written: only one the project would
    // open with again is taken.
    const QString fileName = m_Cells.value(cellPosition(row, ColumnFilename)).toString().simplified();
    if (StoredFileNames::ownFileNameProblem(fileName).isEmpty())
        package->m_qsOutputFileName = fileName;
    const int status = package->UpdateBuildStatus();
    package->setRebuildWanted(package->Active &&
                                (isCheckedRunCell(m_Cells.value(cellPosition(row, ColumnBuild))) ||
                                 status == ZModflowPackage::FileMissing));
    package->SetBasicSettingsXML();
    m_Cells[cellPosition(row, ColumnStatus)] = package->status();
    m_Cells[cellPosition(row, ColumnBuild)] = package->rebuildWanted() ? 1 : 0;
    m_applyingRow = true;
    emit dataChanged(index(row, ColumnBuild), index(row, ColumnStatus));
    m_applyingRow = false;
}
