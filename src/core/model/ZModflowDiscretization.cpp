/*
 * Holds the model's grid and time layout, keeps both in the model's data store, and derives cell
 * positions, elevations, cell counts and step times from them. Widths give edge offsets and
 * totals; these and the georeference give the model corners, then the grid lines, whose crossings
 * are the nodes that cell corners and centres come from. UpdateGridGeometry runs that chain in
 * order and belongs after a change of widths or georeference. Several non-const getters refresh
 * parts of the chain, while const ones use cached edges and nodes as they stand. Columns, rows,
 * layers, periods and steps count from 0.
 */
#include "core/model/ZModflowDiscretization.h"

#include "core/model/GridGeometry.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"
#include "core/values/SettingTable.h"
#include "core/geometry/ZCell3D.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/geometry/PlaneRotation.h"
#include "core/geometry/Geodesy.h"
#include "core/geometry/MapCoordinates.h"
#include "core/app/UnitConversions.h"
#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/values/Utf8XmlDocument.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstring>
#include <limits>
#include <QTextStream>

namespace {

// These strings name the stored table and rows. Changing one leaves data that was saved under the
// old name unread.
const QString kTable = QStringLiteral("ModelData");
const QString kModelSizeRow = QStringLiteral("Discretization_ModelSizeXML");
const QString kTimeRow = QStringLiteral("Discretization_TimeXML");
const QString kWettingRow = QStringLiteral("Discretization_WettingSettingsXML");
const QString kColumnWidthRow = QStringLiteral("ColumnWidth");
const QString kRowWidthRow = QStringLiteral("RowWidth");
const char* const kCellTop = "MDT_CellTop";
const char* const kCellBottom = "MDT_CellBottom";
const char* const kIbound = "MDT_IBOUND";
constexpr int kDisType = 8;
constexpr int kLayerPropertiesType = 14;

double sum(const QList<double>& values)
{
    double total = 0.0;
    for (double v : values)
        total += v;
    return total;
}

bool allCoordinatesZero(const QList<ZPoint2D>& points)
{
    for (const ZPoint2D& p : points)
        if (p.x != 0.0 || p.y != 0.0)
            return false;
    return true;
}

// Saving and loading the layers both take the row name from here, so the two cannot drift apart.
QString layerRowName()
{
    return modelDataTypeName(kLayerPropertiesType) + QStringLiteral("XML");
}

// Keeps a fraction strictly between 0 and 1, so that a point on a cell edge still counts as
// inside: 0 becomes 1e-8 and 1 becomes 0.99999999. The negated comparison also catches NaN, which
// would pass a plain f <= 0 test.
double clampFraction(double f)
{
    if (!(f > 0.0))
        return 1e-8;
    if (f >= 1.0)
        return 0.99999999;
    return f;
}

// The model-size row: the counts are set through the grid, so that the model hears of a change.
const SettingTable<ZModflowDiscretization>& modelSizeSettings()
{
    using Dis = ZModflowDiscretization;
    static const SettingTable<Dis> table{
        {"NCOL", [](const Dis& dis) { return qint32(dis.NCOL); }, [](Dis& dis, qint32 count) { dis.NCOL = count; }},
        {"NROW", [](const Dis& dis) { return qint32(dis.NROW); }, [](Dis& dis, qint32 count) { dis.NROW = count; }},
        {"NLAY", [](const Dis& dis) { return qint32(dis.NLAY); }, [](Dis& dis, qint32 count) { dis.NLAY = count; }},
        {"NPER", &Dis::NPER},
    };
    return table;
}

const SettingTable<ZModflowDiscretization>& wettingSettings()
{
    static const SettingTable<ZModflowDiscretization> table{
        {"IWETIT", &ZModflowDiscretization::IWETIT},
        {"IWDFLG", &ZModflowDiscretization::IWDFLG},
        {"WETFCT", &ZModflowDiscretization::WETFCT},
        {"IHDWET", &ZModflowDiscretization::IHDWET},
    };
    return table;
}

// The time row's count of the stress periods that follow its details; the periods are read
// until the document ends.
const SettingTable<ZModflowDiscretization>& timeSettings()
{
    using Dis = ZModflowDiscretization;
    using Setting = SettingTable<Dis>::Setting;
    static const SettingTable<Dis> table{
        Setting::writtenOnly("nStressPeriods", [](const Dis& dis) { return qint32(dis.periods.size()); }),
    };
    return table;
}

// The layer row's count of the layer elements it holds; the layers are read until it ends.
const SettingTable<ZModflowDiscretization>& layerRowSettings()
{
    using Dis = ZModflowDiscretization;
    using Setting = SettingTable<Dis>::Setting;
    static const SettingTable<Dis> table{
        Setting::writtenOnly("NumberofLayers", [](const Dis& dis) { return qint32(dis.layers.size()); }),
    };
    return table;
}

// The version each details element leads with; there has been only the one.
const SettingTable<ZModflowDiscretization>& detailsVersion()
{
    using Dis = ZModflowDiscretization;
    static const SettingTable<Dis> table{
        SettingTable<Dis>::Setting::writtenOnly("_version", [](const Dis&) { return 1.0; }),
    };
    return table;
}

void writeDetails(QXmlStreamWriter& w, const ZModflowDiscretization& dis,
                  const SettingTable<ZModflowDiscretization>& settings)
{
    w.writeStartElement("Details");
    detailsVersion().write(w, dis);
    settings.write(w, dis);
    w.writeEndElement();
}

}  // namespace

ZModflowDiscretization::ZModflowDiscretization(const PackageParts& parts)
    : ZModflowPackage(parts, nullptr, 0.0, false, std::numeric_limits<double>::lowest(),
          std::numeric_limits<double>::max(), 1)
{
    if (!parts.isEmpty()) {
        // Set before readXML runs, because gridCountChanged tells the model of a new count only
        // when the grid already points to this object. With empty parts the object is attached
        // neither to the grid nor to the package list.
        grid().discretization = this;
        modelServices().gridSizeChanged();
    }
    m_qsObjectType = modelDataTypeName(kDisType);
    setKey(m_qsObjectType);
    m_Type = kDisType;
    m_qsDisplayName = QStringLiteral("Discretization (DIS)");
    m_qsDescription = QStringLiteral("Modflow Discretization File");
    m_qsOutputFileName = QStringLiteral("modflow.dis");
    setAlwaysActive(true);
    setPrintFlagDependent(true);
    m_bRemovable = false;
    readXML();
    if (!parts.isEmpty())
        packageSet().packages.append(this);
}

ZModflowDiscretization::~ZModflowDiscretization()
{
    // Another discretization may have taken this one's place in the grid, and then its pointer
    // must stay. The pointer is cleared before the notice goes out, so that whoever reacts to it
    // does not reach an object that is being destroyed.
    if (grid().discretization == this) {
        grid().discretization = nullptr;
        modelServices().gridSizeChanged();
    }
}

void ZModflowDiscretization::gridCountChanged()
{
    if (grid().discretization == this)
        modelServices().gridSizeChanged();
}

// ---------------------------------------------------------------------------------------------
// Storage

