#include "core/model/ZModflowPackage.h"

#include "core/app/Preferences.h"
#include "core/formats/WrittenFileNames.h"
#include "core/project/StoredFileNames.h"

#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/RecordXml.h"
#include "core/values/Utf8XmlDocument.h"
#include "core/model/ArrayDataExchange.h"
#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageInputImport.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackageLayerData.h"
#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackageWellFileImport.h"
#include "core/model/PackageLayerSums.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/model/PackageShapes.h"
#include "core/model/PackageSinkSources.h"
#include "core/model/PackageTransportImport.h"
#include "core/model/ConcentrationCells.h"
#include "core/model/DetachedPackageParts.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ZModflowPackageDisplay.h"


#include <cmath>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kTable = QStringLiteral("ModelData");
const QString kSettingsSuffix = QStringLiteral("_BasicSettingsXML");
const QString kBuildResultSuffix = QStringLiteral("_BuildStatusXML");

}  // namespace

ZModflowPackage::ZModflowPackage(const PackageParts& parts, ZItemLink* ownerItem, double defaultValueOfCells,
    bool zeroIsAllowed, double minimum, double maximum, int realValues)
    : ZObjectData(ownerItem)
    , m_item(ownerItem)
    , m_zeroAllowed(zeroIsAllowed)
    , m_minimumValue(minimum)
    , m_maximumValue(maximum)
    , m_defaultValue(defaultValueOfCells)
    , m_realValued(realValues != 0)
    , m_modifiedDateTime(QDateTime::currentDateTimeUtc())
{
    takeParts(parts);
    m_display = ZModflowPackageDisplay::create(*this);
    connect(this, &ZModflowPackage::PolygonChanged, this, &ZModflowPackage::DrawPolygons);
    connect(this, &ZModflowPackage::PolylineChanged, this, &ZModflowPackage::DrawPolylines);
    endColumn = grid().GetNumberOfColumns();
    endRow = grid().GetNumberOfRows();
    if (grid().discretization) {
        const double width = grid().discretization->GetTotalColumnWidth(true);
        const double height = grid().discretization->GetTotalRowWidth(true);
        radiusOfInfluence = std::round(std::sqrt(width * width + height * height) * 100.0) / 100.0;
    }
    // A package being made is still to be stored, but no change of the project: only what is
    // done with it marks the project.
    const int periods = grid().GetNumberOfStressPeriods();
    for (int i = 0; i < periods; ++i)
        putPeriodStatus(i, 0, 0);
    m_modified = periods > 0;
}

ZModflowPackage::~ZModflowPackage()
{
    packageSet().forgetPackage(this);
    m_display.reset();
}

void ZModflowPackage::takeParts(const PackageParts& parts)
{
    m_handedParts = parts;
    if (parts.isEmpty()) {
        m_detachedParts = std::make_unique<DetachedPackageParts>();
        DetachedPackageParts& own = *m_detachedParts;
        m_grid = &own.grid;
        m_packageSet = &own.packageSet;
        m_runSettings = &own.runSettings;
        m_sessionLink = &own.sessionLink;
        m_resultHooks = &own.resultHooks;
        m_engineFiles = &own.engineFiles();
        m_services = &own;
        return;
    }
    m_grid = parts.grid;
    m_packageSet = parts.packageSet;
    m_runSettings = parts.runSettings;
    m_sessionLink = parts.sessionLink;
    m_resultHooks = parts.resultHooks;
    m_engineFiles = parts.engineFiles;
    m_services = parts.services;
}

void ZModflowPackage::DrawPolygons()
{
    m_display->drawPolygons();
}

void ZModflowPackage::DrawPolylines()
{
    m_display->drawPolylines();
}

int ZModflowPackage::WriteInputFile(QTextStream*, const QString&)
{
    return -1;
}

bool ZModflowPackage::CheckModelData(QTextStream*)
{
    return true;
}

