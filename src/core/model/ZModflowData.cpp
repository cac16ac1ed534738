/*
 * Holds a groundwater model together: its settings document, its packages, its folders and its
 * rows in the data store, which are all addressed by m_id. Packages are made on first use and
 * reach the model through pointers to its shared parts. Saving ends a running edit, writes the
 * tree's children, then the document and the packages. Loading goes the other way: the document is
 * parsed first, its flags tell which packages to make, and the children are restored last, when
 * the grid and packages exist. Changed data is traced to the packages whose input it outdates.
 */
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowGridData.h"

#include "core/files/FileFunctions.h"
#include "core/files/GeneratedFile.h"
#include "core/files/ProjectPaths.h"
#include "core/files/ReplacedLinks.h"
#include "core/interaction/UserInteraction.h"
#include "core/tree/ZItemLink.h"
#include "core/model/Layer.h"
#include "core/model/ModelRowsTransaction.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGsflowSetup.h"
#include "core/model/ZModflowObservationSet.h"
#include "core/model/ZModflowPestSetup.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/model/RewettingInUse.h"
#include "core/app/AppGlobals.h"
#include "core/project/ProjectSession.h"
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/geometry/MapCoordinates.h"
#include "core/model/ZMt3dData.h"
#include "core/model/ZModflowResultReaders.h"
#include "core/formats/ModflowInputFile.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <QFileInfo>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// writeXML() stamps this on the model just before the document is composed; readModelSetting()
// marks a document with a lower version as old.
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

// The result serves both as the key in m_descriptions and as the attribute name in the document:
// "HK" gives "MDT_HK_Description".
QString descriptionKey(const char* array)
{
    return QStringLiteral("MDT_%1_Description").arg(QLatin1String(array));
}

using DefaultField = double DefaultPropertyValues::*;
// Pairs each attribute name with the member it belongs to, so that writing and reading run through
// one list and cannot drift apart.
const std::pair<const char*, DefaultField> kDefaultFields[] = {
    {"HK", &DefaultPropertyValues::HK},
    {"VK", &DefaultPropertyValues::VK},
    {"HANI", &DefaultPropertyValues::HANI},
    {"VANI", &DefaultPropertyValues::VANI},
    {"Ss", &DefaultPropertyValues::Ss},
    {"Sy", &DefaultPropertyValues::Sy},
    {"BulkDensity", &DefaultPropertyValues::BulkDensity},
    {"T", &DefaultPropertyValues::T},
    {"S", &DefaultPropertyValues::S},
    {"VCONT", &DefaultPropertyValues::VCONT},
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

// Unlike take(), this passes no fallback: the list is replaced even when the attribute is absent.
void takeList(const QXmlStreamAttributes& attributes, const char* name, QStringList& field)
{
    field = fromBase64Value(attributes.value(QLatin1String(name)).toString());
}

// The first error of a document that the object reader refused, and whether it is only that
// the document ended early (an empty or missing row).
QString documentError(const QByteArray& document, bool& prematureEnd)
{
    // Parses the whole document again with a plain reader, because only the outcome of the first
    // attempt is known to the caller. An empty document counts as a premature end; a well-formed
    // one gives an empty error string.
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    prematureEnd = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
    return reader.errorString();
}

// What the model's result hooks use of it: its folder as it is when asked, and its readers.
ModelResultHooks::FolderSource folderOf(const ZModflowData& model)
{
    // The model is captured by reference and asked at call time. The hooks are built in the
    // constructors' initialiser lists, before m_id is chosen, so a path taken there would be
    // wrong.
    return [&model] { return model.GetModelFolderPath(false); };
}

ModelResultHooks::ReaderMaker readerMakerOf(ZModflowData& model)
{
    return [&model](const ModelResultFiles& files) { return makeResultReaders(model.grid(), model.runSettings(), files); };
}

}  // namespace

ZModflowData::ZModflowData() : m_results(folderOf(*this), readerMakerOf(*this))
{
    registerLiveModel(this, true);
    initializeSettings();
}

ZModflowData::ZModflowData(ZModelTreeLink* item, const QString& databaseKey)
    : ZFDModel(item ? item->itemLink() : nullptr),
      m_results(folderOf(*this), readerMakerOf(*this))
{
    registerLiveModel(this, true);
    initializeSettings();
    // readXML() returns at once unless this key contains "_XML", so it has to be set before the
    // call below.
    m_qsStorageKey = databaseKey;
    const QString baseName = QFileInfo(ModelDataStore::workingDatabasePath()).baseName();
    // The id must differ from those of the sibling models as well as from existing folders, since
    // a sibling need not have made its folder yet.
    m_id = chooseModelId(projectFolderPath(), baseName.isEmpty() ? QStringLiteral("untitled") : baseName,
                         item ? item->siblingModelIds() : QStringList());
    // The item is linked before the document is read: the folder states and the stored children
    // are restored through it.
    m_modelItem = item;
    if (item)
        item->adoptModel(this);
    readXML();
}

// Gives both constructors the same starting state. The table sections start expanded and the
// descriptions empty, and a document read afterwards replaces just the values it carries.
void ZModflowData::initializeSettings()
{
    m_qsObjectType = QStringLiteral("Modflow Model");
    m_qsDisplayName = QStringLiteral("Model");
    m_qsDescription = QStringLiteral("Model");
    m_bAnimated = false;
    for (const char* section : kPropertyTableSections)
        m_propertyTableExpanded.insert(QLatin1String(section), true);
    for (const char* section : kSettingTableSections)
        m_settingTableExpanded.insert(QLatin1String(section), true);
    for (const char* array : kDescribedArrays)
        m_descriptions.insert(descriptionKey(array), QString());
}

// A model that goes takes its stored rows along, unless the project is being closed (the
// rows then stay in the file); it owns its packages and its discretization.
ZModflowData::~ZModflowData()
{
    abandonImportRows();  // a model discarded within its import: nothing of it stays
    // The transport data was built on a pointer to this model, so it goes while the model's other
    // parts still exist.
    mt3dData.reset();
    if (m_gridData)
        m_gridData->detachModel();
    // A model without an id has no rows of its own to address.
    if (!m_id.isEmpty())
        ModelDataStore::deleteAllModelData(m_id);
    RemoveModel();
    registerLiveModel(this, false);
    m_results.releaseResultReaders();
}