bool ZModflowDiscretization::readXML()
{
    const bool settingsRead = GetBasicSettingsXML();
    // Everything derived from the stored rows is emptied before the result is tested, so a failed
    // load leaves empty lists and not those of the previous state.
    DELR.clear();
    DELC.clear();
    columnEdges.clear();
    rowEdges.clear();
    periods.clear();
    layers.clear();
    if (!settingsRead)
        return false;
    // The model-size row has to come first: loading the layers uses NLAY when their row is
    // missing, and the widths below are checked against NCOL and NROW. The chain stops at the
    // first row that cannot be read.
    if (!read_modelsizeXML() || !read_time_discretizationXML() || !read_wettingsettingsXML()
        || !LoadLayersFromDatabaseXML())
        return false;
    // The names given here must match kColumnWidthRow and kRowWidthRow, under which writeXML
    // stores the widths.
    DELR = readWidths("ColumnWidth", NCOL, "column");
    DELC = readWidths("RowWidth", NROW, "row");
    GetModelCorners(false);
    UpdateGridGeometry();
    return true;
}

// Returns exactly `count` widths in every case. A missing list, or one of the wrong length, is
// replaced as a whole by zeros after a warning: 8 stored values for 10 columns give 10 zeros, not
// 8 values and 2 zeros. With a count of 0 there is no warning.
QList<double> ZModflowDiscretization::readWidths(const char* rowName, int count, const char* what)
{
    QList<double> widths;
    const bool found = ModelDataStore::readDoubleList(modelId(), kTable, QLatin1String(rowName), -1, -1, -1, widths);
    if (found && widths.size() == count)
        return widths;
    if (count > 0) {
        UserInteraction::warning(found
                ? QStringLiteral("The stored %1 widths hold %2 values for %3 %1s; they were set to 0.")
                      .arg(QLatin1String(what)).arg(widths.size()).arg(count)
                : QStringLiteral("The %1 widths are missing; they were set to 0.").arg(QLatin1String(what)));
    }
    widths.clear();
    for (int i = 0; i < count; ++i)
        widths.append(0.0);
    return widths;
}

// Writes the rows one by one and stops at the first failure, so a false result can leave the
// earlier rows new and the later ones old.
bool ZModflowDiscretization::writeXML()
{
    return SetBasicSettingsXML() && write_modelsizeXML() && write_time_discretizationXML()
        && write_wettingsettingsXML() && SaveLayersToDatabaseXML()
        && ModelDataStore::writeDoubleList(modelId(), kTable, kColumnWidthRow, -1, -1, -1, DELR)
        && ModelDataStore::writeDoubleList(modelId(), kTable, kRowWidthRow, -1, -1, -1, DELC);
}

// Wraps whatever `content` writes in one ObjectData element, the root that loadDocument steps
// into, and stores the bytes under the row name.
bool ZModflowDiscretization::storeDocument(const QString& rowName,
    const std::function<void(QXmlStreamWriter&)>& content) const
{
    Utf8XmlDocument document;
    QXmlStreamWriter& w = document.writer();
    w.writeStartElement("ObjectData");
    content(w);
    w.writeEndElement();
    return ModelDataStore::writeByteArrayGlobal(modelId(), kTable, rowName, document.bytes());
}

// Reads a stored document and offers each element below the root to `element`, which returns true
// only if it has read that element to its end. A missing row gives false without a message, and
// rowMissing, when given, lets the caller tell this from a document with errors, which is reported
// to the user.
bool ZModflowDiscretization::loadDocument(const QString& rowName, const char* readerName,
    const std::function<bool(QXmlStreamReader&)>& element, bool* rowMissing)
{
    QByteArray bytes;
    const bool found = ModelDataStore::readByteArrayGlobal(modelId(), kTable, rowName, bytes);
    if (rowMissing)
        *rowMissing = !found;
    if (!found)
        return false;
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        // Going on without skipping makes the next readNextStartElement descend into the root;
        // skipping it would pass over the whole content.
        if (r.name() == QLatin1String("ObjectData"))
            continue;
        // An element the callback did not consume is skipped with its children. Otherwise the
        // reader would go down into it, and the loop would end at its closing tag instead of the
        // root's.
        if (!element(r))
            r.skipCurrentElement();
    }
    // The loop also ends when the XML is broken, so only this test tells a damaged document from
    // one read to its end. Elements read before the error have already been applied.
    if (r.hasError()) {
        UserInteraction::error(QStringLiteral("%1: %2").arg(QLatin1String(readerName), r.errorString()));
        return false;
    }
    return true;
}

bool ZModflowDiscretization::storeDetails(const QString& rowName,
    const SettingTable<ZModflowDiscretization>& settings) const
{
    return storeDocument(rowName, [this, &settings](QXmlStreamWriter& w) { writeDetails(w, *this, settings); });
}

bool ZModflowDiscretization::loadDetails(const QString& rowName, const char* readerName,
    const SettingTable<ZModflowDiscretization>& settings)
{
    return loadDocument(rowName, readerName, [this, &settings](QXmlStreamReader& r) {
        if (r.name() == QLatin1String("Details"))
            settings.read(r.attributes(), *this);
        // Only the attributes were read, so false leaves it to loadDocument to skip the rest of
        // the element.
        return false;
    });
}

bool ZModflowDiscretization::write_modelsizeXML()
{
    return storeDetails(kModelSizeRow, modelSizeSettings());
}

bool ZModflowDiscretization::read_modelsizeXML()
{
    return loadDetails(kModelSizeRow, "ZModflowDiscretization::read_modelsizeXML", modelSizeSettings());
}

bool ZModflowDiscretization::write_time_discretizationXML()
{
    return storeDocument(kTimeRow, [this](QXmlStreamWriter& w) {
        writeDetails(w, *this, timeSettings());
        for (const StressPeriod& period : periods)
            period.writeXML(w);
    });
}

bool ZModflowDiscretization::read_time_discretizationXML()
{
    periods.clear();
    return loadDocument(kTimeRow, "ZModflowDiscretization::read_time_discretizationXML", [this](QXmlStreamReader& r) {
        if (r.name() != QLatin1String("StressPeriod"))
            return false;
        // The details element with the stored period count falls to the skip above; the list
        // simply grows by one for each StressPeriod element found.
        StressPeriod period;
        period.readXML(r, false);
        periods.append(period);
        return true;
    });
}

bool ZModflowDiscretization::write_wettingsettingsXML()
{
    return storeDetails(kWettingRow, wettingSettings());
}

bool ZModflowDiscretization::read_wettingsettingsXML()
{
    return loadDetails(kWettingRow, "ZModflowDiscretization::read_wettingsettingsXML", wettingSettings());
}

bool ZModflowDiscretization::SaveLayersToDatabaseXML()
{
    // While the document is held, a save is only noted and reported as successful. The writing,
    // and any failure of it, comes with releaseLayersDocument.
    if (m_layersDocumentHeld) {
        m_layersDocumentAsked = true;
        return true;
    }
    return storeDocument(layerRowName(), [this](QXmlStreamWriter& w) {
        layerRowSettings().write(w, *this);
        for (Layer& layer : layers)
            layer.writeXML(w);
    });
}

