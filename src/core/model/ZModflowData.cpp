#include "model/ZModflowData.h"

#include "common/UserInteraction.h"
#include "app/ZItemLink.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowPackage.h"
#include "model/ZModflowUtility.h"
#include "app/AppGlobals.h"
#include "app/ZAppContext.h"
#include "app/XEnum.h"
#include "common/Base64ValueCodec.h"
#include "results/ZModflowDrawdownResult.h"
#include "results/ZModflowFlowResult.h"
#include "results/ZModflowHeadResult.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const char* const kDataVersion = "1.01";

// The data arrays that carry a free description, in written order.
const char* const kDescribedArrays[] = {
    "IBOUND", "ICBOUND", "CellTop", "CellBottom", "CellGeometry", "StartingHead", "HK", "VK", "Ss",
    "HANI", "VANI", "T", "VCONT", "S", "Sy", "Porosity", "RetardationFactor", "MT3DDSP_AL",
    "BulkDensity", "StopZone", "SandBox1", "SandBox2", "SandBox3", "TransientSandBox1",
    "TransientSandBox2", "TransientSandBox3", "GSFLOW_SurfaceElevation", "GSFLOW_HRUIDXGRID",
};

const char* const kPropertyTableSections[] = {
    "ModelIDExpanded", "DimensionExpanded", "CellValuesExpanded", "CurrentPropertyExpanded",
    "ParameterContourExpanded", "ResultContourExpanded", "FlowVectorExpanded", "FlowPathExpanded",
};

const char* const kSettingTableSections[] = {
    "SpaceTimeExpanded", "DefaultValue_Expanded", "Animation_Expanded", "ResultFile_Expanded", "Misc_Expanded",
};

// The package flags of "MiscSetting" after "iDiscretization", in written order.
const char* const kOwnedPackageFlags[] = {
    "iBasicPackage", "iBCFPackage", "iLPFPackage", "iUPWPackage", "iOCPackage",
};

QString descriptionKey(const char* array)
{
    return QStringLiteral("MDT_%1_Description").arg(QLatin1String(array));
}

using DefaultField = double ZModflowData::DefaultPropertyValues::*;
const std::pair<const char*, DefaultField> kDefaultFields[] = {
    {"HK", &ZModflowData::DefaultPropertyValues::HK},
    {"VK", &ZModflowData::DefaultPropertyValues::VK},
    {"HANI", &ZModflowData::DefaultPropertyValues::HANI},
    {"VANI", &ZModflowData::DefaultPropertyValues::VANI},
    {"Ss", &ZModflowData::DefaultPropertyValues::Ss},
    {"Sy", &ZModflowData::DefaultPropertyValues::Sy},
    {"BulkDensity", &ZModflowData::DefaultPropertyValues::BulkDensity},
    {"T", &ZModflowData::DefaultPropertyValues::T},
    {"S", &ZModflowData::DefaultPropertyValues::S},
    {"VCONT", &ZModflowData::DefaultPropertyValues::VCONT},
};

template <typename T>
void put(QXmlStreamWriter& writer, const char* name, const T& value)
{
    writer.writeAttribute(QLatin1String(name), toBase64Value(value));
}

// An absent or empty attribute leaves the field as it is.
template <typename T>
void take(const QXmlStreamAttributes& attributes, const char* name, T& field)
{
    field = fromBase64Value(attributes.value(QLatin1String(name)).toString(), field);
}

void takeList(const QXmlStreamAttributes& attributes, const char* name, QStringList& field)
{
    field = fromBase64Value(attributes.value(QLatin1String(name)).toString());
}

QList<ZModflowData::OwnedPackageKind>& ownedKinds()
{
    static QList<ZModflowData::OwnedPackageKind> kinds;
    return kinds;
}

// The first error of a document that the object reader refused, and whether it is only that
// the document ended early (an empty or missing row).
QString documentError(const QByteArray& document, bool& prematureEnd)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    prematureEnd = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    return reader.errorString();
}

}  // namespace

ZModflowData::ZModflowData()
{
    initializeSettings();
}