// Takes down what the model owns, then the caches and lists that refer to it. Pointers are cleared
// along with their objects, because the same package can be reachable through the package list,
// the grid and the editing pointer.
void ZModflowData::RemoveModel()
{
    gsflowSetup.reset();
    delete m_observationSet;
    m_observationSet = nullptr;
    // The companions go with their owners.
    const QList<ZModflowPackage*> owned = m_packageSet.modelOwnedPackages();
    // The owned packages were copied into a list of their own first, so the shared list can be
    // emptied before the first destructor runs.
    m_packageSet.packages.clear();
    for (ZModflowPackage* package : owned) {
        package->leaveModel();  // its destructor then leaves the model's lists alone
        // The discretization may be among the owned packages. Clearing the pointer here keeps the
        // delete after the loop from freeing it a second time.
        if (package == m_grid.discretization)
            m_grid.discretization = nullptr;
        if (package == m_packageSet.editingData)
            m_packageSet.editingData = nullptr;
        delete package;
    }
    delete m_grid.discretization;  // one that never joined the list
    m_grid.discretization = nullptr;
    gridSizeChanged();
    m_packageSet.forgetTypedPackages();
    layerFiles.forgetAll();
    layerFileKeys.clear();
    m_cellTopCache.clear();
    m_cellBottomCache.clear();
    // Both conditions guard the removal. With an empty id the path would be the "binary" folder
    // directly under the project folder, and a model folder that leads outside the project is not
    // touched.
    if (!m_id.isEmpty() && ProjectPaths::liesInside(projectFolderPath(), GetModelFolder(false)))
        removeFolder(GetBinaryFolder(false));
    m_packageSet.packages.clear();
    inputFiles.clear();
    m_grid.currentLayerIBOUND.clear();
    m_grid.currentLayerICBOUND.clear();
}

// Queues the folder with the session instead of deleting it now. Without a session, or when the
// folder lies outside the project, nothing is queued.
void ZModflowData::RegisterModelFolder()
{
    if (m_sessionLink.session() && ProjectPaths::liesInside(projectFolderPath(), GetModelFolder(false)))
        m_sessionLink.session()->pendingFolderDeletions.append(GetModelFolderPath(false));
}

QString ZModflowData::projectFolderPath() const
{
    // A folder set explicitly wins over the one derived from the working database: for "/a/b/c.db"
    // that is "/a/b". With neither, the result is empty.
    if (!m_projectFolder.isEmpty())
        return m_projectFolder;
    const QString path = ModelDataStore::workingDatabasePath();
    return path.isEmpty() ? QString() : QFileInfo(path).path();
}

// Tries the numbers from 1 upwards and takes the first that is free both among the given ids and
// on disk. With base "basin", "basin_1" taken and a folder "basin_2" present, the result is
// "basin_3".
QString ZModflowData::chooseModelId(const QString& folder, const QString& baseName, const QStringList& takenIds)
{
    auto isFree = [&](const QString& candidate) {
        return !takenIds.contains(candidate) && !QFileInfo::exists(folder + "/" + candidate);
    };
    // Room for "_" and the number, whatever it comes to.
    constexpr int kNumberBytes = 11;
    // The base is shortened before the number is added, so that the finished name stays within
    // kMostNameBytes. The largest int has ten digits, which with the underscore makes the 11 bytes
    // held back.
    const QString base = ProjectPaths::plainNameFrom(baseName, QStringLiteral("model"), ProjectPaths::kMostNameBytes - kNumberBytes);
    for (int n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(base).arg(n);
        if (isFree(candidate))
            return candidate;
    }
}

namespace {

ZModflowData::CellArrayFactory& cellArrayFactory()
{
    // A static inside the function is made on first use, so a registration that runs during static
    // initialisation of another translation unit still finds it constructed.
    static ZModflowData::CellArrayFactory factory;
    return factory;
}

}  // namespace

void ZModflowData::registerCellArrayFactory(const CellArrayFactory& create)
{
    cellArrayFactory() = create;
}

ZModflowData::ImportedModelCheck& ZModflowData::importedModelCheck()
{
    static ImportedModelCheck check;
    return check;
}

void ZModflowData::registerImportedModelCheck(const ImportedModelCheck& check)
{
    importedModelCheck() = check;
}

// Returns null when no factory has been registered or when the factory itself gives none, so the
// caller has to check. The caller owns the result.
std::unique_ptr<ZModflowPackage> ZModflowData::makeCellArray(int dataType)
{
    const CellArrayFactory& create = cellArrayFactory();
    return std::unique_ptr<ZModflowPackage>(create ? create(*this, dataType) : nullptr);
}

// Accepts a data type only if it belongs to a package kind marked as a solver. On failure kind
// keeps the value it had.
bool ZModflowData::solverKind(int solver, PackageKind& kind)
{
    PackageKind found;
    if (!PackageKindTable::kindOfType(solver, found) || !PackageKindTable::info(found).solver)
        return false;
    kind = found;
    return true;
}

// The used flow package is made when missing and built; the other two existing ones are left
// out of the build.
void ZModflowData::useFlowPackage(PackageKind used)
{
    // Made before the loop, so that the loop finds it and clears its exclusion in the same pass as
    // it sets that of the others.
    packageCreatedOnUse(used);
    for (PackageKind kind : PackageKindTable::flowPackageKinds())
        if (ZModflowPackage* package = m_packageSet.typedPackage(kind))
            package->setExcludedFromBuild(kind != used);
}

void ZModflowData::UseNWTSolver()
{
    m_runSettings.SelectedModflowSolver = XEnum::MDT_NWT;
    packageCreatedOnUse(PackageKind::NWT);
}

// Keeps solver and flow package compatible: UPW forces NWT, and leaving UPW with NWT still
// selected falls back to PCG. A solver other than NWT is kept when the flow package is not UPW.
void ZModflowData::FitSolverToFlowPackage()
{
    if (m_runSettings.UsesUPW())
        UseNWTSolver();
    else if (m_runSettings.SelectedModflowSolver == XEnum::MDT_NWT)
        m_runSettings.SelectedModflowSolver = XEnum::MDT_PCG;
}

void ZModflowData::CreateSelectedSolver()
{
    PackageKind solver;
    if (solverKind(m_runSettings.SelectedModflowSolver, solver))
        packageCreatedOnUse(solver);
}

