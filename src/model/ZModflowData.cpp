/*
 * Keeps the state of one Modflow model and moves it to and from a stored XML document. writeXML
 * saves the tree children first, then the model's document, then its packages. readXML parses the
 * document, creates the packages its flags name, loads the current layer's arrays and restores the
 * children last. Package kinds sit in one process-wide list that both directions walk, so a kind
 * must be registered before a model is read. The model owns its packages, and RemoveModel deletes
 * them.
 */
#include "model/ZModflowData.h"

#include "model/ModelMessages.h"
#include "model/XModflowItem.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowPackage.h"
#include "model/ZModflowUtility.h"
#include "app/XEnum.h"
#include "common/Base64ValueCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Stamped into each saved document; readModelSetting marks anything below 1.01 as old, so the two
// places belong together.
const char* const kDataVersion = "1.01";

// The data arrays that carry a free description, in written order.
const char* const kDescribedArrays[] = {
    "IBOUND", "ICBOUND", "CellTop", "CellBottom", "CellGeometry", "StartingHead", "HK", "VK", "Ss",
    "HANI", "VANI", "T", "VCONT", "S", "Sy", "Porosity", "RetardationFactor", "MT3DDSP_AL",
    "BulkDensity", "StopZone", "SandBox1", "SandBox2", "SandBox3", "TransientSandBox1",
    "TransientSandBox2", "TransientSandBox3", "GSFLOW_SurfaceElevation", "GSFLOW_HRUIDXGRID",
};

// These strings serve both as map keys and as attribute names. Renaming one makes the state stored
// under the old name unreadable, and the section falls back to expanded.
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

// "HK" becomes "MDT_HK_Description", used as map key and attribute name alike.
QString descriptionKey(const char* array)
{
    return QStringLiteral("MDT_%1_Description").arg(QLatin1String(array));
}

using DefaultField = double ZModflowData::DefaultPropertyValues::*;
// Pairs each attribute name with its member, so that reading and writing walk the same list and
// cannot drift apart.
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

// Unlike take, this passes no fallback, so the old content of the list is not kept when the
// attribute is absent.
void takeList(const QXmlStreamAttributes& attributes, const char* name, QStringList& field)
{
    field = fromBase64Value(attributes.value(QLatin1String(name)).toString());
}

void writeCamera(QXmlStreamWriter& writer, const char* element, const ZCamera& camera)
{
    writer.writeStartElement(QLatin1String(element));
    put(writer, "initialized", camera.initialized);
    put(writer, "position", camera.position);
    put(writer, "focalPoint", camera.focalPoint);
    put(writer, "viewUp", camera.viewUp);
    put(writer, "viewAngle", camera.viewAngle);
    put(writer, "parallelScale", camera.parallelScale);
    writer.writeEndElement();
}

// Uses the same keys as writeCamera; a key added to one must be added to the other.
void readCamera(const QXmlStreamAttributes& a, ZCamera& camera)
{
    take(a, "initialized", camera.initialized);
    take(a, "position", camera.position);
    take(a, "focalPoint", camera.focalPoint);
    take(a, "viewUp", camera.viewUp);
    take(a, "viewAngle", camera.viewAngle);
    take(a, "parallelScale", camera.parallelScale);
}

// A function-local static is built on first use, so kinds can be registered during static
// initialization of other source files, in whatever order that runs.
QList<ZModflowData::OwnedPackageKind>& ownedKinds()
{
    static QList<ZModflowData::OwnedPackageKind> kinds;
    return kinds;
}