// Lets a caller make many layer changes with a single write at the end. Each hold needs a matching
// releaseLayersDocument, or later saves stay unwritten; holds do not nest, since one release ends
// them all.
void ZModflowDiscretization::holdLayersDocument()
{
    m_layersDocumentHeld = true;
}

bool ZModflowDiscretization::releaseLayersDocument()
{
    const bool asked = m_layersDocumentAsked;
    // Both flags are cleared before saving, because SaveLayersToDatabaseXML would otherwise see
    // the hold and only note the request again. Without a request in the meantime nothing is
    // written and the result is true.
    m_layersDocumentHeld = m_layersDocumentAsked = false;
    return !asked || SaveLayersToDatabaseXML();
}

// Reads the layers, or makes NLAY default ones when the row does not exist, which counts as
// success. A row that exists but has errors gives false, and no default layers are added to those
// already read.
bool ZModflowDiscretization::LoadLayersFromDatabaseXML()
{
    layers.clear();
    bool rowMissing = false;
    const bool read = loadDocument(layerRowName(), "ZModflowDiscretization::LoadLayersFromDatabaseXML",
        [this](QXmlStreamReader& r) {
            if (r.name() != QLatin1String("Layer"))
                return false;
            Layer layer;
            layer.readXML(r, false);
            layers.append(layer);
            return true;
        },
        &rowMissing);
    if (!rowMissing)
        return read;
    for (int i = 0; i < NLAY; ++i)
        layers.append(Layer());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Package operations

void ZModflowDiscretization::ClearCurrentData() {}

// The cell arguments are ignored: the whole discretization is written each time.
bool ZModflowDiscretization::SaveData(int, int, int)
{
    return writeXML();
}

// There is nothing to load per layer or period here; readXML brings in the stored data.
bool ZModflowDiscretization::LoadData(int, int, int, bool, bool)
{
    return false;
}

// Removes nothing from the period list itself; it only has the step times worked out again from
// the periods as they now are.
bool ZModflowDiscretization::RemovePeriodData(int)
{
    UpdateTimeSteps();
    return true;
}

bool ZModflowDiscretization::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return ImportModflow2000File(log, fileName);
}

// Leaves the grid unchanged: it notes in the log that the file was not read and returns false. The
// 1996 variant ends here as well.
bool ZModflowDiscretization::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    log << QStringLiteral("The discretization is read with its model only; %1 was not read.\r\n").arg(fileName);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Indexes and caches

bool ZModflowDiscretization::isInGrid(int column, int row) const
{
    return column >= 0 && column < NCOL && row >= 0 && row < NROW;
}

// Splits a 2D index, in which the column runs fastest: with NCOL = 10, index 23 is column 3, row
// 2. The row is not checked against NROW, so the caller must pass an index that lies in the grid.
void ZModflowDiscretization::GetColumnRowOfIndex(int index, int& column, int& row) const
{
    if (NCOL <= 0) {
        column = -1;
        row = -1;
        return;
    }
    column = index % NCOL;
    row = index / NCOL;
}

// Numbers the cells by column, then row, then layer. With NCOL = 10 and NROW = 5, column 3, row 2,
// layer 1 gives 3 + 10 * (2 + 5 * 1) = 73. Outside the grid the result is -1, which callers test
// for before reading an array.
int ZModflowDiscretization::GetCellIndex3D(int column, int row, int layer) const
{
    if (!isInGrid(column, row) || layer < 0 || layer >= NLAY)
        return -1;
    return column + NCOL * (row + NROW * layer);
}

// The ascending flags are kept beside the edges because GetColumnRow passes them to the searches;
// they must be renewed together with the edges.
void ZModflowDiscretization::UpdateEdgeCoordinates()
{
    columnEdges = GridGeometry::edgeOffsets(DELR);
    rowEdges = GridGeometry::edgeOffsets(DELC);
    columnEdgesAscending = GridGeometry::isAscending(columnEdges);
    rowEdgesAscending = GridGeometry::isAscending(rowEdges);
}

void ZModflowDiscretization::ensureEdges()
{
    // There is one more edge than there are widths. Only the sizes are compared, so a width
    // changed in place goes unnoticed here and needs a call of UpdateEdgeCoordinates or
    // UpdateGridGeometry.
    if (columnEdges.size() != DELR.size() + 1 || rowEdges.size() != DELC.size() + 1)
        UpdateEdgeCoordinates();
}

// Nodes are the corners of cells, one more than the cells in each direction: 3 columns and 2 rows
// need 4 * 3 = 12. Code that indexes nodes tests this first, since the counts can change before
// the nodes are rebuilt.
bool ZModflowDiscretization::nodesMatchGrid(const QVector<ZPoint2D>& nodes) const
{
    return NCOL > 0 && NROW > 0 && nodes.size() == (NROW + 1) * (NCOL + 1);
}

namespace {

// Compares the stored bits, not the numeric values. A NaN thus equals the same NaN, whereas ==
// would find a difference each time and have the points rebuilt on every call; 0.0 and -0.0 count
// as different.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

bool samePoints(const QList<ZPoint2D>& a, const QList<ZPoint2D>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!sameBits(a[i].x, b[i].x) || !sameBits(a[i].y, b[i].y))
            return false;
    return true;
}

bool sameLines(const QList<QList<ZPoint2D>>& a, const QList<QList<ZPoint2D>>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!samePoints(a[i], b[i]))
            return false;
    return true;
}

}  // namespace

// Gathers everything the grid points are computed from, as a key for UpdateGridPoints. Anything
// new that affects the points must be added here and in sameSource, or a change of it will leave
// old points in use.
ZModflowDiscretization::GridPointSource ZModflowDiscretization::currentGridPointSource()
{
    GridPointSource source;
    source.rowLines = GetRowLines();
    source.columnLines = GetColumnLines();
    source.columns = NCOL;
    source.rows = NROW;
    const PlaneRotation& rotation = mapRotation();
    source.turned = rotation.isTurned();
    // The turn values are filled in only for a turned map, so moving the centre of an unturned one
    // does not cause a rebuild.
    if (source.turned) {
        source.turnCentre = rotation.centre();
        source.turnSin = rotation.sine();
        source.turnCos = rotation.cosine();
    }
    return source;
}

// The cheap comparisons come first; the lines, which hold the most points, are compared only when
// all else agrees.
bool ZModflowDiscretization::sameSource(const GridPointSource& a, const GridPointSource& b)
{
    return a.columns == b.columns && a.rows == b.rows && a.turned == b.turned
           && sameBits(a.turnCentre.x, b.turnCentre.x) && sameBits(a.turnCentre.y, b.turnCentre.y)
           && sameBits(a.turnSin, b.turnSin) && sameBits(a.turnCos, b.turnCos) && sameLines(a.rowLines, b.rowLines)
           && sameLines(a.columnLines, b.columnLines);
}