void ZModflowData::CreateRequiredPackages()
{
    // A primary flow package number that names no known kind leaves the flow packages and the
    // solver choice as they are.
    if (PackageKind flow; PackageKindTable::flowPackageKind(m_runSettings.PrimaryFlowPackage, flow)) {
        useFlowPackage(flow);
        FitSolverToFlowPackage();
    }
    // The new object is not kept here because it enters itself in m_grid.discretization through
    // the parts it is given.
    if (!m_grid.discretization)
        new ZModflowDiscretization(packageParts());
    packageCreatedOnUse(PackageKind::Basic);
    packageCreatedOnUse(PackageKind::OC);
    packageCreatedOnUse(PackageKind::GAGE);
    // Has to come after FitSolverToFlowPackage(), which may change the selection; otherwise a
    // package could be made for a solver that is no longer selected.
    CreateSelectedSolver();
    // Orders the list by display name. The sort is stable, so packages of equal name keep their
    // relative order.
    std::stable_sort(m_packageSet.packages.begin(), m_packageSet.packages.end(), [](const ZModflowPackage* a, const ZModflowPackage* b) {
        return a->m_qsDisplayName < b->m_qsDisplayName;
    });
}

// Sets up grid, times and solver of a model that has no document yet. The fill function supplies
// the discretization's values, and everything after it depends on them: the grid first, then the
// dates and the transport output times.
bool ZModflowData::InitializeNewModel(const std::function<bool(ZModflowDiscretization&)>& fill)
{
    if (!m_grid.discretization)
        new ZModflowDiscretization(packageParts());
    ZModflowDiscretization* dis = m_grid.discretization;
    // A missing fill function is treated like one that refuses: the discretization is dropped, and
    // neither times nor solver are set.
    if (!fill || !fill(*dis)) {
        delete dis;
        return false;
    }
    if (!dis->BuildNewModelGrid())
        UserInteraction::error(QStringLiteral("The grid of the new model could not be stored."));
    dis->writeXML();
    m_endDateTime = dis->GetEndDateTime();
    m_bAnimated = false;
    m_grid.currentStressPeriod = 0;
    m_grid.currentTimeStep = 0;
    // The model starts at the end of the first time step of the first stress period. If no valid
    // date comes out of that, the start date is used instead.
    m_currentDateTime = dis->GetTimeStepEndDateTime(0, 0);
    if (!m_currentDateTime.isValid())
        m_currentDateTime = m_startDateTime;
    GetMt3dData()->setDefaultOutputTimes(dis->GetSimulationLength());
    CreateDefaultSolver();
    return true;
}

void ZModflowData::CreateDefaultSolver()
{
    WaitScope wait;
    // packageCreatedOnUse() gives null for a kind without a factory, hence the check.
    if (ZModflowPackage* pcg = packageCreatedOnUse(PackageKind::PCG))
        pcg->SetBasicSettingsXML();
    m_runSettings.SelectedModflowSolver = XEnum::MDT_PCG;
}

void ZModflowData::ApplyGeoreference()
{
    WaitScope wait;
    // The grid's geometry is brought up to date before the cells of the observation points are
    // worked out.
    if (m_grid.discretization)
        m_grid.discretization->UpdateGridGeometry();
    UpdateObservationPointCells();
}

const PlaneRotation& ZModflowData::mapRotation() const
{
    // The function returns a reference, so the default rotation must outlive the call; a static
    // does.
    static const PlaneRotation unturned;
    return m_mapRotation ? *m_mapRotation : unturned;
}

ZPoint2D ZModflowData::lowerLeftCorner() const
{
    // Corner 3 is used only with a georeferencing method other than 0 and at least four corners.
    // Otherwise the longitude becomes x and the latitude y.
    if (GeoreferencingMethod != 0 && Corners.size() > 3)
        return Corners[3];
    return ZPoint2D(GridLongitude, GridLatitude);
}

// Only a geographic project's corner is a longitude and latitude; a Cartesian project's is in
// map coordinates already.
PlaneRotation ZModflowData::gridLevelRotation() const
{
    ZPoint2D centre = lowerLeftCorner();
    if (m_sessionLink.isGeographicProject()) {
        const QString wgs84 = QStringLiteral("WGE");
        double x = 0.0;
        double y = 0.0;
        // The conversion takes the latitude first, so y and x of the point are passed in swapped
        // order.
        geodeticToMercator(centre.y, centre.x, wgs84, &x, &y, wgs84);
        centre = ZPoint2D(x, y);
    }
    // An azimuth of 90 means an unturned grid: 90 gives an angle of 0, and 120 gives 30.
    return PlaneRotation(ActualGridAzimuth - 90.0, centre);
}

int ZModflowData::CountTreeItems()
{
    // The count starts at one, so a model without a tree item still gives 1. Below it, items that
    // carry no data are left out.
    int count = 1;
    if (!m_modelItem)
        return count;
    for (ZItemLink* item : m_modelItem->subtreeLinks())
        if (item->getData())
            ++count;
    return count;
}

// Reads one value per cell of the current layer, or returns ones when no fitting row is stored.
// Without a discretization, or with a grid of no cells, the list is empty.
QList<double> ZModflowData::currentLayerBoundary(const QString& arrayName) const
{
    const int cells = m_grid.discretization ? m_grid.discretization->NCOL * m_grid.discretization->NROW : 0;
    if (cells <= 0)
        return {};
    QList<double> values;
    // A stored list of the wrong length is discarded as a whole. With 3 columns and 4 rows, a list
    // of 10 values is replaced by 12 ones, so a cell number of the layer is a valid index into the
    // result.
    if (ModelDataStore::readDoubleList(m_id, QStringLiteral("ModelData"), arrayName, m_grid.currentLayer, -1, -1, values)
        && values.size() == cells)
        return values;
    return QVector<double>(cells, 1.0).toList();
}

void ZModflowData::LoadCurrentLayerIBOUND()
{
    m_grid.currentLayerIBOUND = currentLayerBoundary(QStringLiteral("MDT_IBOUND"));
}

void ZModflowData::LoadCurrentLayerICBOUND()
{
    m_grid.currentLayerICBOUND = currentLayerBoundary(QStringLiteral("MDT_ICBOUND"));
}

