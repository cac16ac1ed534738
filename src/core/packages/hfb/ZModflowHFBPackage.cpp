/*
 * Keeps the barriers as records of a cell and one of its faces, and loads, draws, refines and
 * exports them. m_Cells holds the records, m_displayCells a copy for drawing, and m_cellsLoaded
 * tells LoadData() whether a new read can be skipped. Polylines go through barriersAlong() to
 * applyDrawnBarriers(), which replaces what stood on the same faces, stores the list and rebuilds
 * the copy. One face can be recorded from either of its two cells, so barriers are compared by
 * faceKey().
 */
#include "core/packages/hfb/ZModflowHFBPackage.h"

#include "core/app/XEnum.h"
#include "core/shapes/ShapefileExport.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/CellFaceCrossings.h"
#include "core/model/GridGeometry.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/packages/list/ListDataTools.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

QString hfbText(const char* text)
{
    return QCoreApplication::translate("ZModflowHFBPackage", text);
}

// A barrier's face as (row, column, toward the next column) of the cell on its upper or left
// side, the same for both cells that share it.
std::tuple<int, int, int, bool> faceKey(const ZModflowHFBCell& barrier)
{
    // The right and the front face of one cell share layer, row and column in the key; this flag
    // keeps them apart.
    const bool columnFace = barrier.direction == ZModflowHFBCell::Left || barrier.direction == ZModflowHFBCell::Right;
    // The right face of row 2, column 4 and the left face of row 2, column 5 both give row 2,
    // column 4, true. A record on no face would get the key of its cell's front face, so callers
    // must test onFace() first.
    return {barrier.Layer, std::min(barrier.Row, barrier.neighbourRow()),
            std::min(barrier.Column, barrier.neighbourColumn()), columnFace};
}

using ShapeValue = ZModflowHFBPackage::ShapeValue;

// The vertex whose values a segment's barriers take: the last one up to the segment's start
// that has a hydraulic characteristic, else the first one after it; -1 when none has.
int valuedVertexOf(const QList<ZVertex2D>& vertices, int segment)
{
    // A vertex may carry fewer values than the index asks for, so the size is tested before the
    // value is read.
    auto valued = [&vertices](int i) {
        const QList<double>& values = vertices.at(i).values;
        return values.size() > ShapeValue::HydraulicCharacteristic
               && values.at(ShapeValue::HydraulicCharacteristic) != ModflowCell::NoValue;
    };
    // If only vertices 1 and 3 have a characteristic, segment 2 takes vertex 1 by this backward
    // search, and segment 0 takes vertex 1 by the forward one below. The minimum keeps a segment
    // number past the last vertex within the list.
    for (int i = std::min(segment, int(vertices.size()) - 1); i >= 0; --i)
        if (valued(i))
            return i;
    for (int i = segment + 1; i < vertices.size(); ++i)
        if (valued(i))
            return i;
    return -1;
}

// The layers (0-based, first <= last, within the grid) a vertex's values name; the current
// layer for a value left unset.
std::pair<int, int> layersOf(const QList<double>& values, int currentLayer, int layerCount)
{
    // Layers in the values are 1-based and may be fractional: 2.6 rounds to layer 3, index 2. In a
    // grid of 5 layers a 9 becomes index 4 and a 0 becomes index 0. The clamp needs at least one
    // layer, which barriersAlong() makes sure of.
    auto layer = [&](int index) {
        const double value = values.value(index, ModflowCell::NoValue);
        const int chosen = value == ModflowCell::NoValue ? currentLayer : int(std::lround(value)) - 1;
        return std::clamp(chosen, 0, layerCount - 1);
    };
    const int first = layer(ShapeValue::FirstLayer), last = layer(ShapeValue::LastLayer);
    // A range entered backwards, such as 4 to 2, covers the same layers as 2 to 4.
    return {std::min(first, last), std::max(first, last)};
}

}  // namespace