double ZModflowPackage::GetCellValue(int index3D)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    if (ncol <= 0 || nrow <= 0 || index3D < 0)
        return 0.0;
    int column, row, layer;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    const int index = column + row * ncol;
    return index < m_currentValues.size() ? m_currentValues.at(index) : 0.0;
}

void ZModflowPackage::markProjectChanged()
{
    m_sessionLink->markProjectChanged();
}

bool ZModflowPackage::inGeographicProject() const
{
    return m_sessionLink->isGeographicProject();
}

const Preferences* ZModflowPackage::preferences() const
{
    return m_sessionLink->preferences();
}

int ZModflowPackage::displayPrecision() const
{
    return Preferences::orDefaults(preferences()).displayPrecision;
}

bool ZModflowPackage::inspectedCell(int index3D, int& column, int& row, int& layer) const
{
    if (index3D < 0 || !grid().discretization)
        return false;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    return true;
}

void ZModflowPackage::recreateDisplay()
{
    m_display = ZModflowPackageDisplay::create(*this);
}

void ZModflowPackage::showSectionCellEdit(const std::function<void()>& redrawView, int layer, int row, int column)
{
    if (redrawView)
        redrawView();
    if (layer != grid().currentLayer)
        return;
    if (m_item)
        m_item->updateObject(false);
    if (row == grid().currentRow && column == grid().currentColumn)
        emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

PackageSections* ZModflowPackage::sections()
{
    return dynamic_cast<PackageSections*>(this);
}

PackageRefinement* ZModflowPackage::refinement()
{
    return dynamic_cast<PackageRefinement*>(this);
}

PackagePest* ZModflowPackage::pest()
{
    return dynamic_cast<PackagePest*>(this);
}

PackageSinkSources* ZModflowPackage::sinkSources()
{
    return dynamic_cast<PackageSinkSources*>(this);
}

PackageShapes* ZModflowPackage::shapes()
{
    return dynamic_cast<PackageShapes*>(this);
}

PackageLayerSums* ZModflowPackage::layerSums()
{
    return dynamic_cast<PackageLayerSums*>(this);
}

PackageInputImport* ZModflowPackage::inputImport()
{
    return dynamic_cast<PackageInputImport*>(this);
}

PackageLayerData* ZModflowPackage::layerData()
{
    return dynamic_cast<PackageLayerData*>(this);
}

PackageLayerCopy* ZModflowPackage::layerCopy()
{
    return dynamic_cast<PackageLayerCopy*>(this);
}

PackageWellFileImport* ZModflowPackage::wellFileImport()
{
    return dynamic_cast<PackageWellFileImport*>(this);
}

PackageLayersByElevation* ZModflowPackage::layersByElevation()
{
    return dynamic_cast<PackageLayersByElevation*>(this);
}

PackageCurrentCell* ZModflowPackage::currentCell()
{
    return dynamic_cast<PackageCurrentCell*>(this);
}

PackageTransportImport* ZModflowPackage::transportImport()
{
    return dynamic_cast<PackageTransportImport*>(this);
}

namespace {

// The package-kind row of a data type; null for a type of no kind.
const PackageKindInfo* kindRowOf(int dataType)
{
    PackageKind kind;
    return PackageKindTable::kindOfType(dataType, kind) ? &PackageKindTable::info(kind) : nullptr;
}

}  // namespace

bool ZModflowPackage::isBoundaryPackage() const
{
    const PackageKindInfo* row = kindRowOf(m_Type);
    return row && row->boundary;
}

ss ZModflowPackage::sinkSourceAt(int layer, int row, int column) const
{
    ss source;
    source.Layer = layer;
    source.Row = row;
    source.Column = column;
    PackageKind kind;
    if (PackageKindTable::kindOfType(m_Type, kind))
        source.ITYPE = PackageKindTable::info(kind).sinkSourceType;
    source.cellindex2D = grid().GetCellIndex2D(column, row);
    source.cellindex3D = grid().GetCellIndex3D(column, row, layer);
    return source;
}

int ZModflowPackage::GetDataRecordCount(int a, int b)
{
    return a * b * GetDataArrayNames().size();
}

bool ZModflowPackage::ChangeSpecies(int, int)
{
    return false;
}

namespace {

}  // namespace

bool ZModflowPackage::stopRequestedAfterTick()
{
    // The caller's tick takes the person's input first: a stop pressed since the last step counts.
    m_services->tickProgress(ProgressTick::Input::Taken);
    return runSettings().stopRequested;
}

void ZModflowPackage::tickProgress() const
{
    m_services->tickProgress(ProgressTick::Input::Held);
}

void ZModflowPackage::setProgressStep(ProgressStep::Action action, ProgressStep::Part part, int number, int count)
{
    m_progressStep = ProgressStep::of(action, m_qsDisplayName, part, number, count);
    m_progressText.clear();
}

bool ZModflowPackage::StartWriteInputFile(QTextStream* log)
{
    emit modelNotices().inputFileWriteStarting(this);
    if (!stopRequestedAfterTick())
        return false;
    if (log)
        *log << QStringLiteral("...Build Canceled by User.\r\n");
    m_status = BuildCancelled;
    return true;
}

bool ZModflowPackage::StartCheckModelData(QTextStream* report)
{
    emit modelNotices().dataCheckStarting(this);
    if (!stopRequestedAfterTick())
        return false;
    if (report)
        *report << QStringLiteral("...Data Check Canceled by User.\r\n");
    m_status = CheckCancelled;
    return true;
}

QString ZModflowPackage::GetNameFileEntry()
{
    return QString();
}

QString ZModflowPackage::modelId() const
{
    return m_services->modelId();
}

ModelNotices& ZModflowPackage::modelNotices() const
{
    return m_services->notices();
}

QString ZModflowPackage::modelFolder() const
{
    return m_services->modelFolder();
}

void ZModflowPackage::markModelDataChanged(int dataType)
{
    m_services->markDataTypeChanged(dataType);
}

void ZModflowPackage::remakeLayerFile(const QString& typeKey, int layer, double defaultValueOfCells)
{
    m_services->remakeLayerFile(typeKey, layer, defaultValueOfCells);
}

void ZModflowPackage::remakeLayerFiles(const QString& typeKey, double defaultValueOfCells)
{
    m_services->createLayerFiles(typeKey, true, defaultValueOfCells);
}

void ZModflowPackage::dropLayerFiles(const QString& typeKey)
{
    m_services->dropLayerFiles(typeKey);
}

bool ZModflowPackage::beginOwnParameterNames()
{
    return m_services->beginOwnParameterNames();
}

void ZModflowPackage::endOwnParameterNames()
{
    m_services->endOwnParameterNames();
}

const PlaneRotation& ZModflowPackage::mapRotation() const
{
    return m_services->mapRotation();
}

QString ZModflowPackage::defaultFileName() const
{
    PackageKind kind;
    if (!PackageKindTable::kindOfType(m_Type, kind))
        return QString();
    return PackageKindTable::info(kind).defaultFileName;
}

void ZModflowPackage::addWrittenFileNames(WrittenFileNames& names) const
{
    const QString prefix = m_key.toUpper() + QLatin1Char('_');
    for (const QString& row : StoredFileNames::rowNames()) {
        QByteArray stored;
        if (!row.startsWith(prefix) || !ModelDataStore::readByteArray(modelId(), kTable, row, -1, -1, -1, stored))
            continue;
        for (const StoredFileNames::Name& name : StoredFileNames::namesOf(row, stored))
            if (!name.rule)
                names.add(name.name, name.what, name.ownName, name.reading);
    }
}

QString ZModflowPackage::defaultTemplateFileName() const
{
    PackageKind kind;
    if (!PackageKindTable::kindOfType(m_Type, kind))
        return m_templateFilename;
    return PackageKindTable::info(kind).templateFileName;
}

void ZModflowPackage::setIdentity(int dataType, const QString& displayName, const QString& description,
                                  const QString& fileName)
{
    m_Type = dataType;
    m_key = modelDataTypeName(m_Type);
    m_qsObjectType = m_key;
    m_qsDisplayName = displayName;
    m_qsDescription = description;
    m_qsOutputFileName = fileName;
}

void ZModflowPackage::setKindIdentity(PackageKind kind)
{
    const PackageKindInfo& row = PackageKindTable::info(kind);
    setIdentity(row.dataType, row.name, row.description, row.defaultFileName);
    m_templateFilename = row.templateFileName;
}

QString ZModflowPackage::flowPackageNameFileEntry(PackageKind kind)
{
    const QString line = kindNameFileLine();
    PackageKind chosen;
    return PackageKindTable::flowPackageKind(runSettings().PrimaryFlowPackage, chosen) && chosen == kind ? line
                                                                                                           : QString();
}

QString ZModflowPackage::kindNameFileLine()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = defaultFileName();
    PackageKind kind;
    if (!PackageKindTable::kindOfType(m_Type, kind))
        return QString();
    const PackageKindInfo& row = PackageKindTable::info(kind);
    return ModflowFileModel::NameFileLine(row.fileType, row.fileUnit, m_qsOutputFileName);
}