// The points turned by the map rotation; unturned, the same points (shared, not copied).
QVector<ZPoint2D> ZModflowDiscretization::worldPointsOf(const QVector<ZPoint2D>& points) const
{
    const PlaneRotation& rotation = mapRotation();
    if (!rotation.isTurned())
        return points;
    QVector<ZPoint2D> world(points);
    // The loop takes its points by reference from a non-const vector, which gives `world` memory
    // of its own, so the model points passed in stay unturned.
    for (ZPoint2D& p : world)
        rotation.mapToView(p.x, p.y);
    return world;
}

// Rebuilds nodes and cell centres, in model and in world coordinates, when their source has
// changed. Getting the source recomputes totals, corners and lines, so even a call that finds
// nothing new has a cost.
void ZModflowDiscretization::UpdateGridPoints()
{
    GridPointSource source = currentGridPointSource();
    if (sameSource(source, m_gridPointSource))
        return;
    // Cleared at once, because the early return below must not leave centres that belong to the
    // former grid.
    cellCenters.clear();
    worldCellCenters.clear();
    // Made in vectors of their own: the world points may share the model points' memory.
    QVector<ZPoint2D> nodes(source.rowLines.size() * source.columnLines.size());
    // Row lines form the outer loop, so the nodes lie row by row with NCOL + 1 to a row, the
    // layout that cornersOfNodes relies on.
    ZPoint2D* node = nodes.data();
    for (const QList<ZPoint2D>& rowLine : source.rowLines)
        for (const QList<ZPoint2D>& columnLine : source.columnLines)
            *node++ = lineIntersection(rowLine, columnLine);
    gridNodes = nodes;
    worldGridNodes = worldPointsOf(gridNodes);
    // Remembered even if the nodes turn out not to match the grid, so an empty grid is not worked
    // through again until something changes.
    m_gridPointSource = std::move(source);
    if (!nodesMatchGrid(gridNodes))
        return;
    QVector<ZPoint2D> centres(NROW * NCOL);
    ZPoint2D* centre = centres.data();
    for (int row = 0; row < NROW; ++row)
        for (int column = 0; column < NCOL; ++column, ++centre)
            GridGeometry::nodeCentre(gridNodes, NCOL, column, row, centre->x, centre->y);
    cellCenters = centres;
    worldCellCenters = worldPointsOf(cellCenters);
}

// The order matters: the corners of an unturned or turned Cartesian model are built from the two
// totals, and the grid points need both corners and edges. The totals are forced because a cached
// positive total would survive a change of widths.
void ZModflowDiscretization::UpdateGridGeometry()
{
    UpdateEdgeCoordinates();
    GetTotalColumnWidth(true);
    GetTotalRowWidth(true);
    GetModelCorners(true);
    UpdateGridPoints();
}

// Marks the three cell counts as unknown; the next request counts again. Needed after a change of
// IBOUND values or of the grid size.
void ZModflowDiscretization::ResetCachedValues()
{
    activeCellCount = -1;
    inactiveCellCount = -1;
    fixedHeadCellCount = -1;
}

// A cursor outside the grid leaves the last width in place. UpdateCurrentRefinements differs: it
// falls back to 1.
void ZModflowDiscretization::UpdateCurrentWidths()
{
    if (grid().currentColumn >= 0 && grid().currentColumn < DELR.size())
        currentColumnWidth = DELR[grid().currentColumn];
    if (grid().currentRow >= 0 && grid().currentRow < DELC.size())
        currentRowWidth = DELC[grid().currentRow];
}

void ZModflowDiscretization::UpdateCurrentRefinements()
{
    currentColumnRefinement = 1;
    currentRowRefinement = 1;
    const ZModflowGridData* refinements = modelServices().gridRefinements();
    if (!refinements)
        return;
    const ModelGrid& cursor = grid();
    if (cursor.currentColumn >= 0 && cursor.currentColumn < refinements->columnRefinements.size())
        currentColumnRefinement = refinements->columnRefinements[cursor.currentColumn];
    if (cursor.currentRow >= 0 && cursor.currentRow < refinements->rowRefinements.size())
        currentRowRefinement = refinements->rowRefinements[cursor.currentRow];
}