// The first error of a document that the object reader refused, and whether it is only that
// the document ended early (an empty or missing row).
QString documentError(const QByteArray& document, bool& prematureEnd)
{
    // Parses the document again from the start with a plain reader. atEnd also becomes true on an
    // error, so the loop stops at the first one.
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

// The order matters. The default settings come first so that stored values can replace them, and
// the item must know its model before readXML, which restores children through that item. A model
// without a stored document keeps the defaults and the id chosen here.
ZModflowData::ZModflowData(XModflowItem* item, const QString& databaseKey) : ZFDModel(item)
{
    initializeSettings();
    m_qsStorageKey = databaseKey;
    const Environment& env = environment();
    const QString projectPath = env.projectPath ? env.projectPath() : QString();
    const QString baseName = QFileInfo(projectPath).baseName();
    // baseName stops at the first dot, so a project file "site.v2.db" gives ids that start with
    // "site_".
    m_id = chooseModelId(projectFolderPath(), baseName.isEmpty() ? QStringLiteral("untitled") : baseName,
                         item ? item->siblingModelIds() : QStringList());
    modelItem = item;
    if (item)
        item->adoptModel(this);
    readXML();
}

// Fills the maps with all known keys. readDocument walks the keys already in the two expansion
// maps, so a section not inserted here would not be read back.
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

// The model owns its packages and its discretization; each one leaves the lists as it goes.
ZModflowData::~ZModflowData()
{
    RemoveModel();
}

// Can be called more than once, as the destructor calls it again: the lists are then empty and the
// pointers null. It also removes the model's binary folder from disk, and leaves the rest of the
// model folder in place.
void ZModflowData::RemoveModel()
{
    // Works on a copy with the member list already cleared, so that nothing changes the list while
    // it is being walked.
    const QList<ZModflowPackage*> owned = packages;
    packages.clear();
    for (ZModflowPackage* package : owned) {
        package->model = nullptr;  // its destructor then leaves the model's lists alone
        // The discretization is normally in the list too; without this reset the delete after the
        // loop would free it a second time.
        if (package == discretization)
            discretization = nullptr;
        if (package == editingData)
            editingData = nullptr;
        delete package;
    }
    delete discretization;  // one that never joined the list
    discretization = nullptr;
    // Both parts are needed to form the path. With an empty id it would name a "binary" folder
    // directly in the project folder, and with an empty project folder one below the file system
    // root.
    if (!m_id.isEmpty() && !projectFolderPath().isEmpty())
        QDir(GetBinaryFolder(false)).removeRecursively();
    packages.clear();
    inputFiles.clear();
    currentLayerIBOUND.clear();
    currentLayerICBOUND.clear();
}

// An explicitly set folder wins over the directory of the project file. The result is empty when
// neither is known.
QString ZModflowData::projectFolderPath() const
{
    if (!projectFolder.isEmpty())
        return projectFolder;
    const Environment& env = environment();
    const QString path = env.projectPath ? env.projectPath() : QString();
    return path.isEmpty() ? QString() : QFileInfo(path).path();
}

// A candidate must be unused both among the given ids and as a file or folder on disk. If "demo_1"
// is taken by a sibling and a folder "demo_2" exists, the result is "demo_3".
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
        // A kind with a known flag replaces the old entry in place, so it keeps its position and
        // with it the order of restoring and writing.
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

// Returns false, with the discretization deleted again, when there is no fill function or it
// declines. A grid that cannot be stored is reported, but the model is still set up and the result
// is true.
bool ZModflowData::InitializeNewModel(const std::function<bool(ZModflowDiscretization&)>& fill)
{
    // The constructor attaches the new object to the model, which is why the pointer can be read
    // from the member right after.
    if (!discretization)
        new ZModflowDiscretization(this);
    ZModflowDiscretization* dis = discretization;
    if (!fill || !fill(*dis)) {
        delete dis;
        return false;
    }
    if (!dis->BuildNewModelGrid())
        ModelMessages::error(QStringLiteral("The grid of the new model could not be stored."));
    dis->writeXML();
    m_endDateTime = dis->GetEndDateTime();
    m_bAnimated = false;
    currentStressPeriod = 0;
    currentTimeStep = 0;
    // Starts at the end of the first time step, or at the model's start time if that date is not
    // valid.
    m_currentDateTime = dis->GetTimeStepEndDateTime(0, 0);
    if (!m_currentDateTime.isValid())
        m_currentDateTime = m_startDateTime;
    return true;
}

int ZModflowData::CountTreeItems()
{
    // Starts at 1 for the model itself; tree items without data are not counted.
    int count = 1;
    if (!modelItem)
        return count;
    for (XItem* item : modelItem->subtreeItems())
        if (item->getData())
            ++count;
    return count;
}

// Counts along columns, then rows, then layers, all from zero. With 10 columns and 5 rows, layer
// 2, row 3, column 4 gives (5 * 2 + 3) * 10 + 4 = 134. It needs a discretization, since the sizes
// are -1 without one.
int ZModflowData::GetCurrentCellIndex3D() const
{
    const int ncol = GetNumberOfColumns();
    const int nrow = GetNumberOfRows();
    return (nrow * currentLayer + currentRow) * ncol + currentColumn;
}

// Afterwards the list is either empty, when there is no grid, or holds exactly one value per cell
// of the layer. It must run again after currentLayer changes, because GetCellValue answers from
// this list for whatever layer is current.
void ZModflowData::LoadCurrentLayerIBOUND()
{
    const int cells = discretization ? discretization->NCOL * discretization->NROW : 0;
    currentLayerIBOUND.clear();
    if (cells <= 0)
        return;
    QList<double> values;
    // A stored array of another length, such as one from a different grid size, is treated like a
    // missing one and replaced by ones.
    if (ZModflowUtility::readDoubleList(m_id, QStringLiteral("ModelData"), QStringLiteral("MDT_IBOUND"),
                                        currentLayer, -1, -1, values)
        && values.size() == cells)
        currentLayerIBOUND = values;
    else
        currentLayerIBOUND = QVector<double>(cells, 1.0).toList();
}

// Follows the same rules as the IBOUND list: empty without a grid, otherwise full length, with
// ones where no fitting array is stored.
void ZModflowData::LoadCurrentLayerICBOUND()
{
    const int cells = discretization ? discretization->NCOL * discretization->NROW : 0;
    currentLayerICBOUND.clear();
    if (cells <= 0)
        return;
    QList<double> values;
    if (ZModflowUtility::readDoubleList(m_id, QStringLiteral("ModelData"), QStringLiteral("MDT_ICBOUND"),
                                        currentLayer, -1, -1, values)
        && values.size() == cells)
        currentLayerICBOUND = values;
    else
        currentLayerICBOUND = QVector<double>(cells, 1.0).toList();
}

// Gives the first match in list order, or null.
ZModflowPackage* ZModflowData::GetIBSPackage() const
{
    for (ZModflowPackage* package : packages)
        if (package->m_Type == XEnum::MDT_IBS)
            return package;
    return nullptr;
}

// Changes flags and time stamps in memory only; nothing is written to storage here.
void ZModflowData::MarkPackagesModified(int dataType)
{
    for (ZModflowPackage* package : packages) {
        if (package->dependsOnDataTypes.contains(dataType)) {
            package->modified = true;
            package->ModifiedDateTime = QDateTime::currentDateTime();
        }
    }
}

// Option 2 gives 20 values; an option outside 1 to 4 gives 0.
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

// Only builds the path unless create is set; a project in "/work" and the id "demo_1" give
// "/work/demo_1".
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
    // The model folder need not be created separately, because mkpath also makes missing parents.
    const QString folder = GetModelFolder(false) + "/binary";
    if (create)
        QDir().mkpath(folder);
    return folder;
}

