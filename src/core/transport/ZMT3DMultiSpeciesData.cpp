#include "core/transport/ZMT3DMultiSpeciesData.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/SettingTable.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/transport/Mt3dSSMPackage.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace {

const QString kSpeciesArrayTable = QStringLiteral("ModelData");
const QString kSpeciesArraySettings = QStringLiteral("_BasicSettingsXML");

}  // namespace

ZMT3DMultiSpeciesData::ZMT3DMultiSpeciesData(const PackageParts& parts, ZItemLink* item, int dataType,
                                             const QString& displayName, const QString& description,
                                             double minimum, double maximum, const QString& hint, bool option)
    : ZModflowAquiferProperty(dataType, parts, item, displayName, description, 0.0, 1, minimum, maximum, hint, option)
    , transport(parts.isEmpty() ? nullptr : parts.services->transport())
{
    setKey(modelDataTypeName(dataType));
    GetBasicSettingsXML();
    setSpeciesDependent(true);
    m_Type = dataType;
}

bool* ZMT3DMultiSpeciesData::sinkSourceFlag(ZMt3dData& t, int dataType)
{
    if (!t.ssm)
        return nullptr;
    switch (dataType) {
    case XEnum::MDT_MT3DSSM_EVT: return &t.ssm->EVT;
    case XEnum::MDT_MT3DSSM_CUZRCH: return &t.ssm->UZRCH;
    case XEnum::MDT_MT3DSSM_CGWET: return &t.ssm->GWET;
    case XEnum::MDT_MT3DSSM_CONSTANT_HEAD: return &t.ssm->ConstantHead;
    case XEnum::MDT_MT3DSSM_LAK: return &t.ssm->LAK;
    case XEnum::MDT_MT3DSSM_RCH: return &t.ssm->RCH;
    case XEnum::MDT_MT3DSSM_SPECIFIED_CONC: return &t.ssm->SPECIFIED_CONC;
    case XEnum::MDT_MT3DSSM_MassLoading: return &t.ssm->MassLoading;
    default: return nullptr;
    }
}

bool ZMT3DMultiSpeciesData::storedPeriodStatus(ZModflowData& model, int dataType, QMap<int, StatusNote>& status)
{
    std::unique_ptr<ZModflowPackage> array;
    if (sinkSourceFlag(*transportOf(&model), dataType))
        array = std::make_unique<ZMT3DMultiSpeciesData>(model.packageParts(), nullptr, dataType, QString(), QString(), -1e30, 1e30,
                                                        QString(), true);
    else if (dataType == XEnum::MDT_MT3DDensity || dataType == XEnum::MDT_MT3DViscosity)
        array = std::make_unique<ZModflowAquiferProperty>(dataType, model.packageParts(), nullptr, QString(), QString(), 0.0, 1,
                                                          -1e30, 1e30, QString(), true);
    if (!array)
        return false;
    array->setPeriodDependent(true);
    if (!array->GetBasicSettingsXML())
        return false;
    status = array->periodDataStatus();
    return true;
}

bool ZMT3DMultiSpeciesData::ChangeSpecies(int from, int to)
{
    if (packageSet().editingData == this)
        SaveData(grid().currentStressPeriod, grid().currentLayer, from);
    LoadData(grid().currentStressPeriod, grid().currentLayer, to, true, true);
    grid().currentSpeciesIndex = to;
    QString speciesName;
    if (transport)
        for (const species* slot : qAsConst(transport->speciesList))
            if (slot->index == to)
                speciesName = slot->displayName;
    UserInteraction::current().statusNote(
        QStringLiteral("%1 - %2").arg(m_qsDisplayName, speciesName));
    return true;
}

bool ZMT3DMultiSpeciesData::SetBasicSettingsXML()
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ObjectData"));
    w.writeStartElement(QStringLiteral("Details"));
    detailsSettings().write(w, *this);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    if (!ModelDataStore::writeByteArray(modelId(), kSpeciesArrayTable, key() + kSpeciesArraySettings, -1, -1, -1,
                                        bytes))
        return false;
    if (isModified()) {
        emit modelNotices().arrayChanged(key());
        setCellDataChangedMark(true);
    }
    return true;
}