// Columns and rows are judged apart, so columns of 100 with rows of 50 are uniform. The comparison
// is exact, without a tolerance, and a grid with no widths counts as uniform.
bool ZModflowDiscretization::IsUniformGrid() const
{
    for (int i = 1; i < DELR.size(); ++i)
        if (DELR[i] != DELR[0])
            return false;
    for (int i = 1; i < DELC.size(); ++i)
        if (DELC[i] != DELC[0])
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Georeference, corners and grid lines

double ZModflowDiscretization::GetTotalColumnWidth(bool recompute)
{
    // A cached total is used only while it is positive; zero, a negative value or NaN leads to a
    // new sum. After a change of widths the caller must ask for `recompute`.
    if (recompute || !(totalColumnWidth > 0.0))
        totalColumnWidth = sum(DELR);
    return totalColumnWidth;
}

double ZModflowDiscretization::GetTotalRowWidth(bool recompute)
{
    if (recompute || !(totalRowWidth > 0.0))
        totalRowWidth = sum(DELC);
    return totalRowWidth;
}

// Passes on the smallest upright rectangle around the corners, which for a turned model is larger
// than the model itself. Fewer than four corners leave the extent as it was.
void ZModflowDiscretization::setModelExtent(const QList<ZPoint2D>& corners)
{
    if (corners.size() < 4)
        return;
    double x1 = corners[0].x;
    double x2 = x1;
    double y1 = corners[0].y;
    double y2 = y1;
    for (const ZPoint2D& p : corners) {
        x1 = std::min(x1, p.x);
        x2 = std::max(x2, p.x);
        y1 = std::min(y1, p.y);
        y2 = std::max(y2, p.y);
    }
    modelServices().setMapExtent(x1, y1, x2, y2);
}

// Works out the four model corners by project type and georeference method: method 0 builds them
// from origin, azimuth and total widths, method 1 takes the given corners. Apart from returning
// them it sets the map extent and may store corners in the georeference, so it is more than a
// getter. The cached corners are returned only if there are four and `force` is false.
QList<ZPoint2D> ZModflowDiscretization::GetModelCorners(bool force)
{
    if (modelCorners.size() == 4 && !force)
        return modelCorners;
    const ModelGeoreference place = modelServices().georeference();
    const int method = place.method;
    bool produced = false;
    if (!isGeographic()) {
        if (method == 0) {
            modelCorners = GridGeometry::cartesianCorners(place.longitude, place.latitude, place.azimuth,
                totalColumnWidth, totalRowWidth);
            // Corners that are all zero, or an empty list, count as not yet given and are filled
            // in with the computed ones; others are left alone.
            if (allCoordinatesZero(place.corners))
                modelServices().setGeoreferenceCorners(modelCorners);
            produced = true;
        } else if (method == 1) {
            modelCorners = place.corners;
            produced = modelCorners.size() == 4;
        }
    } else if (method == 0) {
        // Caches the corners and sets the extent itself, so the shared ending below is not needed.
        ComputeGeographicCorners();
        return modelCorners;
    } else if (method == 1) {
        QList<ZPoint2D> converted;
        for (const ZPoint2D& corner : place.corners) {
            double x = 0.0;
            double y = 0.0;
            // Latitude is passed before longitude, hence y before x. A failed conversion ends the
            // loop, and the size test below then rejects the incomplete list.
            if (geodeticToMercator(corner.y, corner.x, QStringLiteral("WGE"), &x, &y, QStringLiteral("WGE")) != 0)
                break;
            converted.append(ZPoint2D(x, y));
        }
        // Exactly four corners must have been given and converted; otherwise the former
        // modelCorners stay in place and the extent is not set.
        if (converted.size() == 4 && converted.size() == place.corners.size()) {
            modelCorners = converted;
            produced = true;
        }
    }
    if (produced)
        setModelExtent(modelCorners);
    return modelCorners;
}

// Computes the corners on the globe from the origin, the azimuth and the two total widths, then
// projects them to Mercator. The list is emptied first, so a failed projection returns no corners
// at all.
QList<ZPoint2D> ZModflowDiscretization::ComputeGeographicCorners()
{
    modelCorners.clear();
    const ModelGeoreference place = modelServices().georeference();
    const double alpha = place.azimuth * M_PI / 180.0;
    const ZPoint2D p0(place.longitude * M_PI / 180.0, place.latitude * M_PI / 180.0);
    const int lengthUnit = modelServices().units().length;
    const double factor = lengthUnit == 1 ? 1.0 : lengthUnitFactor(lengthUnit, 1);
    const double width = GetTotalColumnWidth(false);
    const double height = GetTotalRowWidth(false);
    // Lengths on the ground become angles at the globe's centre, after conversion from the model's
    // unit to metres, as computeDestination works in radians.
    const double w = metersToRadians(width * factor);
    const double h = metersToRadians(height * factor);
    // The corner opposite the origin is reached along the diagonal. For w = 4 and h = 3 units, d
    // is 5 and beta about 36.87 degrees, so with an azimuth of 90 the bearing is 53.13 degrees.
    const double d = std::sqrt(w * w + h * h);
    const double beta = std::atan(h / w);
    auto toDegrees = [](const ZPoint2D& p) { return ZPoint2D(p.x * 180.0 / M_PI, p.y * 180.0 / M_PI); };
    // The order is the one used for cell corners: upper left, upper right, lower right, lower
    // left. The origin p0 is the lower left and therefore comes last.
    const QList<ZPoint2D> geographic = {toDegrees(computeDestination(p0, alpha - M_PI / 2.0, h)),
        toDegrees(computeDestination(p0, alpha - beta, d)), toDegrees(computeDestination(p0, alpha, w)),
        toDegrees(p0)};
    // The georeference gets the corners in degrees, while modelCorners below holds the projected
    // ones; the two must not be mixed up.
    if (allCoordinatesZero(place.corners))
        modelServices().setGeoreferenceCorners(geographic);
    QList<ZPoint2D> mercator;
    for (const ZPoint2D& corner : geographic) {
        double x = 0.0;
        double y = 0.0;
        if (geodeticToMercator(corner.y, corner.x, QStringLiteral("WGE"), &x, &y, QStringLiteral("WGE")) != 0)
            return modelCorners;
        mercator.append(ZPoint2D(x, y));
    }
    modelCorners = mercator;
    setModelExtent(modelCorners);
    return modelCorners;
}

// Totals and corners are recomputed on each call, so the lines follow a changed georeference.
// Without any width, or with fewer than NROW + 1 edges, the result is empty, and UpdateGridPoints
// then has no nodes.
QList<QList<ZPoint2D>> ZModflowDiscretization::GetRowLines()
{
    GetTotalColumnWidth(true);
    GetTotalRowWidth(true);
    if (totalColumnWidth == 0.0 || totalRowWidth == 0.0)
        return {};
    const QList<ZPoint2D> corners = GetModelCorners(true);
    ensureEdges();
    if (rowEdges.size() < NROW + 1)
        return {};
    return GridGeometry::rowLines(corners, rowEdges, NROW, totalRowWidth);
}

QList<QList<ZPoint2D>> ZModflowDiscretization::GetColumnLines()
{
    GetTotalColumnWidth(true);
    GetTotalRowWidth(true);
    if (totalColumnWidth == 0.0 || totalRowWidth == 0.0)
        return {};
    const QList<ZPoint2D> corners = GetModelCorners(true);
    ensureEdges();
    if (columnEdges.size() < NCOL + 1)
        return {};
    return GridGeometry::columnLines(corners, columnEdges, NCOL, totalColumnWidth);
}

// ---------------------------------------------------------------------------------------------
// Locating points

bool ZModflowDiscretization::GetColumnRow(double x, double y, int& column, int& row)
{
    GetTotalColumnWidth(false);
    GetTotalRowWidth(false);
    if (totalColumnWidth == 0.0 || totalRowWidth == 0.0)
        return false;
    const QList<ZPoint2D> corners = GetModelCorners(true);
    if (corners.size() < 4)
        return false;
    ensureEdges();
    const ZPoint2D p(x, y);
    row = GridGeometry::locateRow(corners, rowEdges, rowEdgesAscending, NROW, totalRowWidth, p);
    column = GridGeometry::locateColumn(corners, columnEdges, columnEdgesAscending, NCOL, totalColumnWidth, p);
    return row != -1 && column != -1;
}

// Gives the position within the cell, x from the left side and y from the bottom. Both parts of a
// found position are above 0, so (0, 0) stands for a point outside the grid.
ZPoint2D ZModflowDiscretization::GetCellFraction(double x, double y)
{
    int column = -1;
    int row = -1;
    if (!GetColumnRow(x, y, column, row) || !isInGrid(column, row))
        return ZPoint2D(0.0, 0.0);
    QList<ZPoint2D> c = GetCellCorners(column, row);
    if (c.size() < 4)
        return ZPoint2D(0.0, 0.0);
    ZPoint2D p(x, y);
    // An azimuth of 90 degrees means an unturned grid, so only the difference from 90 has to be
    // turned back.
    const double gamma = (modelServices().georeference().actualAzimuth - 90.0) * M_PI / 180.0;
    if (gamma != 0.0) {
        const double s = std::sin(gamma);
        const double co = std::cos(gamma);
        const ZPoint2D ll = c[GridGeometry::LL];
        // Turns the cell and the point about the lower left corner until the sides are parallel to
        // the axes, after which each fraction is a plain ratio of lengths. The pivot itself does
        // not move.
        for (ZPoint2D* q : {&c[GridGeometry::UL], &c[GridGeometry::UR], &c[GridGeometry::LR], &p})
            rotatePoint(q->x, q->y, ll.x, ll.y, s, co, q->x, q->y);
    }
    const ZPoint2D& ll = c[GridGeometry::LL];
    const double fx = (p.x - ll.x) / (c[GridGeometry::LR].x - ll.x);
    const double fy = (p.y - ll.y) / (c[GridGeometry::UL].y - ll.y);
    return ZPoint2D(clampFraction(fx), clampFraction(fy));
}

bool ZModflowDiscretization::ModelToGridPoint(double x, double y, ZPoint2D& point)
{
    int column = -1;
    int row = -1;
    if (!GetColumnRow(x, y, column, row) || !isInGrid(column, row) || column >= DELR.size()
        || row >= DELC.size())
        return false;
    const ZPoint2D f = GetCellFraction(x, y);
    // Grid coordinates start at the first column and row edge, with y negative going down the
    // rows. Column edge 200, width 100 and fraction 0.25 give x = 225; row edge 300, width 50 and
    // fraction 0.2 from the bottom give y = -(300 + 0.8 * 50) = -340.
    point = ZPoint2D(columnEdges[column] + f.x * DELR[column], -(rowEdges[row] + (1.0 - f.y) * DELC[row]));
    return true;
}

// Takes offsets from the first edges with y positive going down the rows, the opposite sign to the
// points of GetLocalPoint and ModelToGridPoint. The edges are cut to the current counts, so
// surplus entries cannot yield an index outside the grid.
bool ZModflowDiscretization::GetColumnRowAtOffset(double x, double y, int& column, int& row) const
{
    column = GridGeometry::locateOffset(columnEdges.mid(0, NCOL + 1), x);
    row = GridGeometry::locateOffset(rowEdges.mid(0, NROW + 1), y);
    return column != -1 && row != -1;
}

bool ZModflowDiscretization::GetLocalPoint(int column, int row, double fx, double fy, ZPoint2D& point) const
{
    // A const method cannot call ensureEdges, so the list sizes are tested here instead; false can
    // also mean that the edges have not been built.
    if (!isInGrid(column, row) || column >= DELR.size() || row >= DELC.size()
        || column >= columnEdges.size() || row >= rowEdges.size())
        return false;
    point = ZPoint2D(columnEdges[column] + fx * DELR[column], -(rowEdges[row] + (1.0 - fy) * DELC[row]));
    return true;
}

// Unlike GetLocalPoint, this returns a map position, interpolated between the cell's corners, and
// may rebuild the nodes. A cell outside the grid gives (0, 0).
ZPoint2D ZModflowDiscretization::GetPointInCell(int column, int row, double fx, double fy)
{
    const QList<ZPoint2D> corners = GetCellCorners(column, row);
    if (corners.size() < 4)
        return ZPoint2D(0.0, 0.0);
    return GridGeometry::pointInCell(corners, fx, fy);
}

// ---------------------------------------------------------------------------------------------
// Cell geometry

QList<ZPoint2D> ZModflowDiscretization::cornersOfNodes(const QVector<ZPoint2D>& nodes, int c0, int r0,
    int c1, int r1) const
{
    const int stride = NCOL + 1;
    // Runs around the block from (c0, r0), first along row line r0 and back along r1. With NCOL =
    // 3 the stride is 4, and the cell at column 1, row 1 gets nodes 5, 6, 10 and 9.
    return {nodes[r0 * stride + c0], nodes[r0 * stride + c1], nodes[r1 * stride + c1], nodes[r1 * stride + c0]};
}

// The mean of a cell's four corner nodes, taken in the order of cornersOfNodes.
void ZModflowDiscretization::centreOfNodes(const QVector<ZPoint2D>& nodes, int column, int row, double& x,
    double& y) const
{
    GridGeometry::nodeCentre(nodes, NCOL, column, row, x, y);
}

// Returns the corners of a block of cells; single cells, whole columns and whole rows all go
// through here. `nodes` must be one of the member vectors: it is a reference, so after
// UpdateGridPoints it shows the rebuilt nodes, which a copy would not.
QList<ZPoint2D> ZModflowDiscretization::blockCorners(const QVector<ZPoint2D>& nodes, int column, int row, int columns,
                                                    int rows)
{
    if (!nodesMatchGrid(nodes))
        UpdateGridPoints();
    // The nodes are tested again because the rebuild can fail, for example when the widths are
    // zero. The bounds follow from the block size: with NCOL = 10, a block one column wide may
    // start at column 9 at most.
    if (column < 0 || row < 0 || column > NCOL - columns || row > NROW - rows || !nodesMatchGrid(nodes))
        return {};
    return cornersOfNodes(nodes, column, row, column + columns, row + rows);
}

QList<ZPoint2D> ZModflowDiscretization::GetCellCorners(int column, int row)
{
    return blockCorners(gridNodes, column, row, 1, 1);
}

QList<ZPoint2D> ZModflowDiscretization::GetCellCornersWorld(int column, int row)
{
    return blockCorners(worldGridNodes, column, row, 1, 1);
}

QList<ZPoint2D> ZModflowDiscretization::GetColumnCorners(int column)
{
    return blockCorners(gridNodes, column, 0, 1, NROW);
}

QList<ZPoint2D> ZModflowDiscretization::GetRowCorners(int row)
{
    return blockCorners(gridNodes, 0, row, NCOL, 1);
}

QList<ZPoint2D> ZModflowDiscretization::GetColumnStripCornersWorld(int column)
{
    return blockCorners(worldGridNodes, column, 0, 1, NROW);
}

QList<ZPoint2D> ZModflowDiscretization::GetRowStripCornersWorld(int row)
{
    return blockCorners(worldGridNodes, 0, row, NCOL, 1);
}

// Does not rebuild anything: until UpdateGridPoints has made nodes for the present counts it
// returns false and leaves x and y untouched, whereas GetCellCorners would rebuild them.
bool ZModflowDiscretization::GetCellCenter(int column, int row, double& x, double& y) const
{
    if (!isInGrid(column, row) || !nodesMatchGrid(gridNodes))
        return false;
    centreOfNodes(gridNodes, column, row, x, y);
    return true;
}

bool ZModflowDiscretization::GetCellCenter(int index2D, double& x, double& y) const
{
    // The remainder and quotient below need a positive NCOL; a row beyond the grid is turned away
    // by the other overload.
    if (NCOL <= 0 || index2D < 0)
        return false;
    return GetCellCenter(index2D % NCOL, index2D / NCOL, x, y);
}

bool ZModflowDiscretization::GetCellCenterWorld(int column, int row, double& x, double& y) const
{
    if (!isInGrid(column, row) || !nodesMatchGrid(worldGridNodes))
        return false;
    centreOfNodes(worldGridNodes, column, row, x, y);
    return true;
}

// The centre is measured from the first column and row edges, with y positive going down the rows,
// so it suits GetColumnRowAtOffset and is no map position.
bool ZModflowDiscretization::GetCellCenterOffset(int column, int row, double& x, double& y) const
{
    if (!isInGrid(column, row) || column >= DELR.size() || row >= DELC.size()
        || column >= columnEdges.size() || row >= rowEdges.size())
        return false;
    x = columnEdges[column] + DELR[column] / 2.0;
    y = rowEdges[row] + DELC[row] / 2.0;
    return true;
}

// Gives the cell as an upright box in offsets from the first edges, y growing with the row, and
// its top and bottom elevations. On false none of the results is set.
bool ZModflowDiscretization::GetCellGeometry(int column, int row, int layer, double& top, double& bottom,
    double& x0, double& x1, double& y0, double& y1) const
{
    if (GetCellIndex3D(column, row, layer) < 0 || column >= DELR.size() || row >= DELC.size()
        || column >= columnEdges.size() || row >= rowEdges.size())
        return false;
    top = GetCellTop(column, row, layer);
    bottom = GetCellBottom(column, row, layer);
    x0 = columnEdges[column];
    x1 = x0 + DELR[column];
    y0 = rowEdges[row];
    y1 = y0 + DELC[row];
    return true;
}

// Needs only the widths, so it works before edges or nodes exist. The result is in the square of
// the model's length unit.
double ZModflowDiscretization::GetCellArea(int column, int row) const
{
    if (column < 0 || column >= DELR.size() || row < 0 || row >= DELC.size())
        return kNoValue;
    return DELR[column] * DELC[row];
}

double ZModflowDiscretization::GetCellArea(int index2D) const
{
    if (NCOL <= 0 || index2D < 0)
        return kNoValue;
    return GetCellArea(index2D % NCOL, index2D / NCOL);
}

// A fifth of the diagonal of an average cell: dx = 30 and dy = 40 without thickness give 50 / 5 =
// 10. The average thickness enters only on request, since finding the elevations can mean reading
// every layer from the store.
double ZModflowDiscretization::GetReferenceLength(bool withThickness)
{
    if (NCOL <= 0 || NROW <= 0)
        return 0.0;
    const double width = GetTotalColumnWidth(false);
    const double height = GetTotalRowWidth(false);
    const double dz = withThickness && NLAY > 0 ? (GetMaximumTop() - GetMinimumBottom()) / NLAY : 0.0;
    const double dx = width / NCOL;
    const double dy = height / NROW;
    return std::sqrt(dy * dy + dx * dx + dz * dz) / 5.0;
}

// ---------------------------------------------------------------------------------------------
// Elevations

// The stored elevation array's value of one cell; kNoElevation outside the grid.
double ZModflowDiscretization::cellElevation(int column, int row, int layer, const char* key) const
{
    // The index check comes first because the array must not be read with -1.
    const int index = GetCellIndex3D(column, row, layer);
    if (index < 0)
        return kNoElevation;
    return grid().GetCellValue(index, QLatin1String(key));
}

double ZModflowDiscretization::GetCellTop(int column, int row, int layer) const
{
    return cellElevation(column, row, layer, kCellTop);
}

double ZModflowDiscretization::GetCellTop(const ZCell3D& cell) const
{
    return GetCellTop(cell.column, cell.row, cell.layer);
}

double ZModflowDiscretization::GetCellBottom(int column, int row, int layer) const
{
    return cellElevation(column, row, layer, kCellBottom);
}

double ZModflowDiscretization::GetCellBottom(const ZCell3D& cell) const
{
    return GetCellBottom(cell.column, cell.row, cell.layer);
}

// Returns the uppermost layer whose bottom is not above z. With bottoms at 50, 20 and 0, z = 20
// falls in layer 1, as a bottom belongs to its own layer. Elevations above the top give layer 0
// and those below the last bottom the last layer, so inside the grid there is always a result.
int ZModflowDiscretization::GetLayerAtElevation(int column, int row, double z) const
{
    if (!isInGrid(column, row) || NLAY <= 0)
        return -1;
    const int index = column + row * NCOL;
    if (z > grid().GetCellValue(index, QLatin1String(kCellTop)))
        return 0;
    for (int layer = 0; layer < NLAY; ++layer)
        if (grid().GetCellValue(index + layer * NCOL * NROW, QLatin1String(kCellBottom)) <= z)
            return layer;
    return NLAY - 1;
}

// Searches from the top down. With nonZero, fixed-head cells, whose IBOUND is negative, count as
// well; without it only positive values do. The result is -1 if no layer qualifies.
int ZModflowDiscretization::GetTopActiveLayer(int column, int row, bool nonZero) const
{
    if (!isInGrid(column, row))
        return -1;
    for (int layer = 0; layer < NLAY; ++layer) {
        const double ibound = grid().GetCellValue(GetCellIndex3D(column, row, layer), QLatin1String(kIbound));
        if (nonZero ? ibound != 0.0 : ibound > 0.0)
            return layer;
    }
    return -1;
}

// Returns NCOL * NROW values in any case. A top or bottom list that is missing or of the wrong
// length is taken as zeros, so the differences are real thicknesses only if both arrays are stored
// in full.
QList<double> ZModflowDiscretization::GetLayerThickness(int layer) const
{
    const int count = std::max(0, NCOL * NROW);
    QList<double> top;
    QList<double> bottom;
    ModelDataStore::readDoubleList(modelId(), kTable, QLatin1String(kCellTop), layer, -1, -1, top);
    ModelDataStore::readDoubleList(modelId(), kTable, QLatin1String(kCellBottom), layer, -1, -1, bottom);
    QList<double> thickness;
    thickness.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = top.size() == count ? top[i] : 0.0;
        const double b = bottom.size() == count ? bottom[i] : 0.0;
        thickness.append(t - b);
    }
    return thickness;
}

