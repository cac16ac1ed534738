#include "packages/ZModflowStreamPackage.h"

#include "app/XEnum.h"
#include "tree/ZItemLink.h"
#include "values/RecordXml.h"
#include "shapes/ShapefileExport.h"
#include "model/ModelDataStore.h"
#include "model/ModelGrid.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"

namespace {

const QString kStreamDocuments = QStringLiteral("ModelData");

}  // namespace

ZModflowStreamPackage::ZModflowStreamPackage(ZModflowData* model, ZItemLink* item, const Identity& identity)
    : ZModflowFlowPackage(model, item)
{
    setKindIdentity(identity.kind);
    color0 = color1 = color2 = identity.colour;
    m_fOpacity = 90;
    shapeValueCount = identity.shapeValueCount;
    periodDependent = true;
}

ZModflowStreamPackage::~ZModflowStreamPackage()
{
    ModelPackageSet* packageSet = packagesOf(model);
    m_Destroying = true;
    if (model && packageSet->editingData == this)
        packageSet->editingData = nullptr;
    if (model)
        packageSet->forgetPackage(this);
}

void ZModflowStreamPackage::refreshView()
{
    if (!model)
        return;
    RefreshDisplayCells(gridOf(model)->currentStressPeriod);
    if (item)
        item->updateObject(false);
}

void ZModflowStreamPackage::showCurrentCell()
{
    if (model && treeItemOf(model))
        treeItemOf(model)->ShowData(gridOf(model)->GetCurrentCellIndex3D());
}

bool ZModflowStreamPackage::writeSettingsDocument(const QByteArray& bytes)
{
    return ModelDataStore::writeByteArrayGlobal(modelId(), kStreamDocuments, key + QStringLiteral("_SettingsXML"),
                                                 bytes);
}

bool ZModflowStreamPackage::readSettingsDocument(QByteArray& bytes) const
{
    return ModelDataStore::readByteArrayGlobal(modelId(), kStreamDocuments, key + QStringLiteral("_SettingsXML"),
                                                bytes);
}

bool ZModflowStreamPackage::writePeriodDocument(int period, const char* versionName, bool markPeriod,
                                                const std::function<void(QXmlStreamWriter&)>& writeContent)
{
    if (markPeriod)
        SetPeriodStatus(period, 1, 1);
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Data"));
    RecordXml::write(w, versionName, CellDataVersion);
    writeContent(w);
    w.writeEndElement();
    w.writeEndDocument();
    return ModelDataStore::writeByteArray(modelId(), kStreamDocuments, key + QStringLiteral("_cellsXML"), -1, period,
                                           -1, bytes);
}

bool ZModflowStreamPackage::readPeriodDocument(int period, QByteArray& bytes) const
{
    return period >= 0
           && ModelDataStore::readByteArray(modelId(), kStreamDocuments, key + QStringLiteral("_cellsXML"), -1, period,
                                             -1, bytes);
}

void ZModflowStreamPackage::ExportToShapefile(const QString& fileName)
{
    ExportReachesToShapefile(fileName);
}

void ZModflowStreamPackage::editedCell(CellEditPlace place, int& layer, int& row, int& column) const
{
    if (!model || (place != CellEditPlace::CurrentCell && place != CellEditPlace::Reset))
        return;
    const ModelGrid* grid = gridOf(model);
    layer = grid->currentLayer;
    row = grid->currentRow;
    column = grid->currentColumn;
}