ZModflowData::ZModflowData(ZModelTreeLink* item, const QString& databaseKey) : ZFDModel(item ? item->itemLink() : nullptr)
{
    initializeSettings();
    m_qsStorageKey = databaseKey;
    const Environment& env = environment();
    const QString projectPath = env.projectPath ? env.projectPath() : QString();
    const QString baseName = QFileInfo(projectPath).baseName();
    m_id = chooseModelId(projectFolderPath(), baseName.isEmpty() ? QStringLiteral("untitled") : baseName,
                         item ? item->siblingModelIds() : QStringList());
    modelItem = item;
    if (item)
        item->adoptModel(this);
    readXML();
}

void ZModflowData::initializeSettings()
{
    m_qsObjectType = QStringLiteral("Modflow Model");
    m_qsDisplayName = QStringLiteral("Model");
    m_qsDescription = QStringLiteral("Model");
    m_bAnimated = false;
    for (const char* section : kPropertyTableSections)
        propertyTableExpanded.insert(QLatin1String(section), true);
    for (const char* section : kSettingTableSections)
        settingTableExpanded.insert(QLatin1String(section), true);
    for (const char* array : kDescribedArrays)
        descriptions.insert(descriptionKey(array), QString());
}

// A model that goes takes its stored rows along, unless the project is being closed (the
// rows then stay in the file); it owns its packages and its discretization.
ZModflowData::~ZModflowData()
{
    if (!m_id.isEmpty())
        ZModflowUtility::deleteAllModelData(m_id);
    RemoveModel();
}

void ZModflowData::RemoveModel()
{
    const QList<ZModflowPackage*> owned = packages;
    packages.clear();
    for (ZModflowPackage* package : owned) {
        package->model = nullptr;  // its destructor then leaves the model's lists alone
        if (package == discretization)
            discretization = nullptr;
        if (package == editingData)
            editingData = nullptr;
        delete package;
    }
    delete discretization;  // one that never joined the list
    discretization = nullptr;
    if (!m_id.isEmpty() && !projectFolderPath().isEmpty())
        QDir(GetBinaryFolder(false)).removeRecursively();
    packages.clear();
    inputFiles.clear();
    currentLayerIBOUND.clear();
    currentLayerICBOUND.clear();
}

void ZModflowData::RegisterModelFolder()
{
    if (appContext() && !projectFolderPath().isEmpty())
        appContext()->pendingFolderDeletions.append(GetModelFolderPath(false));
}

QString ZModflowData::projectFolderPath() const
{
    if (!projectFolder.isEmpty())
        return projectFolder;
    const Environment& env = environment();
    const QString path = env.projectPath ? env.projectPath() : QString();
    return path.isEmpty() ? QString() : QFileInfo(path).path();
}

QString ZModflowData::chooseModelId(const QString& folder, const QString& baseName, const QStringList& takenIds)
{
    auto isFree = [&](const QString& candidate) {
        return !takenIds.contains(candidate) && !QFileInfo::exists(folder + "/" + candidate);
    };
    const QString first = QStringLiteral("%1_1").arg(baseName);
    if (isFree(first))
        return first;
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(baseName).arg(n);
        if (isFree(candidate))
            return candidate;
    }
}

void ZModflowData::registerOwnedPackageKind(const OwnedPackageKind& kind)
{
    for (OwnedPackageKind& known : ownedKinds()) {
        if (known.flag == kind.flag) {
            known = kind;
            return;
        }
    }
    ownedKinds().append(kind);
}

const QList<ZModflowData::OwnedPackageKind>& ZModflowData::ownedPackageKinds()
{
    return ownedKinds();
}

bool ZModflowData::InitializeNewModel(const std::function<bool(ZModflowDiscretization&)>& fill)
{
    if (!discretization)
        new ZModflowDiscretization(this);
    ZModflowDiscretization* dis = discretization;
    if (!fill || !fill(*dis)) {
        delete dis;
        return false;
    }
    if (!dis->BuildNewModelGrid())
        UserInteraction::error(QStringLiteral("The grid of the new model could not be stored."));
    dis->writeXML();
    m_endDateTime = dis->GetEndDateTime();
    m_bAnimated = false;
    currentStressPeriod = 0;
    currentTimeStep = 0;
    m_currentDateTime = dis->GetTimeStepEndDateTime(0, 0);
    if (!m_currentDateTime.isValid())
        m_currentDateTime = m_startDateTime;
    return true;
}