double ZModflowDiscretization::extremeElevation(const char* arrayName, bool highest) const
{
    const int count = NCOL * NROW;
    // Starts at the far end of the number range so that the first cell replaces it. If no cell
    // qualifies, this start value is returned, and callers have to expect it.
    double extreme = highest ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
    for (int layer = 0; layer < NLAY; ++layer) {
        QList<double> ibound;
        QList<double> values;
        ModelDataStore::readDoubleList(modelId(), kTable, QLatin1String(kIbound), layer, -1, -1, ibound);
        ModelDataStore::readDoubleList(modelId(), kTable, QLatin1String(arrayName), layer, -1, -1, values);
        // A layer without complete IBOUND or elevation values is left out as a whole, because the
        // two lists are read at the same index.
        if (ibound.size() != count || values.size() != count)
            continue;
        for (int i = 0; i < count; ++i) {
            // Elevations of inactive cells may be placeholders and must not set the extreme;
            // fixed-head cells do count.
            if (ibound[i] == 0.0)
                continue;
            extreme = highest ? std::max(extreme, values[i]) : std::min(extreme, values[i]);
        }
    }
    return extreme;
}

double ZModflowDiscretization::GetMaximumTop() const
{
    // A value above -1e30 in maximumTop is taken as known. Otherwise the layers are scanned, and
    // as the result is not kept, each such call reads the store again.
    if (maximumTop > -1e30)
        return maximumTop;
    return extremeElevation(kCellTop, true);
}