ModflowInputFile* ZModflowData::GetInputFileByType(const QString& type) const
{
    // AddInputFile stores types in lower case, so the wanted type has to be lowered as well. The
    // first match wins.
    const QString wanted = type.toLower();
    for (const auto& entry : inputFiles)
        if (entry->fileType == wanted)
            return entry.get();
    return nullptr;
}

ModflowInputFile* ZModflowData::GetInputFileByUnit(const QString& unit) const
{
    // Units are compared as text, so "7" and "07" are different units.
    for (const auto& entry : inputFiles)
        if (entry->unit == unit)
            return entry.get();
    return nullptr;
}

// Does not look for an existing entry; with duplicates the lookups return the one added first. The
// list owns the entry, and the returned pointer survives later additions because each entry is a
// separate heap object. It dies with ClearInputFiles or RemoveModel.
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
    // Like the other size getters, -1 stands for a model without a discretization.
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

// Splits the index back into layer and cell: with 50 cells per layer, 134 is layer 2, cell 34.
// Without a grid, with an index outside it or with no readable array the result is kNotAvailable.
double ZModflowData::GetCellValue(int index3D, const QString& arrayName) const
{
    const int perLayer = discretization ? discretization->NCOL * discretization->NROW : 0;
    if (perLayer <= 0 || index3D < 0)
        return kNotAvailable;
    const int layer = index3D / perLayer;
    const int index = index3D % perLayer;
    if (layer >= discretization->NLAY)
        return kNotAvailable;
    // The current layer's IBOUND comes from memory. The size check guards the access below against
    // a list that was not loaded or belongs to another grid size.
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

QByteArray ZModflowData::composeXML()
{
    // The three lists run in parallel: the same position in each describes the same child, which
    // is how readXML pairs types with ids.
    QStringList types, ids, names;
    if (modelItem) {
        for (XItem* item : modelItem->subtreeItems()) {
            ZObjectData* child = item->getData();
            if (!child)
                continue;
            types << child->m_qsObjectType;
            ids << child->m_id;
            names << item->text(0);
        }
    }
    return composeDocument(true, [&](QXmlStreamWriter& writer) { writeOwnElements(writer, types, ids, names); });
}

bool ZModflowData::writeXML()
{
    // Ends a running package edit first, so that it is closed before anything is saved.
    if (editingData)
        editingData->FinishEdit(false);
    int written = 0;
    if (modelItem) {
        for (XItem* item : modelItem->subtreeItems()) {
            if (ZObjectData* child = item->getData()) {
                child->writeXML();  // a child reports its own failure
                ++written;
            }
        }
    }
    // These three fields are part of the document, so they must be set before composeXML runs.
    InstanceSaved = true;
    dataVersion = QLatin1String(kDataVersion);
    nXItems = written;
    bool ok = storeDocument(composeXML());
    // The packages are written only if the model's own document was stored.
    return ok && writeOwnedPackages();
}

// Stops at the first failure, so packages later in the order stay unwritten. A kind without a find
// function, or whose package is absent, is skipped.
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

// The element and attribute names here are the ones readDocument looks for, so both sides must
// change together.
void ZModflowData::writeOwnElements(QXmlStreamWriter& writer, const QStringList& types, const QStringList& ids,
                                    const QStringList& names)
{
    ZFDModel::writeCommonDataXML(writer);  // "ZFDModelDetails"
    writeModelSetting(writer, types, ids, names);

    writer.writeStartElement("ModelDescription");
    for (const char* array : kDescribedArrays) {
        const QString key = descriptionKey(array);
        writer.writeAttribute(key, toBase64Value(descriptions.value(key)));
    }
    writer.writeEndElement();

    writer.writeStartElement("DefaultValues");
    for (const auto& [name, field] : kDefaultFields)
        put(writer, name, defaultValues.*field);
    put(writer, "defaultRetardationFactor", defaultRetardationFactor);
    put(writer, "defaultPorosity", defaultPorosity);
    put(writer, "rncols", rncols);
    put(writer, "rnrows", rnrows);
    put(writer, "rnpoints", rnpoints);
    put(writer, "rnarea", rnarea);
    put(writer, "rxmin", rxmin);
    put(writer, "rxmax", rxmax);
    put(writer, "rymin", rymin);
    put(writer, "rymax", rymax);
    put(writer, "rExcludeInactiveCells", rExcludeInactiveCells);
    put(writer, "exportFormat", exportFormat);
    put(writer, "importFormat", importFormat);
    writer.writeEndElement();

    writeCamera(writer, "RowCamera", RowCamera);
    writeCamera(writer, "ColumnCamera", ColumnCamera);

    writer.writeStartElement("PropertyTable");
    for (const char* section : kPropertyTableSections)
        put(writer, section, propertyTableExpanded.value(QLatin1String(section), true));
    writer.writeEndElement();
    writer.writeStartElement("SettingTable");
    for (const char* section : kSettingTableSections)
        put(writer, section, settingTableExpanded.value(QLatin1String(section), true));
    writer.writeEndElement();

    writer.writeStartElement("MiscSetting");
    put(writer, "m_bAnimated", m_bAnimated);
    put(writer, "m_bTemporalDataAvailable", m_bTemporalDataAvailable);
    put(writer, "DisplayModelBeforeSimulationStart", DisplayModelBeforeSimulationStart);
    put(writer, "DisplayModelAfterSimulationEnd", DisplayModelAfterSimulationEnd);
    put(writer, "currentStressPeriod", currentStressPeriod);
    put(writer, "currentTimeStep", currentTimeStep);
    put(writer, "SelectedModflowSolver", SelectedModflowSolver);
    put(writer, "binaryFileChecksum", binaryFileChecksum);
    put(writer, "PrimaryFlowPackage", PrimaryFlowPackage);
    // Tells restoreOwnedPackages whether to create a discretization when the document is read
    // back.
    put(writer, "iDiscretization", discretization ? 1 : 0);
    // Collects the fixed flags first, then flags of registered kinds that are not among them, so
    // no name is written twice; a repeated attribute would make the XML ill-formed.
    QStringList flags;
    for (const char* flag : kOwnedPackageFlags)
        flags << QLatin1String(flag);
    for (const OwnedPackageKind& kind : ownedKinds())
        if (!flags.contains(kind.flag))
            flags << kind.flag;
    for (const QString& flag : flags) {
        // A fixed flag without a registered kind, or whose package is absent, is still written,
        // with the value 0.
        bool present = false;
        for (const OwnedPackageKind& kind : ownedKinds())
            if (kind.flag == flag && kind.find && kind.find(*this))
                present = true;
        writer.writeAttribute(flag, toBase64Value(present ? 1 : 0));
    }
    writer.writeEndElement();

    // Writes two elements with the same keys, one for the on state and one for the expanded state.
    // A folder that does not exist is written as false.
    for (const bool onOff : {true, false}) {
        writer.writeStartElement(onOff ? "FolderOnOffState" : "FolderOpenCloseState");
        for (const QString& key : XModflowItem::folderKeys()) {
            XItem* folder = modelItem ? modelItem->childFolder(key) : nullptr;
            const bool state = folder && (onOff ? folder->isOn() : folder->isExpanded());
            writer.writeAttribute(key, toBase64Value(state));
        }
        writer.writeEndElement();
    }
}

void ZModflowData::writeModelSetting(QXmlStreamWriter& writer, const QStringList& types, const QStringList& ids,
                                     const QStringList& names)
{
    writer.writeStartElement("ModelSetting");
    put(writer, "dataVersion", dataVersion);
    put(writer, "Heading1", Heading1);
    put(writer, "Heading2", Heading2);
    put(writer, "InstanceSaved", InstanceSaved);
    put(writer, "HDRY", HDRY);
    put(writer, "HNOFLOW", HNOFLOW);
    put(writer, "IPHDRY", IPHDRY);
    put(writer, "nXItems", nXItems);
    put(writer, "ObjectTypes", types);
    put(writer, "Guids", ids);
    put(writer, "DisplayNames", names);
    put(writer, "ModflowVersion", ModflowVersion);
    put(writer, "freeFormatInput", freeFormatInput);
    put(writer, "XSectionInput", XSectionInput);
    put(writer, "verticalExaggerationCXSection", verticalExaggerationCXSection);
    put(writer, "verticalExaggerationRXSection", verticalExaggerationRXSection);
    put(writer, "currentLayer", currentLayer);
    put(writer, "currentRow", currentRow);
    put(writer, "currentColumn", currentColumn);
    put(writer, "currentStressPeriod", currentStressPeriod);
    put(writer, "currentTimeStep", currentTimeStep);
    put(writer, "currentSpeciesIndex", currentSpeciesIndex);
    // Without a tree item the model is stored as on and open, the same values that reading assumes
    // for absent attributes.
    put(writer, "isOn", m_pItem ? m_pItem->isOn() : true);
    put(writer, "isOpen", m_pItem ? m_pItem->isExpanded() : true);
    put(writer, "wrapOption", wrapOption);
    // Converted to unsigned int here and read through one as well, so that both directions use the
    // same stored type.
    put(writer, "MagicNumber", static_cast<unsigned int>(MagicNumber));
    put(writer, "STOPERROR", STOPERROR);
    put(writer, "STOPER", STOPER);
    put(writer, "lastFindColumn", lastFindColumn);
    put(writer, "lastFindRow", lastFindRow);
    writer.writeEndElement();
}

bool ZModflowData::readXML()
{
    // A key without "_XML" names no stored document, so nothing is read and no error is reported.
    if (!m_qsStorageKey.contains(QLatin1String("_XML")))
        return false;
    QByteArray document;
    loadDocument(document);
    QString error;
    if (!readDocument(document, &error)) {
        // An empty error text means the document merely ended early, as an empty row does. That
        // gives false without a message.
        if (!error.isEmpty())
            ModelMessages::error(error);
        return false;
    }
    // The packages come before the layer arrays, because the array length is NCOL times NROW of
    // the restored discretization.
    restoreOwnedPackages();
    LoadCurrentLayerICBOUND();
    LoadCurrentLayerIBOUND();
    // Types and ids are matched by position, so lists of different length cannot be paired and no
    // child is restored.
    if (modelItem && childTypes.size() == childIds.size()) {
        for (int i = 0; i < childTypes.size(); ++i)
            modelItem->RestoreChildItem(childTypes[i], childIds[i]);
    }
    return true;
}

bool ZModflowData::readDocument(const QByteArray& document, QString* error)
{
    // Clears what an earlier read left behind, so that old flags and children cannot mix with
    // those of this document.
    existenceFlags.clear();
    childTypes.clear();
    childIds.clear();
    const bool parsed = parseDocument(document, [this](QXmlStreamReader& reader) {
        // The name refers to text held by the reader, so it is compared before a branch moves the
        // reader on. Each branch must also consume its element, or parsing would go on inside it.
        const QStringRef name = reader.name();
        if (name == QLatin1String("ZFDModelDetails")) {
            ZFDModel::readCommonDataXML(reader, false);
            return;
        }
        if (name == QLatin1String("ModelSetting"))
            readModelSetting(reader);
        else if (name == QLatin1String("MiscSetting"))
            readMiscSetting(reader);
        else if (name == QLatin1String("FolderOnOffState") || name == QLatin1String("FolderOpenCloseState"))
            readFolderStates(reader, name == QLatin1String("FolderOnOffState"));
        else {
            const QXmlStreamAttributes a = reader.attributes();
            if (name == QLatin1String("ModelDescription")) {
                for (const char* array : kDescribedArrays) {
                    const QString key = descriptionKey(array);
                    descriptions[key] = fromBase64Value(a.value(key).toString(), descriptions.value(key));
                }
            } else if (name == QLatin1String("DefaultValues")) {
                for (const auto& [field, member] : kDefaultFields)
                    take(a, field, defaultValues.*member);
                take(a, "defaultRetardationFactor", defaultRetardationFactor);
                take(a, "defaultPorosity", defaultPorosity);
                take(a, "rncols", rncols);
                take(a, "rnrows", rnrows);
                take(a, "rnpoints", rnpoints);
                take(a, "rnarea", rnarea);
                take(a, "rxmin", rxmin);
                take(a, "rxmax", rxmax);
                take(a, "rymin", rymin);
                take(a, "rymax", rymax);
                take(a, "rExcludeInactiveCells", rExcludeInactiveCells);
                take(a, "exportFormat", exportFormat);
                take(a, "importFormat", importFormat);
            } else if (name == QLatin1String("RowCamera")) {
                readCamera(a, RowCamera);
            } else if (name == QLatin1String("ColumnCamera")) {
                readCamera(a, ColumnCamera);
            } else if (name == QLatin1String("PropertyTable") || name == QLatin1String("SettingTable")) {
                QMap<QString, bool>& sections =
                    name == QLatin1String("PropertyTable") ? propertyTableExpanded : settingTableExpanded;
                // Only sections already in the map are looked up; unknown attributes are ignored,
                // and a section without an attribute keeps its state.
                for (auto it = sections.begin(); it != sections.end(); ++it)
                    it.value() = fromBase64Value(a.value(it.key()).toString(), it.value());
            }
            reader.skipCurrentElement();
        }
    });
    // Runs after the whole document, and so after readModelSetting has applied isOn and isOpen to
    // the same item. It also runs when parsing failed.
    if (m_pItem) {
        m_pItem->setExpanded(m_bXItemExpanded);
        m_pItem->setOn(m_bXItemOn);
    }
    if (parsed)
        return true;
    bool prematureEnd = false;
    const QString reason = documentError(document, prematureEnd);
    if (error)
        *error = prematureEnd ? QString() : QStringLiteral("%1: %2").arg("ZModflowData::readXML", reason);
    // Without flags no package can be created from a broken document. Other fields that were read
    // before the error keep their new values.
    existenceFlags.clear();
    return false;
}

void ZModflowData::readModelSetting(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes a = reader.attributes();
    take(a, "dataVersion", dataVersion);
    take(a, "Heading1", Heading1);
    take(a, "Heading2", Heading2);
    // An absent attribute gives true here, whatever the field held before; nXItems likewise falls
    // back to 0.
    InstanceSaved = fromBase64Value(a.value("InstanceSaved").toString(), true);
    take(a, "HDRY", HDRY);
    take(a, "HNOFLOW", HNOFLOW);
    take(a, "IPHDRY", IPHDRY);
    nXItems = fromBase64Value(a.value("nXItems").toString(), 0);
    takeList(a, "ObjectTypes", childTypes);
    takeList(a, "Guids", childIds);
    take(a, "ModflowVersion", ModflowVersion);
    take(a, "freeFormatInput", freeFormatInput);
    take(a, "XSectionInput", XSectionInput);
    take(a, "verticalExaggerationCXSection", verticalExaggerationCXSection);
    // Read before the newer key, so that the newer one wins when a document has both.
    take(a, "verticalExaggeration", verticalExaggerationRXSection);  // the older single key
    take(a, "verticalExaggerationRXSection", verticalExaggerationRXSection);
    take(a, "currentLayer", currentLayer);
    take(a, "currentRow", currentRow);
    take(a, "currentColumn", currentColumn);
    take(a, "currentStressPeriod", currentStressPeriod);
    take(a, "currentTimeStep", currentTimeStep);
    take(a, "currentSpeciesIndex", currentSpeciesIndex);
    const bool on = fromBase64Value(a.value("isOn").toString(), true);
    const bool open = fromBase64Value(a.value("isOpen").toString(), true);
    take(a, "wrapOption", wrapOption);
    // Starts from the present value, so an absent attribute leaves MagicNumber unchanged.
    unsigned int magic = MagicNumber;
    take(a, "MagicNumber", magic);
    MagicNumber = magic;
    take(a, "STOPERROR", STOPERROR);
    take(a, "STOPER", STOPER);
    take(a, "lastFindColumn", lastFindColumn);
    take(a, "lastFindRow", lastFindRow);
    if (m_pItem) {
        m_pItem->setOn(on);
        m_pItem->setExpanded(open);
    }
    // A version that is missing from both document and field, or is not a number, counts as old.
    // "1.00" is old, "1.01" is not.
    bool isNumber = false;
    const double version = dataVersion.toDouble(&isNumber);
    if (!isNumber || version < 1.01)
        oldDataVersion = true;
    reader.skipCurrentElement();
}

void ZModflowData::readMiscSetting(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes a = reader.attributes();
    take(a, "m_bAnimated", m_bAnimated);
    take(a, "m_bTemporalDataAvailable", m_bTemporalDataAvailable);
    take(a, "DisplayModelBeforeSimulationStart", DisplayModelBeforeSimulationStart);
    take(a, "DisplayModelAfterSimulationEnd", DisplayModelAfterSimulationEnd);
    // The stress period and time step are stored in ModelSetting too; as MiscSetting is written
    // later, its values are the ones that remain.
    take(a, "currentStressPeriod", currentStressPeriod);
    take(a, "currentTimeStep", currentTimeStep);
    take(a, "SelectedModflowSolver", SelectedModflowSolver);
    take(a, "binaryFileChecksum", binaryFileChecksum);
    take(a, "PrimaryFlowPackage", PrimaryFlowPackage);
    existenceFlags.insert(QStringLiteral("iDiscretization"), fromBase64Value(a.value("iDiscretization").toString(), 0));
    // Only flags of registered kinds are picked up, and an absent one becomes 0, so a kind
    // registered after this point is not restored.
    for (const OwnedPackageKind& kind : ownedKinds())
        existenceFlags.insert(kind.flag, fromBase64Value(a.value(kind.flag).toString(), 0));
    reader.skipCurrentElement();
}

// A key missing from the document sets its folder to on or expanded. Keys whose folder does not
// exist in the tree are skipped.
void ZModflowData::readFolderStates(QXmlStreamReader& reader, bool onOff)
{
    const QXmlStreamAttributes a = reader.attributes();
    for (const QString& key : XModflowItem::folderKeys()) {
        XItem* folder = modelItem ? modelItem->childFolder(key) : nullptr;
        if (!folder)
            continue;
        const bool state = fromBase64Value(a.value(key).toString(), true);
        if (onOff)
            folder->setOn(state);
        else
            folder->setExpanded(state);
    }
    reader.skipCurrentElement();
}

// The discretization first, then the owned packages in their registration order; each loads
// its own stored settings.
void ZModflowData::restoreOwnedPackages()
{
    // The new object attaches itself to the model, so its pointer is not kept here. The check
    // avoids creating a second discretization.
    if (existenceFlags.value(QStringLiteral("iDiscretization")) != 0 && !discretization)
        new ZModflowDiscretization(this);
    for (const OwnedPackageKind& kind : ownedKinds()) {
        // A flag missing from the map reads as 0, so after a failed or incomplete read nothing is
        // created.
        if (existenceFlags.value(kind.flag) == 0 || !kind.create)
            continue;
        // Creates the package only if the model does not have it yet; a kind without a find
        // function cannot be checked and is created.
        if (!kind.find || !kind.find(*this))
            kind.create(*this);
    }
}
