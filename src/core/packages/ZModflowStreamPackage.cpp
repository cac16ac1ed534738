#include "core/packages/ZModflowStreamPackage.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/values/ModflowCell.h"
#include "core/values/RecordXml.h"
#include "core/shapes/ShapefileExport.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/values/SettingsDocument.h"

#include <QRegularExpression>

namespace {

const QString kStreamDocuments = QStringLiteral("ModelData");

}  // namespace

ZModflowStreamPackage::ZModflowStreamPackage(const PackageParts& parts, ZItemLink* item, const Identity& identity)
    : ZModflowFlowPackage(parts, item)
{
    setKindIdentity(identity.kind);
    color0 = color1 = color2 = identity.colour;
    m_fOpacity = 90;
    shapeValueCount = identity.shapeValueCount;
    periodDependent = true;
}

QStringList ZModflowStreamPackage::lineItems(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

ZModflowStreamPackage::~ZModflowStreamPackage()
{
    m_Destroying = true;
    if (packageSet().editingData == this)
        packageSet().editingData = nullptr;
    packageSet().forgetPackage(this);
}

void ZModflowStreamPackage::refreshView()
{
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item)
        item->updateObject(false);
}

void ZModflowStreamPackage::updateCellIndices(ModflowCell& reach) const
{
    const int columns = grid().GetNumberOfColumns();
    const int rows = grid().GetNumberOfRows();
    reach.cellindex2D = reach.Row * columns + reach.Column;
    reach.cellindex3D = reach.cellindex2D + reach.Layer * columns * rows;
}

void ZModflowStreamPackage::forEachResetCell(int scope, const std::function<void(int, int, int)>& fill) const
{
    const ModelGrid* modelGrid = &grid();
    const bool wholeGrid = scope == 1;
    const int firstLayer = wholeGrid ? 0 : modelGrid->currentLayer;
    const int lastLayer = wholeGrid ? modelGrid->GetNumberOfLayers() - 1 : modelGrid->currentLayer;
    for (int layer = firstLayer; layer <= lastLayer; ++layer)
        for (int row = 0; row < modelGrid->GetNumberOfRows(); ++row)
            for (int column = 0; column < modelGrid->GetNumberOfColumns(); ++column)
                fill(layer, row, column);
}

void ZModflowStreamPackage::afterReachEdit(int layer, int row, int column)
{
    const ModelGrid* modelGrid = &grid();
    RefreshDisplayCells(modelGrid->currentStressPeriod);
    storeSettings();
    if (layer != modelGrid->currentLayer)
        return;
    if (item)
        item->updateObject(false);
    if (row == modelGrid->currentRow && column == modelGrid->currentColumn)
        showCurrentCell();
}

void ZModflowStreamPackage::showCurrentCell()
{
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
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
    const QByteArray bytes = SettingsDocument::write(QStringLiteral("Data"), [&](QXmlStreamWriter& w) {
        RecordXml::write(w, versionName, CellDataVersion);
        writeContent(w);
    });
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
    if ((place != CellEditPlace::CurrentCell && place != CellEditPlace::Reset))
        return;
    const ModelGrid* modelGrid = &grid();
    layer = modelGrid->currentLayer;
    row = modelGrid->currentRow;
    column = modelGrid->currentColumn;
}