double ZModflowDiscretization::GetMinimumBottom() const
{
    if (minimumBottom > -1e30)
        return minimumBottom;
    return extremeElevation(kCellBottom, false);
}

// ---------------------------------------------------------------------------------------------
// Cell counts

ZModflowDiscretization::IboundCounts ZModflowDiscretization::countIbound(int layer) const
{
    QList<double> ibound;
    // For the current layer the grid's working array is used in place of the store, so the count
    // matches what is held in memory.
    if (layer == grid().currentLayer && !grid().currentLayerIBOUND.isEmpty())
        ibound = grid().currentLayerIBOUND;
    else
        ModelDataStore::readDoubleList(modelId(), kTable, QLatin1String(kIbound), layer, -1, -1, ibound);
    IboundCounts counts;
    // The shorter of list and grid sets the limit, so a missing or short array gives low counts
    // rather than a read past its end.
    const int n = std::min(ibound.size(), std::max(0, NROW * NCOL));
    for (int i = 0; i < n; ++i) {
        if (ibound[i] > 0.0)
            ++counts.active;
        else if (ibound[i] == 0.0)
            ++counts.inactive;
        else if (ibound[i] < 0.0)
            ++counts.fixedHead;
    }
    return counts;
}

// A count over all layers, kept in `cache` until the IBOUND arrays change (-1).
int ZModflowDiscretization::cachedIboundCount(qint32& cache, int IboundCounts::*field) const
{
    // Zero is a valid count, which is why -1 marks an unknown one. The member pointer picks which
    // of the three counts is added up, and each count has a cache of its own.
    if (cache < 0) {
        cache = 0;
        for (int layer = 0; layer < NLAY; ++layer)
            cache += countIbound(layer).*field;
    }
    return cache;
}