// A cell can become wet again when rewetting is in use, its layer type allows it under the primary
// flow package, and its stored WETDRY value is not zero.
bool ZModflowData::IsWettableCell(int index3D) const
{
    if (!rewettingInUse(m_grid, m_packageSet, m_id))
        return false;
    const int perLayer = m_grid.discretization->NCOL * m_grid.discretization->NROW;
    // Cells are numbered layer by layer: with 10 columns and 5 rows, index 120 lies in layer 120 /
    // 50 = 2. An empty grid gives -1, which avoids the division by zero and is refused below.
    const int layer = perLayer > 0 ? index3D / perLayer : -1;
    if (layer < 0 || layer >= m_grid.discretization->layers.size())
        return false;
    const int type = m_grid.discretization->layers.at(layer).LAYTYP;
    // Stays false for flow packages other than LPF and BCF. Under LPF a negative type counts
    // unless THICKSTRT is set; under BCF the types 1 and 3 count.
    bool typeMayWet = false;
    if (m_runSettings.PrimaryFlowPackage == ModflowRunSettings::LpfFlowPackage)
        typeMayWet = type > 0 || (type < 0 && !lpfThicknessFromStartingHeads());
    else if (m_runSettings.PrimaryFlowPackage == ModflowRunSettings::BcfFlowPackage)
        typeMayWet = type == 1 || type == 3;
    // The stored value is fetched only when the layer type allows wetting, which saves the lookup
    // for the other cells.
    return typeMayWet && GetCellValue(index3D, QStringLiteral("MDT_WETDRY")) != 0;
}

// The LPF package keeps its options in a row of its own ("Details", attribute "THICKSTRT").
bool ZModflowData::lpfThicknessFromStartingHeads() const
{
    QByteArray document;
    if (!ModelDataStore::readByteArrayGlobal(m_id, QStringLiteral("ModelData"),
                                              QStringLiteral("ZModflowLPFPackage_SettingsXML"), document))
        return false;
    QXmlStreamReader reader(document);
    while (reader.readNextStartElement()) {
        // Continuing steps into the ObjectData element, so the next start element read is one of
        // its children. Other elements are skipped whole, which keeps the search on that level.
        if (reader.name() == QLatin1String("ObjectData"))
            continue;
        if (reader.name() == QLatin1String("Details"))
            return fromBase64Value(reader.attributes().value(QLatin1String("THICKSTRT")).toString(), 0) != 0;
        reader.skipCurrentElement();
    }
    return false;
}

// The transport data is made on the first call and never null afterwards. That is why a const
// method casts the constness away: the new object needs a model it can change.
ZMt3dData* ZModflowData::GetMt3dData() const
{
    if (!mt3dData)
        mt3dData = std::make_unique<ZMt3dData>(const_cast<ZModflowData*>(this));
    return mt3dData.get();
}

// The BCF input carries layer elevations when a layer computes its transmissivity, storage or
// vertical conductance from them.
bool ZModflowData::bcfUsesLayerElevations() const
{
    if (!m_grid.discretization)
        return false;
    // NLAY and the list of layers can differ in length, so the loop stops at the shorter of the
    // two.
    const int layerCount = std::min(int(m_grid.discretization->NLAY), int(m_grid.discretization->layers.size()));
    for (int i = 0; i < layerCount; ++i) {
        const Layer& layer = m_grid.discretization->layers[i];
        if (layer.LAY_T == 1 || layer.LAY_S == 1 || layer.LAY_VCONT == 1)
            return true;
    }
    return false;
}

// Maps a changed data type to the packages whose input file has to be written again. Just the
// packages that exist are listed; nothing is created here.
QList<ZModflowPackage*> ZModflowData::packagesOutdatedBy(int dataType) const
{
    QList<ZModflowPackage*> outdated;
    const auto add = [&](const QList<PackageKind>& kinds) {
        for (PackageKind kind : kinds)
            if (ZModflowPackage* package = m_packageSet.typedPackage(kind))
                outdated << package;
    };
    const QList<PackageKind> flowKinds = PackageKindTable::flowPackageKinds();
    const auto addDiscretization = [&] {
        if (m_grid.discretization)
            outdated << m_grid.discretization;
    };
    PackageKind kind;
    switch (dataType) {
    case XEnum::MDT_Grid:
        addDiscretization();
        break;
    case XEnum::MDT_TIME:
        // A change of time outdates the model's whole package list, so it is returned directly.
        return m_packageSet.packages;
    case XEnum::MDT_StartingHead:
    case XEnum::MDT_IBOUND:
        add({PackageKind::Basic});
        break;
    case XEnum::MDT_CellTop:
    case XEnum::MDT_CellBottom:
        addDiscretization();
        // Layer elevations always concern the discretization, but BCF only when one of its layers
        // computes a property from them.
        if (bcfUsesLayerElevations())
            add({PackageKind::BCF});
        break;
    case XEnum::MDT_LAYER_PROPERTIES:
        addDiscretization();
        add({PackageKind::IBS});
        add(flowKinds);
        break;
    // Anisotropy and the quasi-3D confining-bed flag are flow-package input like the other
    // aquifer properties.
    case XEnum::MDT_HK: case XEnum::MDT_VK: case XEnum::MDT_Ss: case XEnum::MDT_Sy:
    case XEnum::MDT_WETDRY: case XEnum::MDT_T: case XEnum::MDT_S: case XEnum::MDT_VCONT:
    case XEnum::MDT_HANI: case XEnum::MDT_VANI: case XEnum::MDT_VKCB:
        add(flowKinds);
        break;
    default:
        // The remaining types are those of the packages themselves. A type that belongs to no
        // kind, or to one not outdated by its own data, gives an empty list.
        if (!PackageKindTable::kindOfType(dataType, kind) || !PackageKindTable::info(kind).outdatedByOwnData)
            break;
        add({kind});
        if (PackageKindTable::info(kind).outdatesGage)
            add({PackageKind::GAGE});
        break;
    }
    return outdated;
}

// Marks in three steps: the model's own packages, those of the transport data, and then the
// packages that depend on others. GetMt3dData() creates the transport data if there was none.
void ZModflowData::MarkPackagesModified(int dataType)
{
    for (ZModflowPackage* package : packagesOutdatedBy(dataType))
        package->setStatus(ZModflowPackage::DataChanged);
    for (ZModflowPackage* package : GetMt3dData()->packagesOutdatedBy(dataType))
        package->setStatus(ZModflowPackage::DataChanged);
    m_packageSet.markDependentPackagesModified(dataType);
}