ZModflowHFBPackage::ZModflowHFBPackage(const PackageParts& parts, ZItemLink* item) : ZModflowListPackage(parts, item)
{
    setPeriodDependent(false);
    setPrintFlagDependent(true);
    setLoadForDrawing(true);
    setUnloadAfterDrawing(true);
    LineWidth = 3;
    setIdentity({PackageKind::HFB, QColor(155, 155, 30),
                 kShapeValues, {}, {}});
    // The second and third colours of the barriers' settings are grey until stored otherwise.
    setColor1(QColor(192, 192, 192));
    setColor2(QColor(192, 192, 192));
    // The stored settings are read last, so that they override the defaults set above.
    GetBasicSettingsXML();
}

ZModflowHFBPackage::~ZModflowHFBPackage()
{
    packageSet().forgetPackage(this);
}

// ---- Storage ----

int ZModflowHFBPackage::ReadCellsHeader(int period, bool& found)
{
    const int count = ZModflowListPackage::ReadCellsHeader(period, found);
    // The correction has to come before the records are read, since they are decoded by this
    // version. The header document is parsed again only when there are records and the version is
    // not already 1.0.
    if (found && count > 0 && !qFuzzyCompare(cellDataVersion(), 1.0) && headerHoldsBarriers(period))
        setCellDataVersion(1.0);
    return count;
}

// Earlier versions wrote the list's current version into a header that held every barrier.
bool ZModflowHFBPackage::headerHoldsBarriers(int period) const
{
    QXmlStreamReader reader(readCellsHeaderDocument(period));
    // The first call enters the root element and the second looks for a child in it. A root with
    // attributes alone, or an empty document, gives false.
    return reader.readNextStartElement() && reader.readNextStartElement();
}

bool ZModflowHFBPackage::LoadData(int period, int layer, int species, bool force, bool)
{
    // A list already loaded serves any period, layer and species, so the arguments are not
    // recorded on this path.
    if (m_cellsLoaded && !force)
        return true;
    UnloadData();
    bool found = false;
    // The read takes no period, because one list holds for the whole run.
    m_Cells = ReadStoredCells(found);
    RefreshDisplayCells(0);
    setLoadedPeriod(period);
    setLoadedLayer(layer);
    setLoadedSpecies(species);
    setDataLoaded(true);
    // False means that nothing was stored; the package still counts as loaded, with the list the
    // read returned.
    return found;
}

bool ZModflowHFBPackage::SaveData(int, int, int)
{
    // The barriers first: they mark the run's data as stored, and the settings then keep that mark.
    const bool stored = WriteStoredCells(m_Cells);
    // The settings are written even when storing the barriers failed, because the call stands
    // before the test of the result.
    return SetBasicSettingsXML() && stored;
}

bool ZModflowHFBPackage::CopyLayerData(int, int, int fromLayer, int toLayer)
{
    setModified(true);
    // The copy works on the stored list and leaves m_Cells alone.
    RecordList cells = ReadStoredCells();
    // Barriers in the target layer are replaced, not added to.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [toLayer](const ZModflowHFBCell& c) { return c.Layer == toLayer; }),
                cells.end());
    // The copies are gathered apart, so the list is not extended while the loop runs over it.
    RecordList copies;
    for (const ZModflowHFBCell& cell : qAsConst(cells))
        if (cell.Layer == fromLayer) {
            copies.append(cell);
            place(copies.last(), toLayer, cell.Row, cell.Column);
        }
    const bool stored = WriteStoredCells(cells + copies);
    // The records in memory no longer match the stored ones; the cleared flag makes the next
    // LoadData() read again even without force.
    m_cellsLoaded = false;
    return stored;
}

void ZModflowHFBPackage::RefreshDisplayCells(int)
{
    // The flag stays down while the copy is rebuilt and goes up only when it is complete.
    m_cellsLoaded = false;
    m_displayCells.clear();
    for (const ZModflowHFBCell& record : qAsConst(m_Cells)) {
        if (record.direction <= 0)
            continue;
        ModflowCell shown;
        shown.Layer = record.Layer;
        shown.Row = record.Row;
        shown.Column = record.Column;
        // The drawn cell has no member for a face, so the face code travels in auxInt and the
        // characteristic in the first value.
        shown.auxInt = record.direction;
        shown.values[0] = record.Hydchr;
        m_displayCells.append(shown);
    }
    m_cellsLoaded = true;
}