int ZModflowDiscretization::GetNumberOfActiveCells()
{
    return cachedIboundCount(activeCellCount, &IboundCounts::active);
}

int ZModflowDiscretization::GetNumberOfInactiveCells()
{
    return cachedIboundCount(inactiveCellCount, &IboundCounts::inactive);
}

int ZModflowDiscretization::GetNumberOfFixedHeadCells()
{
    return cachedIboundCount(fixedHeadCellCount, &IboundCounts::fixedHead);
}

// The variants for one layer count afresh each time and do not touch the cached totals.
int ZModflowDiscretization::GetNumberOfActiveCells(int layer) const
{
    return countIbound(layer).active;
}

int ZModflowDiscretization::GetNumberOfInactiveCells(int layer) const
{
    return countIbound(layer).inactive;
}

int ZModflowDiscretization::GetNumberOfFixedHeadCells(int layer) const
{
    return countIbound(layer).fixedHead;
}

// ---------------------------------------------------------------------------------------------
// Time

void ZModflowDiscretization::UpdateTimeSteps()
{
    ModelTime::updatePeriodTimes(periods, modelServices().startDateTime(), modelServices().units().time);
}

QDateTime ZModflowDiscretization::GetStartDateTime() const
{
    return modelServices().startDateTime();
}

QDateTime ZModflowDiscretization::GetEndDateTime() const
{
    return ModelTime::endDateTime(periods);
}

// The sum is in the model's time unit, like the period lengths themselves.
double ZModflowDiscretization::GetSimulationLength() const
{
    double length = 0.0;
    for (const StressPeriod& period : periods)
        length += period.Length;
    return length;
}

double ZModflowDiscretization::GetSimulationTime(const QDateTime& t) const
{
    return ModelTime::simulationTime(modelServices().startDateTime(), t, modelServices().units().time);
}

QDateTime ZModflowDiscretization::GetDateTime(double modelTime) const
{
    return ModelTime::dateTimeAt(modelServices().startDateTime(), modelTime, modelServices().units().time);
}

double ZModflowDiscretization::GetElapsedTime(int period, int step, double fraction) const
{
    return ModelTime::elapsedTime(periods, period, step, fraction);
}

// Returns one flat list over all periods; the fraction 1.0 asks for the end of each step. With 2
// steps in the first period and 3 in the second there are 5 entries, and the entry at index 3 is
// period 1, step 1.
QList<double> ZModflowDiscretization::GetTimeStepEndTimes() const
{
    QList<double> times;
    // NPER and the periods are stored in separate rows and can differ, so the smaller number sets
    // the limit.
    const int count = std::min(NPER, static_cast<qint32>(periods.size()));
    for (int p = 0; p < count; ++p)
        for (int s = 0; s < periods[p].nTimeSteps; ++s)
            times.append(GetElapsedTime(p, s, 1.0));
    return times;
}

// Returns -1 for an unknown period or step, also when the period's timeSteps have not been filled
// yet. The flow extraction relies on this value as well.
double ZModflowDiscretization::GetTimeStepLength(int period, int step) const
{
    if (period < 0 || period >= periods.size() || step < 0 || step >= periods[period].timeSteps.size())
        return -1.0;
    return periods[period].timeSteps[step].Length;
}

// The same lookup as GetTimeStepLength, but independent of the model's time unit.
double ZModflowDiscretization::GetTimeStepLengthInSeconds(int period, int step) const
{
    if (period < 0 || period >= periods.size() || step < 0 || step >= periods[period].timeSteps.size())
        return -1.0;
    return periods[period].timeSteps[step].LengthInSeconds;
}

void ZModflowDiscretization::FindTimeStep(const QDateTime& t, int& period, int& step) const
{
    ModelTime::findTimeStep(periods, GetStartDateTime(), t, period, step);
}

// Reads the number set for the period, not the length of its timeSteps list, so it is available
// before the step times are worked out. An unknown period gives -1.
int ZModflowDiscretization::GetNumberOfTimeSteps(int period) const
{
    if (period < 0 || period >= periods.size())
        return -1;
    return periods[period].nTimeSteps;
}

int ZModflowDiscretization::GetTotalNumberOfTimeSteps() const
{
    int total = 0;
    const int count = std::min(NPER, static_cast<qint32>(periods.size()));
    for (int p = 0; p < count; ++p)
        total += periods[p].nTimeSteps;
    return total;
}

// An unknown period or step gives an invalid QDateTime, so callers can test isValid().
QDateTime ZModflowDiscretization::GetTimeStepStartDateTime(int period, int step) const
{
    if (period < 0 || period >= periods.size() || step < 0 || step >= periods[period].timeSteps.size())
        return QDateTime();
    return periods[period].timeSteps[step].startDt;
}

QDateTime ZModflowDiscretization::GetTimeStepEndDateTime(int period, int step) const
{
    if (period < 0 || period >= periods.size() || step < 0 || step >= periods[period].timeSteps.size())
        return QDateTime();
    return periods[period].timeSteps[step].endDt;
}

// The end is taken from the last step, so a period whose steps have not been worked out has no end
// date and gives an invalid QDateTime.
QDateTime ZModflowDiscretization::GetPeriodEndDateTime(int period) const
{
    if (period < 0 || period >= periods.size() || periods[period].timeSteps.isEmpty())
        return QDateTime();
    return periods[period].timeSteps.last().endDt;
}

bool ZModflowDiscretization::hasTransientPeriod() const
{
    for (const StressPeriod& period : periods)
        if (!period.isSteady)
            return true;
    return false;
}

// Returns the index, counted from 0, of the first steady period after the opening one, or -1. The
// first period may be steady without being reported: steady, transient, steady gives 2.
int ZModflowDiscretization::steadyPeriodAfterTheFirst() const
{
    for (int period = 1; period < periods.size(); ++period)
        if (periods.at(period).isSteady)
            return period;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Model and application settings

bool ZModflowDiscretization::isGeographic() const
{
    return inGeographicProject();
}