// Calling this repeatedly is harmless, since an existing package is returned as it is. Null means
// that the kind has no factory or that none could be registered.
ZModflowPackage* ZModflowData::packageCreatedOnUse(PackageKind kind)
{
    if (ZModflowPackage* package = m_packageSet.typedPackage(kind))
        return package;
    const PackageKindInfo::Factory& create = PackageKindTable::info(kind).create;
    if (!create)
        return nullptr;
    // The package registers itself; one that does not is registered here so the model owns it.
    m_packageSet.adoptMadePackage(kind, create(*this));
    // The package is looked up again instead of returning the factory's result, so the caller gets
    // the one the set really holds.
    return m_packageSet.typedPackage(kind);
}

// Not a plain query: the OC package is made if it is missing.
const ZModflowPackageOutputs* ZModflowData::outputControl()
{
    const ZModflowPackage* oc = packageCreatedOnUse(PackageKind::OC);
    return oc ? oc->outputs() : nullptr;
}

int ZModflowData::GetValuesPerLine() const
{
    switch (m_wrapOption) {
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
    // A folder there already (or a link to one) is left as it is either way: one look at it
    // spares the resolution of the project folder's links and the attempt to make it.
    if (create && !QFileInfo(folder).isDir() && ProjectPaths::liesInside(projectFolderPath(), folder))
        QDir().mkpath(folder);
    // The path is returned whether or not the folder exists or could be made; callers that are
    // about to write ask ModelFolderMayBeWritten() first or check the place themselves.
    return folder;
}

// Besides answering, this tells the user when the folder lies outside the project, so callers need
// not report it again.
bool ZModflowData::ModelFolderMayBeWritten() const
{
    if (ProjectPaths::liesInside(projectFolderPath(), GetModelFolder(false)))
        return true;
    UserInteraction::error(QStringLiteral("The folder of the model \"%1\" (%2) lies outside the project's folder: "
                                          "nothing is written there.")
                               .arg(m_qsDisplayName, GetModelFolder(false)));
    return false;
}

// An empty result means that the build must not write, and the user has been told already.
// Otherwise the path ends in a slash, and remains of unfinished writes are removed before new
// files are made.
QString ZModflowData::BuildFolderPath() const
{
    if (!ModelFolderMayBeWritten())
        return QString();
    const QString folder = GetModelFolderPath(true);
    makePath(folder);
    GeneratedFile::removeUnfinishedWrites(folder);
    return folder;
}

QString ZModflowData::GetModelFolderPath(bool create) const
{
    return GetModelFolder(create) + "/";
}

QString ZModflowData::GetBinaryFolder(bool create) const
{
    const QString folder = GetModelFolder(false) + "/binary";
    // The subfolder is made only while the model's folder lies inside the project. The path is
    // returned in either case.
    if (create && ProjectPaths::liesInside(projectFolderPath(), GetModelFolder(false))) {
        const ReplacedLinks told;
        makeOwnFolder(folder);
    }
    return folder;
}

ModflowInputFile* ZModflowData::GetInputFileByType(const QString& type) const
{
    // AddInputFile() stores types in lower case, so lowering the wanted type makes the search
    // ignore case: "DIS" finds "dis". The first match wins.
    const QString wanted = type.toLower();
    for (const auto& entry : inputFiles)
        if (entry->fileType == wanted)
            return entry.get();
    return nullptr;
}

// Compares the unit as text, so "05" does not match "5". GetInputFileNameByUnit() compares numbers
// instead.
ModflowInputFile* ZModflowData::GetInputFileByUnit(const QString& unit) const
{
    for (const auto& entry : inputFiles)
        if (entry->unit == unit)
            return entry.get();
    return nullptr;
}

// The list works as a set: a cell is added once, and the result tells whether it was new.
bool ZModflowData::markCell(int index)
{
    if (m_cellMask.cells.contains(index))
        return false;
    m_cellMask.cells << index;
    return true;
}

// The name is looked up as given, so the caller has to lower its case beforehand.
double ZModflowData::parameterValue(const QString& lowerCaseName, double fallback) const
{
    return m_pvalValues.value(lowerCaseName, fallback);
}

bool ZModflowData::readStoredReals(const QString& name, int layer, int period, int species,
                                   QList<double>& values) const
{
    return ModelDataStore::readDoubleList(m_id, QStringLiteral("ModelData"), name, layer, period, species, values);
}

bool ZModflowData::writeStoredReals(const QString& name, int layer, int period, int species,
                                    const QList<double>& values)
{
    return ModelDataStore::writeDoubleList(m_id, QStringLiteral("ModelData"), name, layer, period, species, values);
}

bool ZModflowData::readStoredIntegers(const QString& name, int layer, int period, int species,
                                      QList<int>& values) const
{
    return ModelDataStore::readIntegerList(m_id, QStringLiteral("ModelData"), name, layer, period, species, values);
}

bool ZModflowData::writeStoredIntegers(const QString& name, int layer, int period, int species,
                                       const QList<int>& values)
{
    return ModelDataStore::writeIntegerList(m_id, QStringLiteral("ModelData"), name, layer, period, species, values);
}

bool ZModflowData::visitStoredRow(const QString& name, int layer, int period, int species,
                                  const ModflowFileModel::StoredBytesUse& use) const
{
    return ModelDataStore::visitStoredBytes(m_id, QStringLiteral("ModelData"), name, layer, period, species, use);
}

// Existence is found out by reading the row, so the whole of it is loaded; a large row makes this
// more than a cheap test.
bool ZModflowData::storedRowExists(const QString& name, int layer, int period, int species) const
{
    QByteArray bytes;
    return ModelDataStore::readByteArray(m_id, QStringLiteral("ModelData"), name, layer, period, species, bytes);
}

bool ZModflowData::storedLayerExists(const QString& name, int layer) const
{
    return ModelDataStore::modelDataExistsForLayer(m_id, QStringLiteral("ModelData"), name, layer);
}

QString ZModflowData::GetInputFileNameByUnit(int unit) const
{
    for (const auto& entry : inputFiles) {
        bool isNumber = false;
        // toInt() gives 0 for text that is no number. Without the second condition, unit 0 would
        // match an entry whose unit is, for example, "abc".
        if (entry->unit.toInt(&isNumber) == unit && isNumber)
            return entry->fileName;
    }
    return QString();
}

// The list owns the entry and the caller gets a plain pointer to it. As the entries are held by
// unique_ptr, the pointer survives further additions, but not ClearInputFiles().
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
    m_engineFiles.forgetUnlistedUnitFiles();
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
    // For string lists this overload is preferred over the template, which sends them through
    // takeList().
    void operator()(const char* name, QStringList& field) const { takeList(attributes, name, field); }
};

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
    // The index operator adds a missing section as false. initializeSettings() has entered these
    // names as true, so a section absent from a document stays expanded.
    for (size_t i = 0; i < count; ++i)
        visit(names[i], sections[QLatin1String(names[i])]);
}