void ZModflowPackage::joinModel()
{
    PackageKind kind;
    if (PackageKindTable::kindOfType(m_Type, kind))
        packageSet().registerPackage(kind, this);
    // The kind's own reader: a package that stores documents beside its common settings reads
    // them all back wherever it is made (an open, a restored tree item, a default).
    readXML();
}

// The "Details" attributes of the basic-settings row, in written order; a reader takes `now` for
// absent dates.
template <typename Visit>
void ZModflowPackage::visitBasicSettings(const Visit& visit, const QDateTime& now)
{
    visit("m_DataVersion", m_DataVersion);
    visit("color0", m_color0, QColor(Qt::blue));
    visit("color1", m_color1, QColor(Qt::gray));
    visit("color2", m_color2, QColor(Qt::red));
    visit("IsVisible0", m_isVisible0);
    visit("IsVisible1", m_isVisible1);
    visit("IsVisible2", m_isVisible2);
    visit("ModifiedDateTime", m_modifiedDateTime, now);
    visit("BuildDateTime", m_buildDateTime, now);
    visit("FloodFillParameter", m_floodFillParameter, 0);
    visit("VertexLabel", m_vertexLabel, 0);
    visit("PeriodDataStatus", m_periodDataStatus, QMap<int, StatusNote>());
    visit("Status", m_status, ZModflowPackage::FileOutOfDate);
    visit("includeConcInTransportModel", m_includeConcInTransportModel);
    visit("templateFilename", m_templateFilename, QString());
    visit("templateBuildDateTime", m_templateBuildDateTime, now);
    visit("templateStatus", m_templateStatus, ZModflowPackage::FileOutOfDate);
}