void ZModflowData::ApplyGeoreference()
{
    if (discretization)
        discretization->UpdateGridGeometry();
}

int ZModflowData::CountTreeItems()
{
    int count = 1;
    if (!modelItem)
        return count;
    for (ZItemLink* item : modelItem->subtreeLinks())
        if (item->getData())
            ++count;
    return count;
}

int ZModflowData::GetCurrentCellIndex3D() const
{
    const int ncol = GetNumberOfColumns();
    const int nrow = GetNumberOfRows();
    return (nrow * currentLayer + currentRow) * ncol + currentColumn;
}

QList<double> ZModflowData::currentLayerBoundary(const QString& arrayName) const
{
    const int cells = discretization ? discretization->NCOL * discretization->NROW : 0;
    if (cells <= 0)
        return {};
    QList<double> values;
    if (ZModflowUtility::readDoubleList(m_id, QStringLiteral("ModelData"), arrayName, currentLayer, -1, -1, values)
        && values.size() == cells)
        return values;
    return QVector<double>(cells, 1.0).toList();
}

void ZModflowData::LoadCurrentLayerIBOUND()
{
    currentLayerIBOUND = currentLayerBoundary(QStringLiteral("MDT_IBOUND"));
}

void ZModflowData::LoadCurrentLayerICBOUND()
{
    currentLayerICBOUND = currentLayerBoundary(QStringLiteral("MDT_ICBOUND"));
}

ZModflowPackage* ZModflowData::GetIBSPackage() const
{
    for (ZModflowPackage* package : packages)
        if (package->m_Type == XEnum::MDT_IBS)
            return package;
    return nullptr;
}

void ZModflowData::MarkPackagesModified(int dataType)
{
    for (ZModflowPackage* package : packages) {
        if (package->dependsOnDataTypes.contains(dataType)) {
            package->modified = true;
            package->ModifiedDateTime = QDateTime::currentDateTime();
        }
    }
}

int ZModflowData::GetValuesPerLine() const
{
    switch (wrapOption) {
    case 1: return 10;
    case 2: return 20;
    case 3: return 50;
    case 4: return 100;
    default: return 0;
    }
}

QString ZModflowData::GetModelFolder(bool create) const
{
    const QString folder = projectFolderPath() + "/" + m_id;
    if (create)
        QDir().mkpath(folder);
    return folder;
}

QString ZModflowData::GetModelFolderPath(bool create) const
{
    return GetModelFolder(create) + "/";
}

QString ZModflowData::GetBinaryFolder(bool create) const
{
    const QString folder = GetModelFolder(false) + "/binary";
    if (create)
        QDir().mkpath(folder);
    return folder;
}

ModflowInputFile* ZModflowData::GetInputFileByType(const QString& type) const
{
    const QString wanted = type.toLower();
    for (const auto& entry : inputFiles)
        if (entry->fileType == wanted)
            return entry.get();
    return nullptr;
}

ModflowInputFile* ZModflowData::GetInputFileByUnit(const QString& unit) const
{
    for (const auto& entry : inputFiles)
        if (entry->unit == unit)
            return entry.get();
    return nullptr;
}

ModflowInputFile* ZModflowData::AddInputFile(const QString& fileType, const QString& fileName, const QString& unit)
{
    auto entry = std::make_unique<ModflowInputFile>();
    entry->fileType = fileType.toLower();
    entry->fileName = fileName;
    entry->unit = unit;
    inputFiles.push_back(std::move(entry));
    return inputFiles.back().get();
}

void ZModflowData::ClearInputFiles()
{
    inputFiles.clear();
}

int ZModflowData::GetNumberOfColumns() const
{
    return discretization ? discretization->NCOL : -1;
}

int ZModflowData::GetNumberOfRows() const
{
    return discretization ? discretization->NROW : -1;
}