void ZModflowHFBPackage::clearData()
{
    // The base class does not know of the drawing copy, so it is emptied here, and the flag is
    // lowered to let the next load read the list.
    ZModflowListPackage::clearData();
    m_displayCells.clear();
    m_cellsLoaded = false;
}

QList<ZModflowListPackageBase::PropertyRow> ZModflowHFBPackage::CellInfoRows(int index3D)
{
    return cellInfoRows(index3D);
}

// ---- Barriers drawn as polylines ----

ZModflowHFBPackage::RecordList ZModflowHFBPackage::barriersAlong(const ZBaseline2D& polyline) const
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!polyline.isOn || !dis || dis->NLAY <= 0)
        return {};
    const QList<ZPoint2D> corners = dis->GetModelCorners(false);
    const double width = dis->GetTotalColumnWidth(false), height = dis->GetTotalRowWidth(false);
    // The vertices are turned into offsets within the grid, measured from its corners, so that
    // they can be compared with the column and row edges.
    QList<ZPoint2D> line;
    for (const ZVertex2D& vertex : polyline.vertices)
        line.append(GridGeometry::offsetOf(corners, width, height, vertex.point));
    // The edges must be brought up to date before the crossings are computed from them.
    dis->UpdateEdgeCoordinates();
    QList<int> segments;
    // The call fills segments in step with the faces: entry i is the polyline segment that
    // produced face i.
    const QList<CellFaceCrossings::Face> faces =
        CellFaceCrossings(dis->columnEdges, dis->rowEdges).along(line, &segments);
    RecordList barriers;
    for (int i = 0; i < faces.size(); ++i) {
        const int vertex = valuedVertexOf(polyline.vertices, segments.at(i));
        // The search covers all vertices, so -1 means that none has a characteristic and no other
        // segment could find one either.
        if (vertex < 0)
            return {};
        const QList<double>& values = polyline.vertices.at(vertex).values;
        const auto [first, last] = layersOf(values, grid().currentLayer, dis->NLAY);
        const CellFaceCrossings::Face& face = faces.at(i);
        // Each face gives one barrier per layer: 6 faces over layers 2 to 4 make 18 records.
        for (int layer = first; layer <= last; ++layer) {
            ZModflowHFBCell barrier;
            barrier.m_id = polyline.m_id;
            // Drawn barriers are recorded from the cell on the left or upper side, so only these
            // two codes arise here.
            barrier.direction = face.nextColumn ? ZModflowHFBCell::Right : ZModflowHFBCell::Front;
            barrier.Hydchr = values.at(ShapeValue::HydraulicCharacteristic);
            place(barrier, layer, face.row, face.column);
            barriers.append(barrier);
        }
    }
    return barriers;
}

void ZModflowHFBPackage::ApplyPolylineData(bool)
{
    const int picked = display().pickedPolylineVertex();
    int local = -1;
    // With no vertex picked there is no polyline, and the barriers stay as they are.
    const ZBaseline2D* polyline = picked >= 0 ? GetPolylineByVertex(picked, local, true) : nullptr;
    if (polyline)
        applyDrawnBarriers(barriersAlong(*polyline));
}

void ZModflowHFBPackage::ApplyAllPolylineData(bool, const ZModflowShapeCells::Progress&)
{
    // Collecting before applying means one store and one redraw, and where two polylines meet the
    // same face the earlier one wins. Applied one by one, the later would replace it.
    RecordList drawn;
    for (const ZBaseline2D& polyline : qAsConst(polylines))
        drawn += barriersAlong(polyline);
    applyDrawnBarriers(drawn);
}

void ZModflowHFBPackage::applyDrawnBarriers(const RecordList& drawn)
{
    // An empty result removes nothing, so switching a polyline off does not delete the barriers it
    // made before.
    if (drawn.isEmpty())
        return;
    std::set<std::tuple<int, int, int, bool>> faces;
    for (const ZModflowHFBCell& barrier : drawn)
        faces.insert(faceKey(barrier));
    // The match is by face, not by cell: a stored left barrier of column 5 goes when a right
    // barrier of column 4 is drawn. Records on no face are kept, since their key could equal that
    // of a front face.
    m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(),
                                 [&faces](const ZModflowHFBCell& b) { return b.onFace() && faces.count(faceKey(b)); }),
                  m_Cells.end());
    // A line may cross or follow one face twice; only the first barrier for it is added.
    std::set<std::tuple<int, int, int, bool>> added;
    for (const ZModflowHFBCell& barrier : drawn)
        if (added.insert(faceKey(barrier)).second)
            m_Cells.append(barrier);
    setModifiedFlags();
    WriteStoredCells(m_Cells);
    // The drawing copy is rebuilt from m_Cells, so this follows the changes above and comes before
    // the item and the views are told.
    RefreshDisplayCells(-1);
    if (item())
        item()->updateObject(false);
    emit modelNotices().cellDataChanged(grid().GetCellIndex3D(grid().currentColumn, grid().currentRow, grid().currentLayer));
}