QByteArray ZModflowPackage::composeBasicSettings()
{
    Utf8XmlDocument document;
    QXmlStreamWriter& w = document.writer();
    w.writeStartElement("ObjectData");
    writeHeaderXML(w);
    ZObjectData::writeCommonDataXML(w);
    w.writeStartElement("Details");
    visitBasicSettings(RecordXml::Writer{w}, QDateTime());
    writeOwnSettings(w);
    w.writeEndElement();
    w.writeEndElement();
    return document.bytes();
}

bool ZModflowPackage::SetBasicSettingsXML()
{
    const QByteArray bytes = composeBasicSettings();
    // The result row goes first: a document stored without it never meets a result row of an
    // earlier build.
    if (m_buildResultRowMayExist
        && !ModelDataStore::deleteModelData(modelId(), kTable, m_key + kBuildResultSuffix, -1, -1, -1)) {
        forgetStoredDocument(true);
        return false;
    }
    m_buildResultRowMayExist = false;
    if (!ModelDataStore::writeByteArrayGlobal(modelId(), kTable, m_key + kSettingsSuffix, bytes)) {
        forgetStoredDocument(false);
        return false;
    }
    keepStoredDocument(bytes);
    return true;
}

bool ZModflowPackage::storeBuildResult()
{
    if (!storedDocumentHoldsSettings())
        return SetBasicSettingsXML();
    m_buildResultRowMayExist = true;
    return ModelDataStore::writeByteArrayGlobal(modelId(), kTable, m_key + kBuildResultSuffix,
                                                PackageBuildResult::of(*this).rowFor(m_storedDocument));
}