int ZModflowData::GetNumberOfLayers() const
{
    return discretization ? discretization->NLAY : -1;
}

int ZModflowData::GetNumberOfStressPeriods() const
{
    return discretization ? discretization->NPER : -1;
}

double ZModflowData::GetCellValue(int index3D, const QString& arrayName) const
{
    const int perLayer = discretization ? discretization->NCOL * discretization->NROW : 0;
    if (perLayer <= 0 || index3D < 0)
        return kNotAvailable;
    const int layer = index3D / perLayer;
    const int index = index3D % perLayer;
    if (layer >= discretization->NLAY)
        return kNotAvailable;
    if (arrayName.compare(QLatin1String("MDT_IBOUND"), Qt::CaseInsensitive) == 0 && layer == currentLayer
        && currentLayerIBOUND.size() == perLayer)
        return currentLayerIBOUND[index];
    QList<double> values;
    if (!cellArrays.layerArray(m_id, arrayName, layer, perLayer, values))
        return kNotAvailable;
    return values[index];
}

// ---------------------------------------------------------------------------------------------
// The project document
//
// Each element's attributes are visited in written order by one function that both the writer
// and the reader use: visit(name, field) writes the field, or reads it when the attribute is
// there.

namespace {

struct AttributeWriter {
    QXmlStreamWriter& writer;
    template <typename T>
    void operator()(const char* name, T& field) const { put(writer, name, field); }
};

struct AttributeReader {
    QXmlStreamAttributes attributes;
    template <typename T>
    void operator()(const char* name, T& field) const { take(attributes, name, field); }
    void operator()(const char* name, QStringList& field) const { takeList(attributes, name, field); }
};

template <typename Visit>
void visitDefaultValues(ZModflowData& m, const Visit& visit)
{
    for (const auto& [name, field] : kDefaultFields)
        visit(name, m.defaultValues.*field);
    visit("defaultRetardationFactor", m.defaultRetardationFactor);
    visit("defaultPorosity", m.defaultPorosity);
    visit("rncols", m.rncols);
    visit("rnrows", m.rnrows);
    visit("rnpoints", m.rnpoints);
    visit("rnarea", m.rnarea);
    visit("rxmin", m.rxmin);
    visit("rxmax", m.rxmax);
    visit("rymin", m.rymin);
    visit("rymax", m.rymax);
    visit("rExcludeInactiveCells", m.rExcludeInactiveCells);
    visit("exportFormat", m.exportFormat);
    visit("importFormat", m.importFormat);
}

template <typename Visit>
void visitCamera(ZCamera& camera, const Visit& visit)
{
    visit("initialized", camera.initialized);
    visit("position", camera.position);
    visit("focalPoint", camera.focalPoint);
    visit("viewUp", camera.viewUp);
    visit("viewAngle", camera.viewAngle);
    visit("parallelScale", camera.parallelScale);
}

template <typename Visit>
void visitSections(QMap<QString, bool>& sections, const char* const* names, size_t count, const Visit& visit)
{
    for (size_t i = 0; i < count; ++i)
        visit(names[i], sections[QLatin1String(names[i])]);
}

template <typename Visit>
void visitDescriptions(QMap<QString, QString>& descriptions, const Visit& visit)
{
    for (const char* array : kDescribedArrays) {
        const QByteArray key = descriptionKey(array).toLatin1();
        visit(key.constData(), descriptions[QLatin1String(key)]);
    }
}

}  // namespace