template <typename Visit>
void visitDescriptions(QMap<QString, QString>& descriptions, const Visit& visit)
{
    for (const char* array : kDescribedArrays) {
        // The key is held in a named variable because the visitor gets a pointer into its bytes,
        // which must stay valid during the call.
        const QByteArray key = descriptionKey(array).toLatin1();
        visit(key.constData(), descriptions[QLatin1String(key)]);
    }
}

}  // namespace

// "DefaultValues": the defaults of new arrays and the exchange settings.
template <typename Visit>
void ZModflowData::visitDefaultValues(const Visit& visit)
{
    for (const auto& [name, field] : kDefaultFields)
        visit(name, m_defaultValues.*field);
    visit("defaultRetardationFactor", m_defaultRetardationFactor);
    visit("defaultPorosity", m_defaultPorosity);
    visit("rncols", m_exchangeSettings.rncols);
    visit("rnrows", m_exchangeSettings.rnrows);
    visit("rnpoints", m_exchangeSettings.rnpoints);
    visit("rnarea", m_exchangeSettings.rnarea);
    visit("rxmin", m_exchangeSettings.rxmin);
    visit("rxmax", m_exchangeSettings.rxmax);
    visit("rymin", m_exchangeSettings.rymin);
    visit("rymax", m_exchangeSettings.rymax);
    visit("rExcludeInactiveCells", m_exchangeSettings.rExcludeInactiveCells);
    visit("exportFormat", m_exchangeSettings.exportFormat);
    visit("importFormat", m_exchangeSettings.importFormat);
}

// "ModelSetting": the child lists and the item's states travel in the given variables.
template <typename Visit>
void ZModflowData::visitModelSetting(const Visit& visit, ChildObjects& children, bool& on, bool& open)
{
    // These names are the stored format. A renamed attribute would be absent from existing
    // documents, and its field would silently keep the current value.
    visit("dataVersion", m_dataVersion);
    visit("Heading1", m_runSettings.Heading1);
    visit("Heading2", m_runSettings.Heading2);
    visit("InstanceSaved", m_instanceSaved);
    visit("HDRY", m_runSettings.HDRY);
    visit("HNOFLOW", m_runSettings.HNOFLOW);
    visit("IPHDRY", m_runSettings.IPHDRY);
    visit("nXItems", m_storedItemCount);
    visit("ObjectTypes", children.types);
    visit("Guids", children.ids);
    visit("DisplayNames", children.names);
    visit("ModflowVersion", m_runSettings.ModflowVersion);
    visit("freeFormatInput", m_runSettings.freeFormatInput);
    visit("XSectionInput", m_runSettings.XSectionInput);
    visit("verticalExaggerationCXSection", m_columnSectionExaggeration);
    visit("verticalExaggerationRXSection", m_rowSectionExaggeration);
    visit("currentLayer", m_grid.currentLayer);
    visit("currentRow", m_grid.currentRow);
    visit("currentColumn", m_grid.currentColumn);
    visit("currentStressPeriod", m_grid.currentStressPeriod);
    visit("currentTimeStep", m_grid.currentTimeStep);
    visit("currentSpeciesIndex", m_grid.currentSpeciesIndex);
    visit("isOn", on);
    visit("isOpen", open);
    visit("wrapOption", m_wrapOption);
    visit("MagicNumber", m_magicNumber);
    visit("STOPERROR", m_runSettings.STOPERROR);
    visit("STOPER", m_runSettings.STOPER);
    visit("CHTOCH", m_runSettings.CHTOCH);
    visit("PRINTTIME", m_runSettings.PRINTTIME);
    visit("SHOWPROGRESS", m_runSettings.SHOWPROGRESS);
    visit("lastFindColumn", m_lastFoundColumn);
    visit("lastFindRow", m_lastFoundRow);
}

// "MiscSetting" up to the package flags.
template <typename Visit>
void ZModflowData::visitMiscSetting(const Visit& visit)
{
    visit("m_bAnimated", m_bAnimated);
    visit("m_bTemporalDataAvailable", m_bTemporalDataAvailable);
    visit("DisplayModelBeforeSimulationStart", m_runSettings.DisplayModelBeforeSimulationStart);
    visit("DisplayModelAfterSimulationEnd", m_runSettings.DisplayModelAfterSimulationEnd);
    // The stress period and time step also stand in "ModelSetting". Both places use the same
    // fields, so on reading the element that comes later in the document decides.
    visit("currentStressPeriod", m_grid.currentStressPeriod);
    visit("currentTimeStep", m_grid.currentTimeStep);
    visit("SelectedModflowSolver", m_runSettings.SelectedModflowSolver);
    visit("binaryFileChecksum", m_binaryFileChecksums);
    visit("PrimaryFlowPackage", m_runSettings.PrimaryFlowPackage);
}

// Lists the flags in the order writeOwnElements() writes them. A kind with an empty flag leaves no
// trace in the document.
QStringList ZModflowData::documentPackageFlags()
{
    QStringList flags{QStringLiteral("iDiscretization")};
    for (int i = 0; i < PackageKindTable::kCount; ++i)
        if (const QString& flag = PackageKindTable::info(PackageKind(i)).flag; !flag.isEmpty())
            flags << flag;
    return flags;
}

// Fills four parallel lists: entry i of each describes the same child. Types and ids are what
// readXML() later needs to restore it. Items without data are left out.
ZModflowData::ChildObjects ZModflowData::treeChildren() const
{
    ChildObjects children;
    if (!m_modelItem)
        return children;
    for (ZItemLink* item : m_modelItem->subtreeLinks()) {
        if (ZObjectData* child = item->getData()) {
            children.objects << child;
            children.types << child->m_qsObjectType;
            children.ids << child->m_id;
            children.names << item->caption();
        }
    }
    return children;
}