bool ZModflowPackage::storedDocumentHoldsSettings()
{
    if (m_storedDocument.isEmpty())
        return false;
    const PackageBuildResult current = PackageBuildResult::of(*this);
    m_storedDocumentResult.applyTo(*this);
    const QByteArray composed = composeBasicSettings();
    current.applyTo(*this);
    return composed == m_storedDocument;
}

void ZModflowPackage::keepStoredDocument(const QByteArray& document)
{
    m_storedDocument = document;
    m_storedDocumentResult = PackageBuildResult::of(*this);
}

void ZModflowPackage::forgetStoredDocument(bool resultRowMayExist)
{
    m_storedDocument.clear();
    m_buildResultRowMayExist = resultRowMayExist;
}

bool ZModflowPackage::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArrayGlobal(modelId(), kTable, m_key + kSettingsSuffix, bytes)) {
        m_storedDocument.clear();
        return false;
    }
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("ObjectData"))
            continue;
        if (r.name() == QLatin1String("Header")) {
            // The description is the package's own, the comment that heads its files: a stored
            // one, which could end that line, is not taken.
            const QString ownDescription = m_qsDescription;
            readHeaderXML(r, false);
            if (!ownDescription.isEmpty())
                m_qsDescription = ownDescription;
            continue;
        }
        if (r.name() == QLatin1String("CommonData")) {
            ZObjectData::readCommonDataXML(r, false);
            continue;
        }
        if (r.name() == QLatin1String("Details")) {
            visitBasicSettings(RecordXml::Reader{r.attributes()}, QDateTime::currentDateTime());
            readOwnSettings(r.attributes());
        }
        r.skipCurrentElement();
    }
    if (r.hasError()) {
        forgetStoredDocument(true);
        UserInteraction::error(QStringLiteral("ZModflowPackage::GetBasicSettingsXML: %1").arg(r.errorString()));
        return false;
    }
    keepStoredDocument(bytes);
    QByteArray row;
    m_buildResultRowMayExist = ModelDataStore::readByteArrayGlobal(modelId(), kTable, m_key + kBuildResultSuffix, row);
    PackageBuildResult later;
    if (m_buildResultRowMayExist && PackageBuildResult::fromRow(row, bytes, later))
        later.applyTo(*this);
    return true;
}

// ---- What only the whole model holds ----

const ZModflowPackageOutputs* ZModflowPackage::outputControl() const
{
    return m_services->outputControl();
}

ZMt3dData* ZModflowPackage::transport() const
{
    return m_services->transport();
}

ZMt3dData* ZModflowPackage::madeTransport() const
{
    return m_services->madeTransport();
}

const QMap<QString, double>& ZModflowPackage::parameterValues() const
{
    return m_services->parameterValues();
}

double ZModflowPackage::defaultPorosity() const
{
    return m_services->defaultPorosity();
}

const ImportHeldLayers* ZModflowPackage::importHeldLayers() const
{
    return &m_services->importHeldLayers();
}

void ZModflowPackage::holdImportLayer(const QString& name, int layer, const QList<double>& values)
{
    m_services->holdImportLayer(name, layer, values);
}