// "ModelSetting": the child lists and the item's states travel in the given variables.
template <typename Visit>
void ZModflowData::visitModelSetting(const Visit& visit, ChildObjects& children, bool& on, bool& open)
{
    visit("dataVersion", dataVersion);
    visit("Heading1", Heading1);
    visit("Heading2", Heading2);
    visit("InstanceSaved", InstanceSaved);
    visit("HDRY", HDRY);
    visit("HNOFLOW", HNOFLOW);
    visit("IPHDRY", IPHDRY);
    visit("nXItems", nXItems);
    visit("ObjectTypes", children.types);
    visit("Guids", children.ids);
    visit("DisplayNames", children.names);
    visit("ModflowVersion", ModflowVersion);
    visit("freeFormatInput", freeFormatInput);
    visit("XSectionInput", XSectionInput);
    visit("verticalExaggerationCXSection", verticalExaggerationCXSection);
    visit("verticalExaggerationRXSection", verticalExaggerationRXSection);
    visit("currentLayer", currentLayer);
    visit("currentRow", currentRow);
    visit("currentColumn", currentColumn);
    visit("currentStressPeriod", currentStressPeriod);
    visit("currentTimeStep", currentTimeStep);
    visit("currentSpeciesIndex", currentSpeciesIndex);
    visit("isOn", on);
    visit("isOpen", open);
    visit("wrapOption", wrapOption);
    visit("MagicNumber", MagicNumber);
    visit("STOPERROR", STOPERROR);
    visit("STOPER", STOPER);
    visit("lastFindColumn", lastFindColumn);
    visit("lastFindRow", lastFindRow);
}

// "MiscSetting" up to the package flags.
template <typename Visit>
void ZModflowData::visitMiscSetting(const Visit& visit)
{
    visit("m_bAnimated", m_bAnimated);
    visit("m_bTemporalDataAvailable", m_bTemporalDataAvailable);
    visit("DisplayModelBeforeSimulationStart", DisplayModelBeforeSimulationStart);
    visit("DisplayModelAfterSimulationEnd", DisplayModelAfterSimulationEnd);
    visit("currentStressPeriod", currentStressPeriod);
    visit("currentTimeStep", currentTimeStep);
    visit("SelectedModflowSolver", SelectedModflowSolver);
    visit("binaryFileChecksum", binaryFileChecksum);
    visit("PrimaryFlowPackage", PrimaryFlowPackage);
}

// The package flags after "iDiscretization": the fixed five, then the other registered kinds.
QStringList ZModflowData::ownedPackageFlags()
{
    QStringList flags;
    for (const char* flag : kOwnedPackageFlags)
        flags << QLatin1String(flag);
    for (const OwnedPackageKind& kind : ownedKinds())
        if (!flags.contains(kind.flag))
            flags << kind.flag;
    return flags;
}

ZModflowPackage* ZModflowData::ownedPackage(const QString& flag) const
{
    for (const OwnedPackageKind& kind : ownedKinds())
        if (kind.flag == flag && kind.find)
            return kind.find(*this);
    return nullptr;
}

ZModflowData::ChildObjects ZModflowData::treeChildren() const
{
    ChildObjects children;
    if (!modelItem)
        return children;
    for (ZItemLink* item : modelItem->subtreeLinks()) {
        if (ZObjectData* child = item->getData()) {
            children.objects << child;
            children.types << child->m_qsObjectType;
            children.ids << child->m_id;
            children.names << item->caption();
        }
    }
    return children;
}

QByteArray ZModflowData::composeXML()
{
    ChildObjects children = treeChildren();
    return composeDocument(true, [&](QXmlStreamWriter& writer) { writeOwnElements(writer, children); });
}

bool ZModflowData::writeXML()
{
    if (editingData)
        editingData->FinishEdit(false);
    const ChildObjects children = treeChildren();
    for (ZObjectData* child : children.objects)
        child->writeXML();  // a child reports its own failure
    InstanceSaved = true;
    dataVersion = QLatin1String(kDataVersion);
    nXItems = children.objects.size();
    return storeDocument(composeXML()) && writeOwnedPackages();
}

bool ZModflowData::writeOwnedPackages()
{
    if (discretization && !discretization->writeXML())
        return false;
    for (const OwnedPackageKind& kind : ownedKinds()) {
        ZModflowPackage* package = kind.find ? kind.find(*this) : nullptr;
        if (package && !package->writeXML())
            return false;
    }
    return true;
}