// Writes the stored item count, version and saved mark as they stand; writeXML() is what brings
// them up to date beforehand.
QByteArray ZModflowData::composeXML()
{
    ChildObjects children = treeChildren();
    return composeDocument(true, [&](QXmlStreamWriter& writer) { writeOwnElements(writer, children); });
}

bool ZModflowData::writeXML()
{
    // A package still being edited is finished first with its changes kept, so that they are part
    // of what is saved.
    if (m_packageSet.editingData)
        m_packageSet.editingData->FinishEdit(ZObjectData::EditEnd::Keep);
    const ChildObjects children = treeChildren();
    // Every child is written, but one that could not be stored makes the save fail: the
    // project would otherwise be saved without it and nobody told.
    bool childrenStored = true;
    // The write stands on the left of the &&, so it runs for the remaining children even after one
    // has failed.
    for (ZObjectData* child : children.objects)
        childrenStored = child->writeXML() && childrenStored;
    // These three fields are attributes of the document, so they have to be set before
    // composeXML() runs.
    m_instanceSaved = true;
    m_dataVersion = QLatin1String(kDataVersion);
    m_storedItemCount = children.objects.size();
    // The parts are written from left to right up to the first failure: if the document cannot be
    // stored, neither packages nor transport settings are attempted.
    return storeDocument(composeXML()) && writeOwnedPackages() && GetMt3dData()->writeXML()
           && (!pestSetup || pestSetup->writeXML()) && childrenStored && (!gsflowSetup || gsflowSetup->writeXML());
}

// Stops at the first package that cannot be stored. Kinds without a flag are passed over, since
// the document could not say that they exist.
bool ZModflowData::writeOwnedPackages()
{
    if (m_grid.discretization && !m_grid.discretization->writeXML())
        return false;
    for (int i = 0; i < PackageKindTable::kCount; ++i) {
        ZModflowPackage* package = m_packageSet.typedPackage(PackageKind(i));
        if (package && !PackageKindTable::info(PackageKind(i)).flag.isEmpty() && !package->writeXML())
            return false;
    }
    return true;
}

void ZModflowData::writeOwnElements(QXmlStreamWriter& writer, ChildObjects& children)
{
    const AttributeWriter visit{writer};
    ZFDModel::writeCommonDataXML(writer);  // "ZFDModelDetails"

    // The states are copied into variables because the visitor takes references. A model without
    // an item is written as on and open.
    bool on = m_pItem ? m_pItem->isOn() : true;
    bool open = m_pItem ? m_pItem->isExpanded() : true;
    writer.writeStartElement("ModelSetting");
    visitModelSetting(visit, children, on, open);
    writer.writeEndElement();

    writer.writeStartElement("ModelDescription");
    visitDescriptions(m_descriptions, visit);
    writer.writeEndElement();
    writer.writeStartElement("DefaultValues");
    visitDefaultValues(visit);
    writer.writeEndElement();
    writer.writeStartElement("RowCamera");
    visitCamera(m_rowCamera, visit);
    writer.writeEndElement();
    writer.writeStartElement("ColumnCamera");
    visitCamera(m_columnCamera, visit);
    writer.writeEndElement();
    writer.writeStartElement("PropertyTable");
    visitSections(m_propertyTableExpanded, kPropertyTableSections, std::size(kPropertyTableSections), visit);
    writer.writeEndElement();
    writer.writeStartElement("SettingTable");
    visitSections(m_settingTableExpanded, kSettingTableSections, std::size(kSettingTableSections), visit);
    writer.writeEndElement();

    writer.writeStartElement("MiscSetting");
    visitMiscSetting(visit);
    // 1 or 0 is written for each flagged kind, present or not. On loading, a 0 is thus distinct
    // from a flag that an older document lacks.
    put(writer, "iDiscretization", m_grid.discretization ? 1 : 0);
    for (int i = 0; i < PackageKindTable::kCount; ++i)
        if (const QString& flag = PackageKindTable::info(PackageKind(i)).flag; !flag.isEmpty())
            writer.writeAttribute(flag, toBase64Value(m_packageSet.typedPackage(PackageKind(i)) ? 1 : 0));
    writer.writeEndElement();

    // The same folder keys are written twice, once for the on state and once for the open state. A
    // folder that does not exist is written as false.
    for (const bool onOff : {true, false}) {
        writer.writeStartElement(onOff ? "FolderOnOffState" : "FolderOpenCloseState");
        for (const QString& key : ZModelTreeLink::folderKeys()) {
            ZItemLink* folder = m_modelItem ? m_modelItem->childFolderLink(key) : nullptr;
            const bool state = folder && (onOff ? folder->isOn() : folder->isExpanded());
            writer.writeAttribute(key, toBase64Value(state));
        }
        writer.writeEndElement();
    }
}

// Loads the model in an order that later steps rely on: the document gives the flags and the
// current layer, the packages give the grid size, and only then can layer arrays and children
// follow.
bool ZModflowData::readXML()
{
    if (!m_qsStorageKey.contains(QLatin1String("_XML")))
        return false;
    QByteArray document;
    loadDocument(document);
    QString error;
    if (!readDocument(document, &error)) {
        // An empty error stands for a missing or empty document, which is no reason to bother the
        // user.
        if (!error.isEmpty())
            UserInteraction::error(error);
        return false;
    }
    restoreOwnedPackages();
    // A project without transport settings keeps the defaults.
    GetMt3dData()->readXML();
    // A project without a stored PEST set-up keeps the new set-up's defaults.
    if (ZModflowPestSetup* pest = GetPestSetup()) {
        pest->MarkLoaded();
        pest->readXML();
    }
    // Both arrays need the column and row numbers of the discretization and the current layer, so
    // they are loaded after these have been restored.
    LoadCurrentLayerICBOUND();
    LoadCurrentLayerIBOUND();
    // Types and ids are used in pairs. If their numbers differ, the pairing is unknown and no
    // child is restored.
    if (m_modelItem && storedChildren.types.size() == storedChildren.ids.size()) {
        for (int i = 0; i < storedChildren.types.size(); ++i)
            m_modelItem->RestoreChildItem(storedChildren.types[i], storedChildren.ids[i]);
    }
    return true;
}