// ---- Refinement ----

int ZModflowHFBPackage::refineFaces(const QList<int>& counts, int presentSize, int ZModflowHFBCell::*coordinate,
                                    int lowFace, int highFace)
{
    const int total = refinedTotal(counts);
    // The same total as before means that nothing is split, and the records stay untouched.
    if (total == presentSize)
        return total;
    const QList<int> first = refinedFirstIndices(counts);
    RecordList refined;
    for (const ZModflowHFBCell& record : qAsConst(m_Cells)) {
        // The pointer to member picks Row or Column, so both directions share this code.
        const int k = record.*coordinate;
        if (!record.onFace())
            continue;
        // A record outside the old grid has no entry in the counts and is carried over unchanged.
        if (k < 0 || k >= counts.size()) {
            refined.append(record);
            continue;
        }
        ZModflowHFBCell part = record;
        // A face across the split direction remains one face, on the outermost new cell. With
        // counts 1, 3, 1 the first indices are 0, 1, 4: a low face at 1 stays at 1, a high face
        // moves to 1 + 3 - 1 = 3.
        if (record.direction == lowFace || record.direction == highFace) {
            part.*coordinate = record.direction == lowFace ? first.at(k) : first.at(k) + counts.at(k) - 1;
            refined.append(part);
            continue;
        }
        // A face along the split direction is cut into pieces. In the same example a back face at
        // column 1 becomes three, at columns 1, 2 and 3, each with the full characteristic.
        for (int j = 0; j < counts.at(k); ++j) {
            part.*coordinate = first.at(k) + j;
            refined.append(part);
        }
    }
    m_Cells = refined;
    return total;
}

int ZModflowHFBPackage::RefineColumns(const QList<int>& counts)
{
    // The comparison is with the grid's present column count, so this must run before the grid
    // takes its new size; afterwards the totals would agree and nothing would be refined.
    return refineFaces(counts, grid().GetNumberOfColumns(), &ZModflowHFBCell::Column,
                       ZModflowHFBCell::Left, ZModflowHFBCell::Right);
}

int ZModflowHFBPackage::RefineRows(const QList<int>& counts)
{
    return refineFaces(counts, grid().GetNumberOfRows(), &ZModflowHFBCell::Row, ZModflowHFBCell::Back,
                       ZModflowHFBCell::Front);
}

int ZModflowHFBPackage::RefineLayers(const QList<int>& counts)
{
    const int total = refinedTotal(counts);
    if (total == grid().GetNumberOfLayers())
        return total;
    const QList<int> first = refinedFirstIndices(counts);
    const auto* dis = grid().discretization;
    RecordList refined;
    for (const ZModflowHFBCell& record : qAsConst(m_Cells)) {
        const int k = record.Layer;
        if (k < 0 || k >= counts.size()) {
            refined.append(record);
            continue;
        }
        const int parts = counts.at(k);
        // In layers of type 0 or 2 the characteristic is shared among the new layers so that their
        // sum stays: 0.6 over 3 parts gives 0.2 each. Other types, or a grid without
        // discretization, copy it whole.
        const bool confined = dis && k < dis->layers.size()
                              && (dis->layers.at(k).LAYTYP == 0 || dis->layers.at(k).LAYTYP == 2);
        ZModflowHFBCell part = record;
        if (confined)
            part.Hydchr = record.Hydchr / parts;
        // A barrier stands through the full height of its layer, so every new layer gets a record
        // on the same face.
        for (int j = 0; j < parts; ++j) {
            part.Layer = first.at(k) + j;
            refined.append(part);
        }
    }
    m_Cells = refined;
    return total;
}

void ZModflowHFBPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                          const QList<int>& layerCounts, int, ProgressSteps* progress)
{
    // The period is passed as -1 in place of the caller's, since the barriers do not belong to a
    // single stress period.
    ZModflowListPackage::RefineGridPeriod(columnCounts, rowCounts, layerCounts, -1, progress);
    m_cellsLoaded = false;
}

// ---- Data tools ----

bool ZModflowHFBPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                         int sourceSpecies, int code, int allLayers, int field, const QString& area,
                                         int destinationPeriod)
{
    // A record made from a cell alone would stand on no face, so the create step is passed over
    // and reported as done.
    if (code == kCreateOperation)
        return true;
    return ZModflowListPackage::ApplySourceData(sourceKey, sourceLayer, sourcePeriod, sourceSpecies, code, allLayers,
                                                field, area, destinationPeriod);
}

ZObjectData::KeyLabelList ZModflowHFBPackage::getExportVariables()
{
    return {{hfbText("Horizontal Flow Barrier"), QStringLiteral("HFB Cells")}};
}

ZObjectData::KeyLabelList ZModflowHFBPackage::getImportVariables()
{
    return getExportVariables() + getVariables(0, 0, 0);
}

QString ZModflowHFBPackage::cellFileRecordProblem(const ZModflowHFBCell& record) const
{
    // An empty text accepts the record. A direction of 0 or 5 is refused with a message that names
    // the number.
    return record.onFace() ? QString() : hfbText("direction %1 is no cell face (1 to 4)").arg(record.direction);
}

void ZModflowHFBPackage::ExportToShapefile(const QString& fileName)
{
    ExportBarriersToShapefile(fileName);
}

bool ZModflowHFBPackage::ExportBarriersToShapefile(const QString& fileName)
{
    const ModelGrid* modelGrid = &grid();
    ZModflowDiscretization* dis = modelGrid->discretization;
    if (!dis)
        return false;
    // While this package is being edited, m_Cells may hold changes not yet stored, and a forced
    // load would overwrite them. Otherwise the list is loaded for the export and dropped again
    // afterwards.
    const bool loadedHere = packageSet().editingData != this;
    if (loadedHere)
        LoadData(modelGrid->currentStressPeriod, modelGrid->currentLayer, -1, true, true);
    const QList<ShapefileField> fields = shapefileFields();
    QList<ListDataTools::ShapefileColumn> columns;
    for (const ShapefileField& field : fields)
        columns.append({field.name, field.real});
    QList<ListDataTools::ShapefileCell> features;
    QList<QList<ZPoint2D>> lines;
    for (int i = 0; i < m_Cells.size(); ++i) {
        const ZModflowHFBCell& record = m_Cells.at(i);
        const QList<ZPoint2D> corners = dis->GetCellCorners(record.Column, record.Row);
        // Records on no face have no line to draw, and four corners are needed for the lookups
        // below.
        if (!record.onFace() || corners.size() < 4)
            continue;
        // Corners back-left, back-right, front-right, front-left; each face from one to the next.
        static const int kFrom[] = {0, 0, 2, 1, 3};
        // Both tables are indexed by the face code; entry 0 is a filler that the onFace() test
        // keeps from use. Left runs from corner 0 to 3, right from 2 to 1, back from 1 to 0 and
        // front from 3 to 2.
        static const int kTo[] = {0, 3, 1, 0, 2};
        // The number follows the record's place in m_Cells, so skipped records leave gaps in it.
        ListDataTools::ShapefileCell feature{i + 1, record.Layer, record.Row, record.Column, {}};
        // The values follow the order of fields, as the columns do, so the two stay matched.
        for (const ShapefileField& field : fields)
            feature.values.append(field.value(record));
        features.append(feature);
        // Each feature gets its line in the same pass, which keeps both lists equal in length and
        // order for the writer.
        lines.append({corners.at(kFrom[record.direction]), corners.at(kTo[record.direction])});
    }
    if (loadedHere)
        UnloadData();
    return ListDataTools::writeLinesShapefile(fileName, QStringLiteral("hfb"), dis->isGeographic(), columns, features,
                                              lines);
}