void ZModflowData::writeOwnElements(QXmlStreamWriter& writer, ChildObjects& children)
{
    const AttributeWriter visit{writer};
    ZFDModel::writeCommonDataXML(writer);  // "ZFDModelDetails"

    bool on = m_pItem ? m_pItem->isOn() : true;
    bool open = m_pItem ? m_pItem->isExpanded() : true;
    writer.writeStartElement("ModelSetting");
    visitModelSetting(visit, children, on, open);
    writer.writeEndElement();

    writer.writeStartElement("ModelDescription");
    visitDescriptions(descriptions, visit);
    writer.writeEndElement();
    writer.writeStartElement("DefaultValues");
    visitDefaultValues(*this, visit);
    writer.writeEndElement();
    writer.writeStartElement("RowCamera");
    visitCamera(RowCamera, visit);
    writer.writeEndElement();
    writer.writeStartElement("ColumnCamera");
    visitCamera(ColumnCamera, visit);
    writer.writeEndElement();
    writer.writeStartElement("PropertyTable");
    visitSections(propertyTableExpanded, kPropertyTableSections, std::size(kPropertyTableSections), visit);
    writer.writeEndElement();
    writer.writeStartElement("SettingTable");
    visitSections(settingTableExpanded, kSettingTableSections, std::size(kSettingTableSections), visit);
    writer.writeEndElement();

    writer.writeStartElement("MiscSetting");
    visitMiscSetting(visit);
    put(writer, "iDiscretization", discretization ? 1 : 0);
    for (const QString& flag : ownedPackageFlags())
        writer.writeAttribute(flag, toBase64Value(ownedPackage(flag) ? 1 : 0));
    writer.writeEndElement();

    for (const bool onOff : {true, false}) {
        writer.writeStartElement(onOff ? "FolderOnOffState" : "FolderOpenCloseState");
        for (const QString& key : ZModelTreeLink::folderKeys()) {
            ZItemLink* folder = modelItem ? modelItem->childFolderLink(key) : nullptr;
            const bool state = folder && (onOff ? folder->isOn() : folder->isExpanded());
            writer.writeAttribute(key, toBase64Value(state));
        }
        writer.writeEndElement();
    }
}

bool ZModflowData::readXML()
{
    if (!m_qsStorageKey.contains(QLatin1String("_XML")))
        return false;
    QByteArray document;
    loadDocument(document);
    QString error;
    if (!readDocument(document, &error)) {
        if (!error.isEmpty())
            UserInteraction::error(error);
        return false;
    }
    restoreOwnedPackages();
    LoadCurrentLayerICBOUND();
    LoadCurrentLayerIBOUND();
    if (modelItem && storedChildren.types.size() == storedChildren.ids.size()) {
        for (int i = 0; i < storedChildren.types.size(); ++i)
            modelItem->RestoreChildItem(storedChildren.types[i], storedChildren.ids[i]);
    }
    return true;
}

bool ZModflowData::readDocument(const QByteArray& document, QString* error)
{
    existenceFlags.clear();
    storedChildren = ChildObjects();
    const bool parsed = parseDocument(document, [this](QXmlStreamReader& reader) {
        const QStringRef name = reader.name();
        const AttributeReader visit{reader.attributes()};
        if (name == QLatin1String("ZFDModelDetails")) {
            ZFDModel::readCommonDataXML(reader, false);
            return;
        }
        if (name == QLatin1String("ModelSetting"))
            readModelSetting(visit.attributes);
        else if (name == QLatin1String("ModelDescription"))
            visitDescriptions(descriptions, visit);
        else if (name == QLatin1String("DefaultValues"))
            visitDefaultValues(*this, visit);
        else if (name == QLatin1String("RowCamera"))
            visitCamera(RowCamera, visit);
        else if (name == QLatin1String("ColumnCamera"))
            visitCamera(ColumnCamera, visit);
        else if (name == QLatin1String("PropertyTable"))
            visitSections(propertyTableExpanded, kPropertyTableSections, std::size(kPropertyTableSections), visit);
        else if (name == QLatin1String("SettingTable"))
            visitSections(settingTableExpanded, kSettingTableSections, std::size(kSettingTableSections), visit);
        else if (name == QLatin1String("MiscSetting"))
            readMiscSetting(visit.attributes);
        else if (name == QLatin1String("FolderOnOffState") || name == QLatin1String("FolderOpenCloseState"))
            readFolderStates(visit.attributes, name == QLatin1String("FolderOnOffState"));
        reader.skipCurrentElement();
    });
    if (m_pItem) {
        m_pItem->setExpanded(m_bXItemExpanded);
        m_pItem->setOn(m_bXItemOn);
    }
    if (parsed)
        return true;
    bool prematureEnd = false;
    QString reason = documentError(document, prematureEnd);
    if (reason.isEmpty())
        reason = QStringLiteral("no model document");
    if (error)
        *error = prematureEnd ? QString() : QStringLiteral("%1: %2").arg("ZModflowData::readXML", reason);
    existenceFlags.clear();
    return false;
}