bool ZModflowData::readDocument(const QByteArray& document, QString* error)
{
    // Flags and children of an earlier read are dropped, so that they do not mix with those of
    // this document.
    existenceFlags.clear();
    storedChildren = ChildObjects();
    const bool parsed = parseDocument(document, [this](QXmlStreamReader& reader) {
        const QStringRef name = reader.name();
        const AttributeReader visit{reader.attributes()};
        if (name == QLatin1String("ZFDModelDetails")) {
            // This call reads the element itself, so the handler returns without the skip at its
            // end; name must not be used after the reader has moved on.
            ZFDModel::readCommonDataXML(reader, false);
            return;
        }
        if (name == QLatin1String("ModelSetting"))
            readModelSetting(visit.attributes);
        else if (name == QLatin1String("ModelDescription"))
            visitDescriptions(m_descriptions, visit);
        else if (name == QLatin1String("DefaultValues"))
            visitDefaultValues(visit);
        else if (name == QLatin1String("RowCamera"))
            visitCamera(m_rowCamera, visit);
        else if (name == QLatin1String("ColumnCamera"))
            visitCamera(m_columnCamera, visit);
        else if (name == QLatin1String("PropertyTable"))
            visitSections(m_propertyTableExpanded, kPropertyTableSections, std::size(kPropertyTableSections), visit);
        else if (name == QLatin1String("SettingTable"))
            visitSections(m_settingTableExpanded, kSettingTableSections, std::size(kSettingTableSections), visit);
        else if (name == QLatin1String("MiscSetting"))
            readMiscSetting(visit.attributes);
        else if (name == QLatin1String("FolderOnOffState") || name == QLatin1String("FolderOpenCloseState"))
            readFolderStates(visit.attributes, name == QLatin1String("FolderOnOffState"));
        // The elements above hold their values in attributes alone. Skipping to the end tag also
        // passes over elements of unknown name, so they do no harm.
        reader.skipCurrentElement();
    });
    // Runs after the elements and also when parsing failed, so these are the last states this
    // method gives the item.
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
    // A document that merely ended early yields an empty message, which readXML() takes as a sign
    // to stay silent.
    if (error)
        *error = prematureEnd ? QString() : QStringLiteral("%1: %2").arg("ZModflowData::readXML", reason);
    // Flags gathered before the error are dropped, so that a half-read document does not lead to
    // packages being made.
    existenceFlags.clear();
    return false;
}

void ZModflowData::readModelSetting(const QXmlStreamAttributes& attributes)
{
    const AttributeReader visit{attributes};
    // Defaults of the keys that do not keep the current value when absent.
    m_instanceSaved = true;
    m_storedItemCount = 0;
    bool on = true;
    bool open = true;
    // Read before the newer keys: if "verticalExaggerationRXSection" is present too, it overwrites
    // this value.
    visit("verticalExaggeration", m_rowSectionExaggeration);  // the older single key
    visitModelSetting(visit, storedChildren, on, open);
    if (m_pItem) {
        m_pItem->setOn(on);
        m_pItem->setExpanded(open);
    }
    // "1.01" counts as current and "1.0" as old, and so does a version that is not a number. The
    // mark is only ever set here, not cleared.
    bool isNumber = false;
    const double version = m_dataVersion.toDouble(&isNumber);
    if (!isNumber || version < 1.01)
        m_oldDataVersion = true;
}

void ZModflowData::readMiscSetting(const QXmlStreamAttributes& attributes)
{
    const AttributeReader visit{attributes};
    visitMiscSetting(visit);
    // Only flags that the document has are entered. restoreOwnedPackages() relies on this to tell
    // a missing flag from a flag of 0.
    for (const QString& flag : documentPackageFlags())
        if (attributes.hasAttribute(flag))
            existenceFlags.insert(flag, fromBase64Value(attributes.value(flag).toString(), 0));
}

void ZModflowData::readFolderStates(const QXmlStreamAttributes& attributes, bool onOff)
{
    for (const QString& key : ZModelTreeLink::folderKeys()) {
        ZItemLink* folder = m_modelItem ? m_modelItem->childFolderLink(key) : nullptr;
        if (!folder)
            continue;
        // A folder without an attribute of its own counts as on or open, whereas one that is
        // missing from the tree is skipped.
        const bool state = fromBase64Value(attributes.value(key).toString(), true);
        if (onOff)
            folder->setOn(state);
        else
            folder->setExpanded(state);
    }
}

// The discretization first, then the flagged kinds' packages in the document's order; each
// loads its own stored settings.
void ZModflowData::restoreOwnedPackages()
{
    // A missing flag reads as 0 here, so no discretization is made. It comes before the loop
    // because storedWithoutFlag() looks at its IWDFLG value.
    if (existenceFlags.value(QStringLiteral("iDiscretization")) != 0 && !m_grid.discretization)
        new ZModflowDiscretization(packageParts());
    for (int i = 0; i < PackageKindTable::kCount; ++i) {
        const PackageKind kind = PackageKind(i);
        const QString& flag = PackageKindTable::info(kind).flag;
        if (flag.isEmpty())
            continue;
        // A flag in the document decides by itself: with 0 the package is not made, even if rows
        // of it are stored. Stored rows count only when the flag is absent.
        const bool present = existenceFlags.contains(flag) ? existenceFlags.value(flag) != 0 : storedWithoutFlag(kind);
        if (present)
            packageCreatedOnUse(kind);
    }
}

// A document written before the wetting had its flag listed an imported wetting nowhere; its
// rewetting switch and its stored settings say it was there.
bool ZModflowData::storedWithoutFlag(PackageKind kind) const
{
    if (kind != PackageKind::Wetting || !m_grid.discretization || m_grid.discretization->IWDFLG == 0)
        return false;
    return ModelDataStore::modelDataExistsById(m_id, QStringLiteral("MDT_WETDRY_BasicSettingsXML"), -1, -1, -1);
}

// Hands out pointers to this model's own members, so a package built on them must not outlive the
// model; RemoveModel() deletes the owned ones in time.
PackageParts ZModflowData::packageParts()
{
    return {&m_grid, &m_packageSet, &m_runSettings, &m_sessionLink, &m_results, &m_engineFiles, &m_packageServices};
}