// Reads "Details" only, so that the full document the aquifer-property base stores first reads
// as well.
bool ZMT3DMultiSpeciesData::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArray(modelId(), kSpeciesArrayTable, key() + kSpeciesArraySettings, -1, -1, -1, bytes))
        return false;
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("ObjectData"))
            continue;
        if (r.name() == QLatin1String("Details"))
            detailsSettings().read(r.attributes(), *this);
        r.skipCurrentElement();
    }
    if (r.hasError()) {
        UserInteraction::error(QStringLiteral("%1: %2").arg(QStringLiteral("ZMT3DMultiSpeciesData::GetBasicSettingsXML"),
                                                           r.errorString()));
        return false;
    }
    return true;
}

double ZMT3DMultiSpeciesData::GetCurrentCellValue()
{
    const int index = grid().GetCurrentCellIndex2D();
    currentCellValue = index >= 0 && index < m_currentValues.size() ? m_currentValues.at(index) : 0.0;
    return currentCellValue;
}

bool ZMT3DMultiSpeciesData::StartEdit()
{
    {
        WaitScope wait;
        setModified(false);
        if (ModelDataStore::modelDataExistsById(modelId(), key() + kSpeciesArraySettings, -1, -1, -1)) {
            setKey(modelDataTypeName(m_Type));
            BackupData();
        }
        LoadData(grid().currentStressPeriod, grid().currentLayer, grid().currentSpeciesIndex, true, true);
        DrawPolylines();
        DrawPolygons();
        emit modelNotices().editDataLoaded();
    }
    const bool wasModified = isModified();
    ZObjectData::StartEdit();
    setModified(wasModified);
    return true;
}

QString ZMT3DMultiSpeciesData::finishEditQuestion() const
{
    if (!isModified())
        return QString();
    return QStringLiteral("Save the changes to %1 of the model '%2'?")
        .arg(m_qsDisplayName, modelServices().modelName());
}

bool ZMT3DMultiSpeciesData::FinishEdit(EditEnd end)
{
    if (isModified()) {
        WaitScope wait;
        if (end == EditEnd::Keep) {
            setModifiedDateTime(QDateTime::currentDateTimeUtc());
            setStatus(DataChanged);
            SaveData(grid().currentStressPeriod, grid().currentLayer, grid().currentSpeciesIndex);
            SetBasicSettingsXML();
            markModelDataChanged(m_Type);
            if (transport) {
                if (bool* flag = sinkSourceFlag(*transport, m_Type))
                    *flag = true;
                setModified(false);
                if (transport->ssm)
                    transport->ssm->SetBasicSettingsXML();
            }
        } else {
            setKey(modelDataTypeName(m_Type));
            RestoreBackup();
            UnloadData();
            if (cellDataChangedMark())
                emit modelNotices().arrayChanged(key());
        }
        setModified(false);
    }
    DeleteBackup();
    emit modelNotices().gridChanged();
    display().hideShapes();
    return ZObjectData::FinishEdit(end);
}

QList<CellPropertyRow> ZMT3DMultiSpeciesData::CellInfoRows(int index3D)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (index3D < 0 || !grid().GetModelSize(ncol, nrow, nlay) || ncol * nrow <= 0)
        return {};
    const int layer = index3D / (ncol * nrow);
    const int index2D = index3D % (ncol * nrow);
    const int row = index2D / ncol, column = index2D % ncol;
    const QList<double>* values = nullptr;
    int at = -1;
    if (layer == grid().currentLayer) {
        values = &m_currentValues;
        at = index2D;
    } else if (row == sectionRow()) {
        values = &rowSectionValues();
        at = column + layer * ncol;
    } else if (column == sectionColumn()) {
        values = &columnSectionValues();
        at = row + layer * nrow;
    }
    if (!values || at < 0 || at >= values->size())
        return {};
    const int precision = displayPrecision();
    return {CellPropertyRow::locationHeader(m_qsDisplayName + QStringLiteral(" at [%1, %2, %3]"), layer, row, column),
            {m_qsDisplayName, QString::number(values->at(at), 'G', precision), QString(), CellPropertyRow::Member}};
}