void ZModflowData::readModelSetting(const QXmlStreamAttributes& attributes)
{
    const AttributeReader visit{attributes};
    // Defaults of the keys that do not keep the current value when absent.
    InstanceSaved = true;
    nXItems = 0;
    bool on = true;
    bool open = true;
    visit("verticalExaggeration", verticalExaggerationRXSection);  // the older single key
    visitModelSetting(visit, storedChildren, on, open);
    if (m_pItem) {
        m_pItem->setOn(on);
        m_pItem->setExpanded(open);
    }
    bool isNumber = false;
    const double version = dataVersion.toDouble(&isNumber);
    if (!isNumber || version < 1.01)
        oldDataVersion = true;
}

void ZModflowData::readMiscSetting(const QXmlStreamAttributes& attributes)
{
    const AttributeReader visit{attributes};
    visitMiscSetting(visit);
    QStringList flags = ownedPackageFlags();
    flags.prepend(QStringLiteral("iDiscretization"));
    for (const QString& flag : flags)
        existenceFlags.insert(flag, fromBase64Value(attributes.value(flag).toString(), 0));
}

void ZModflowData::readFolderStates(const QXmlStreamAttributes& attributes, bool onOff)
{
    for (const QString& key : ZModelTreeLink::folderKeys()) {
        ZItemLink* folder = modelItem ? modelItem->childFolderLink(key) : nullptr;
        if (!folder)
            continue;
        const bool state = fromBase64Value(attributes.value(key).toString(), true);
        if (onOff)
            folder->setOn(state);
        else
            folder->setExpanded(state);
    }
}

// The discretization first, then the owned packages in their registration order; each loads
// its own stored settings.
void ZModflowData::restoreOwnedPackages()
{
    if (existenceFlags.value(QStringLiteral("iDiscretization")) != 0 && !discretization)
        new ZModflowDiscretization(this);
    for (const OwnedPackageKind& kind : ownedKinds()) {
        if (existenceFlags.value(kind.flag) == 0 || !kind.create)
            continue;
        if (!kind.find || !kind.find(*this))
            kind.create(*this);
    }
}

// --- Result readers ------------------------------------------------------------------------------

ZModflowHeadResult* ZModflowData::GetHeadResult()
{
    if (!headResult)
        headResult = std::make_unique<ZModflowHeadResult>(this);
    headResult->setFilePath(GetModelFolderPath(false) + headFileName);
    return headResult.get();
}

ZModflowDrawdownResult* ZModflowData::GetDrawdownResult()
{
    if (!drawdownResult)
        drawdownResult = std::make_unique<ZModflowDrawdownResult>(this);
    drawdownResult->setFilePath(GetModelFolderPath(false) + drawdownFileName);
    return drawdownResult.get();
}

ZModflowFlowResult* ZModflowData::GetFlowResult()
{
    if (!flowResult)
        flowResult = std::make_unique<ZModflowFlowResult>(this);
    flowResult->setFilePath(GetModelFolderPath(false) + budgetFileName);
    return flowResult.get();
}

bool ZModflowData::CheckFlowResult(const QString& term, bool showMessage)
{
    ZModflowFlowResult* reader = GetFlowResult();
    reader->ScanBudgetFile(term);
    if (!reader->GetIndex(term).isEmpty())
        return true;
    if (showMessage)
        UserInteraction::warning(QStringLiteral(
            "Could not create contours.\nThe flow result file does not exist or does not contain valid data.\n\n"));
    return false;
}
