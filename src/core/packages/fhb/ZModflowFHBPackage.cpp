/*
 * Keeps one list of boundary cells for the whole run and, beside it, concentrations per stress
 * period, and moves both between the model's store and memory. LoadData fills m_cells, periodData
 * and the settings; the display, the property table and the current-cell buffer work on these, and
 * SaveData writes them back. The transport sources and the concentration import read the stored
 * rows instead. FHBCellID joins a cell to its concentrations, so code that replaces cells must
 * also keep periodData.cell_conc in step, as PruneCellConcentrations and rebuildCellConcentrations
 * do.
 */
#include "core/packages/fhb/ZModflowFHBPackage.h"

#include "core/model/ConcentrationCells.h"
#include "core/app/XEnum.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ss.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/flow/ConstantHeadDryCheck.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/values/SettingsDocument.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString kFhbTable = QStringLiteral("ModelData");

// The weight lists of the settings record: a 32-bit count, then each weight's stored form.
QString encodedWeights(const QList<ZFHBVarWeight>& weights)
{
    QByteArray bytes;
    XDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << weights;
    return QString::fromLatin1(bytes.toBase64());
}

// An absent or empty attribute leaves the list as it is. An emptied list still encodes its zero
// count, so its text is not empty and reading it does clear the list.
void readWeights(const QXmlStreamAttributes& attributes, const char* name, QList<ZFHBVarWeight>& weights)
{
    const QStringRef text = attributes.value(QLatin1String(name));
    if (text.isEmpty())
        return;
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    XDataStream stream(bytes);
    QList<ZFHBVarWeight> read;
    stream >> read;
    // Data that breaks off gives an empty list, not the weights read up to that point.
    weights = stream.status() == QDataStream::Ok ? read : QList<ZFHBVarWeight>();
}

// The stored settings, in written order.
const SettingTable<ZModflowFHBPackage>& fhbSettings()
{
    // The table is built once, on first use, and serves both reading and writing. A member it does
    // not list, such as NBDTIM or NFLW, is neither written nor read through it.
    static const SettingTable<ZModflowFHBPackage> table{
        {"DataVersion", &ZModflowFHBPackage::settingsVersion},
        {"needtosave", &ZModflowFHBPackage::needtosave},
        {"IFHBSS", &ZModflowFHBPackage::IFHBSS},
        {"MultiplierBDTIM", &ZModflowFHBPackage::MultiplierBDTIM},
        {"MultiplierFlow", &ZModflowFHBPackage::MultiplierFlow},
        {"MultiplierFlowaux", &ZModflowFHBPackage::MultiplierFlowaux},
        {"MultiplierHead", &ZModflowFHBPackage::MultiplierHead},
        {"MultiplierHeadaux", &ZModflowFHBPackage::MultiplierHeadaux},
        {"BDTIM", &ZModflowFHBPackage::BDTIM},
        {"FlowVarWeight", &ZModflowFHBPackage::FlowVarWeight, encodedWeights, readWeights},
        {"HeadVarWeight", &ZModflowFHBPackage::HeadVarWeight, encodedWeights, readWeights},
    };
    return table;
}

}  // namespace

ZModflowFHBPackage::ZModflowFHBPackage(const PackageParts& parts, ZItemLink* item) : ZModflowFlowPackage(parts, item)
{
    setKindIdentity(PackageKind::FHB);
    recreateDisplay();  // the interface draws the cells of its kind's row, found by the type
    setColor0(QColor::fromRgb(9, 148, 255));
    setColor1(QColor::fromRgb(0, 0, 128));
    setColor2(QColor::fromRgb(0, 0, 128));
    m_fOpacity = 60;
    setCellDataVersion(kCurrentCellDataVersion);
    // One cell list serves all periods, hence the period -1 with which the cells are read and
    // written below.
    setPeriodDependent(false);
    setUnloadAfterDrawing(true);
    ownModify = true;
    createOperation = true;
    // The shapes' values appear when their dialogs first open.
    setShapeValueCount(0);
    joinModel();
}

ZModflowFHBPackage::~ZModflowFHBPackage()
{
    // The set's pointer would dangle once this package is gone; one that names another package is
    // left alone.
    if (packageSet().editingData == this)
        packageSet().editingData = nullptr;
    packageSet().forgetPackage(this);
}

// ---- Cells ----

QList<ZModflowFHBCell> ZModflowFHBPackage::GetCells(int, bool& found)
{
    QList<ZModflowFHBCell> cells;
    ReadCellsHeader(-1, found);
    if (!found)
        return cells;
    // The attributes have to be taken before skipCurrentElement, which moves the reader on to the
    // end element.
    readCells(-1, cells, [](QXmlStreamReader& reader, ZModflowFHBCell& cell) {
        cell.readXML(reader.attributes());
        reader.skipCurrentElement();
        return true;
    });
    // The stored indices may belong to a grid of another size, so they are computed again from the
    // cell's place. Without a discretization the stored ones stay.
    if (grid().discretization)
        for (ZModflowFHBCell& cell : cells)
            cell.placeInGrid(grid().GetNumberOfColumns(), grid().GetNumberOfRows());
    return cells;
}

bool ZModflowFHBPackage::SaveCells(int, const QList<ZModflowFHBCell>& cells)
{
    return writeCells(-1, cells, true);
}

bool ZModflowFHBPackage::insideGrid(const ZModflowFHBCell& cell) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    return grid().GetModelSize(ncol, nrow, nlay) && cell.Column >= 0 && cell.Column < ncol && cell.Row >= 0
           && cell.Row < nrow && cell.Layer >= 0 && cell.Layer < nlay;
}

// Works from the stored list and not from m_cells, so nothing has to be loaded first. A negative
// IBOUND counts here as well, whereas CountCellsOfType asks for a value above 0.
void ZModflowFHBPackage::noteSpecifiedHeads(ConstantHeadDryCheck& check)
{
    bool found = false;
    const QList<ZModflowFHBCell> cells = GetCells(-1, found);
    const QVector<double> ibound = iboundOf(cells);
    for (int i = 0; i < cells.size(); ++i)
        if (cells.at(i).mBDType == ZModflowFHBCell::SpecifiedHead && ibound.at(i) != 0.0)
            check.noteFhbCell(*this, cells.at(i).Layer, cells.at(i).Row, cells.at(i).Column);
}

QVector<double> ZModflowFHBPackage::iboundOf(const QList<ZModflowFHBCell>& cells) const
{
    QVector<double> ibound(cells.size(), 1.0);
    QMap<int, QList<double>> layers;
    for (int i = 0; i < cells.size(); ++i) {
        const ZModflowFHBCell& cell = cells.at(i);
        // Each layer's array is read once and kept for the layer's other cells. An empty result is
        // kept too, so a layer without an array is not asked for again.
        if (!layers.contains(cell.Layer)) {
            QList<double> values;
            ModelDataStore::readDoubleList(modelId(), kFhbTable, QStringLiteral("MDT_IBOUND"), cell.Layer, -1, -1,
                                            values);
            layers.insert(cell.Layer, values);
        }
        const QList<double>& values = layers[cell.Layer];
        const int index2D = cell.Row * grid().GetNumberOfColumns() + cell.Column;
        // The place is tested as well as the index, since a column past the edge would land in the
        // next row: with 10 columns, row 2, column 10 gives 30, which is row 3, column 0.
        if (insideGrid(cell) && index2D < values.size())
            ibound[i] = values.at(index2D);
    }
    return ibound;
}

// Counts in m_cells, so the data must be loaded first. Cells of a layer without a stored array
// count as active, because iboundOf gives them 1.
int ZModflowFHBPackage::CountCellsOfType(int boundaryType, bool stopAtFirst)
{
    const QVector<double> ibound = iboundOf(m_cells);
    int count = 0;
    for (int i = 0; i < m_cells.size(); ++i) {
        if (m_cells.at(i).mBDType != boundaryType || ibound.at(i) <= 0 || !insideGrid(m_cells.at(i)))
            continue;
        if (stopAtFirst)
            return 1;
        ++count;
    }
    return count;
}

void ZModflowFHBPackage::PruneCellConcentrations()
{
    // With nothing added, only the filter of the rebuild is left: an entry survives when a cell in
    // m_cells carries its key. Cells to be dropped must therefore leave the list before this call.
    rebuildCellConcentrations({});
}

// Built anew in key order: erasing and inserting entry by entry costs a search and a rebalance
// each, which over a layer of a large grid takes longer than the rest of an edit.
void ZModflowFHBPackage::rebuildCellConcentrations(const QList<ZModflowFHBCell>& added)
{
    using Entry = std::pair<QString, QList<double>>;
    QSet<QString> carried;
    carried.reserve(m_cells.size());
    for (const ZModflowFHBCell& cell : qAsConst(m_cells))
        carried.insert(cell.FHBCellID);
    std::vector<Entry> entries;
    entries.reserve(size_t(periodData.cell_conc.size() + added.size()));
    for (auto entry = periodData.cell_conc.cbegin(); entry != periodData.cell_conc.cend(); ++entry)
        if (carried.contains(entry.key()))
            entries.emplace_back(entry.key(), entry.value());
    // The entries up to here come out of the map in key order, so only the added ones need sorting
    // before the merge.
    const auto kept = std::ptrdiff_t(entries.size());
    for (const ZModflowFHBCell& cell : added)
        entries.emplace_back(cell.FHBCellID, cell.conc);
    // QString's order (UTF-16 code units), compared inline: keys differ within their first few.
    const auto byKey = [](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(a.first.utf16(), a.first.utf16() + a.first.size(), b.first.utf16(),
                                            b.first.utf16() + b.first.size());
    };
    std::sort(entries.begin() + kept, entries.end(), byKey);
    // The merge is stable, so of equal keys the added entry comes second: kept A, C with added B,
    // C gives A, B, C, C, and the second C overwrites the first.
    std::inplace_merge(entries.begin(), entries.begin() + kept, entries.end(), byKey);
    // In key order each entry goes at the end; of equal keys the last (an added cell's) stays.
    QMap<QString, QList<double>> rebuilt;
    for (const Entry& entry : entries)
        rebuilt.insert(rebuilt.cend(), entry.first, entry.second);
    periodData.cell_conc.swap(rebuilt);
}

// ---- Period data ----

QString ZModflowFHBPackage::periodDataName() const
{
    return key() + QStringLiteral("_periodData");
}

ZFHBPeriodData ZModflowFHBPackage::ReadPeriodData(int period, bool& found)
{
    ZFHBPeriodData data;
    QByteArray bytes;
    // When period 2 is the one in force at period 4, the row read is that of 2. A negative answer
    // means there is none, and the store is then not asked.
    const int effective = GetEffectivePeriod(period);
    found = effective >= 0
            && ModelDataStore::readByteArray(modelId(), kFhbTable, periodDataName(), -1, effective, -1, bytes);
    if (!found)
        return data;
    QXmlStreamReader reader(bytes);
    // This steps into the root. readXML looks for the next start element itself, so without this
    // line it would take the root for the period's element.
    reader.readNextStartElement();  // "Data"
    data.readXML(reader);
    return data;
}

bool ZModflowFHBPackage::SavePeriodData(int period)
{
    return SavePeriodData(period, periodData);
}

bool ZModflowFHBPackage::SavePeriodData(int period, const ZFHBPeriodData& data)
{
    SetPeriodStatus(period, 1, 1);
    const QByteArray bytes = SettingsDocument::write(QStringLiteral("Data"), [&](QXmlStreamWriter& writer) {
        RecordXml::write(writer, "DataVersion", cellDataVersion());
        data.writeXML(writer);
    });
    // The row goes under the given period and not the one in force there, so a period that relied
    // on an earlier one's concentrations gets a row of its own.
    return ModelDataStore::writeByteArray(modelId(), kFhbTable, periodDataName(), -1, period, -1, bytes);
}

// ---- Settings ----

bool ZModflowFHBPackage::ReadSettingsXML()
{
    // Reading again would overwrite settings edited in memory. A failed read leaves the flag
    // false, so the next call tries once more.
    if (m_settingsLoaded)
        return true;
    m_settingsLoaded = PackageFileSteps::readSettingsRecord(*this, [this](const QXmlStreamAttributes& a) {
        fhbSettings().read(a, *this);
    });
    return m_settingsLoaded;
}

bool ZModflowFHBPackage::WriteSettingsXML()
{
    return PackageFileSteps::writeSettingsRecord(*this, [this](QXmlStreamWriter& w) {
        fhbSettings().write(w, *this);
    });
}

// ---- Load and save ----

bool ZModflowFHBPackage::LoadData(int period, int layer, int, bool force, bool withPolygons)
{
    bool found = true;
    if (period != loadedPeriod() || force) {
        // Clearing has to come before the settings are read: it empties BDTIM and the weight lists
        // and resets m_settingsLoaded, without which ReadSettingsXML would return at once.
        ClearCurrentData();
        ReadSettingsXML();
        m_cells = GetCells(period, found);
        bool periodFound = false;
        periodData = ReadPeriodData(period, periodFound);
        // Records of older layouts are raised in memory; the next save stores them as they are now.
        if (!m_cells.isEmpty() && m_cells.constFirst().DataVersion < ZModflowFHBCell::kRecordVersion)
            for (ZModflowFHBCell& cell : m_cells)
                cell.DataVersion = ZModflowFHBCell::kRecordVersion;
        setLoadedPeriod(period);
        setDataLoaded(true);
    }
    RefreshDisplayCells(period);
    // Shapes are stored by layer and period, apart from the cells, so a change of layer alone
    // reads them and leaves the cells in memory as they are.
    if (withPolygons && layer >= 0 && (period != shapesPeriod() || layer != shapesLayer() || force)) {
        ZModflowUtility::getPolygonsFromDBXML(modelId(), kFhbTable, key() + QStringLiteral("_polygonsXML"), layer,
                                              period, -1, polygons);
        ZModflowUtility::getPolylinesFromDBXML(modelId(), kFhbTable, key() + QStringLiteral("_polylinesXML"), layer,
                                               period, -1, polylines, shapeValueCount());
        setShapesPeriod(period);
        setShapesLayer(layer);
    }
    return found;
}

// The cell list is stored whole whatever the period, while a negative period leaves the
// concentrations out and a negative layer the shapes. The result tells whether the cells and, with
// a layer given, the shapes were stored.
bool ZModflowFHBPackage::SaveData(int period, int layer, int)
{
    WriteSettingsXML();
    const bool cellsSaved = SaveCells(-1, m_cells);
    if (period >= 0)
        SavePeriodData(period);
    // After the period row, so that the stored settings carry the period's status.
    SetBasicSettingsXML();
    if (layer < 0 || !cellsSaved)
        return cellsSaved;
    return ZModflowUtility::savePolygonsToDBXML(modelId(), kFhbTable, key() + QStringLiteral("_polygonsXML"), layer,
                                                period, -1, polygons) &&
           ZModflowUtility::savePolylinesToDBXML(modelId(), kFhbTable, key() + QStringLiteral("_polylinesXML"), layer,
                                                 period, -1, polylines);
}

bool ZModflowFHBPackage::LoadPeriodData(int period)
{
    return LoadData(period, -1, -1, false, false);
}

void ZModflowFHBPackage::ClearCurrentData()
{
    BDTIM.clear();
    FlowVarWeight.clear();
    HeadVarWeight.clear();
    m_cells.clear();
    // The key -2 stands apart from the period numbers and from the -1 the cells are stored at, so
    // the next LoadData reads everything again.
    setLoadedKey(-2, -2, -2);
    m_settingsLoaded = false;
}

// ---- Current cell ----

double ZModflowFHBPackage::GetCurrentCellValue()
{
    const ModelGrid* modelGrid = &grid();
    m_currentCells.clear();
    for (const ZModflowFHBCell& cell : qAsConst(m_cells))
        if (cell.Layer == modelGrid->currentLayer && cell.Column == modelGrid->currentColumn && cell.Row == modelGrid->currentRow)
            m_currentCells.append(cell);
    return 0.0;
}

bool ZModflowFHBPackage::SetCurrentCellValue()
{
    const auto atCurrentCell = [this](const ZModflowFHBCell& cell) {
        return cell.Layer == grid().currentLayer && cell.Column == grid().currentColumn
               && cell.Row == grid().currentRow;
    };
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(), atCurrentCell), m_cells.end());
    // A key another cell still carries keeps its concentrations.
    PruneCellConcentrations();
    // Each cell is taken by value, so the buffer keeps its own places and keys and can be set onto
    // further grid cells.
    for (ZModflowFHBCell placed : qAsConst(m_currentCells)) {
        placed.Layer = grid().currentLayer;
        placed.Column = grid().currentColumn;
        placed.Row = grid().currentRow;
        placed.placeInGrid(grid().GetNumberOfColumns(), grid().GetNumberOfRows());
        // A cell is constructed here just for its new key. With the buffer's key, a second paste
        // would share its concentrations with the first.
        placed.FHBCellID = ZModflowFHBCell().FHBCellID;
        periodData.cell_conc.insert(placed.FHBCellID, placed.conc);
        m_cells.append(placed);
    }
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

void ZModflowFHBPackage::RefreshDisplayCells(int)
{
    m_displayCells.clear();
    for (const ZModflowFHBCell& cell : qAsConst(m_cells)) {
        if (cell.mBDType != ZModflowFHBCell::SpecifiedHead && cell.mBDType != ZModflowFHBCell::SpecifiedFlow)
            continue;
        ModflowCell shown;
        shown.Column = cell.Column;
        shown.Row = cell.Row;
        shown.Layer = cell.Layer;
        shown.values[0] = cell.mBDType == ZModflowFHBCell::SpecifiedFlow ? -1.0 : 2.0;
        m_displayCells.append(shown);
    }
}

// ---- Transport sources ----

int ZModflowFHBPackage::GetSinkSourceCount()
{
    bool found = false;
    return ReadCellsHeader(-1, found);
}

QList<ss> ZModflowFHBPackage::GetSinkSourceCells(ZModflowPackage*, int period)
{
    QList<ss> sources;
    if (!includesConcInTransportModel() || !Active)
        return sources;
    bool found = false;
    const QList<ZModflowFHBCell> cells = GetCells(-1, found);
    if (!found)
        return sources;
    const ZFHBPeriodData data = ReadPeriodData(period, found);
    if (!found)
        return sources;
    for (const ZModflowFHBCell& cell : cells) {
        ss source = sinkSourceAt(cell.Layer, cell.Row, cell.Column);
        // A key without an entry gives an empty list, which the loop below fills with NoValue. The
        // cell is still listed, and its source has a value in each species slot.
        source.conc = data.cell_conc.value(cell.FHBCellID);
        while (source.conc.size() < ModflowCell::MaximumSpecies)
            source.conc.append(ModflowCell::NoValue);
        sources.append(source);
    }
    return sources;
}

// ---- Property table ----

QList<CellPropertyRow> ZModflowFHBPackage::CellInfoRows(int index3D)
{
    int column = 0, row = 0, layer = 0;
    if (!inspectedCell(index3D, column, row, layer))
        return {};
    const int precision = displayPrecision();
    QList<CellPropertyRow> rows;
    rows << CellPropertyRow::unnamedHeader(layer, row, column);
    int instance = 0;
    for (const ZModflowFHBCell& cell : qAsConst(m_cells)) {
        if (cell.Layer != layer || cell.Row != row || cell.Column != column)
            continue;
        rows << CellPropertyRow::unnamedInstance(++instance);
        rows << ZModflowFHBCell::fields().propertyRows(cell, precision);
        // The series row is built here because its key depends on the boundary type. The key ties
        // it to the field with the same rowKey in ZModflowFHBCell::fields(); a cell of neither
        // type gets the row without a key.
        CellPropertyRow series{QString(), CellConcentrations::text(cell.var, 'G', precision), QString()};
        if (cell.mBDType == ZModflowFHBCell::SpecifiedFlow)
            series.fieldKey = ZModflowFHBCell::kFlowSeriesKey;
        else if (cell.mBDType == ZModflowFHBCell::SpecifiedHead)
            series.fieldKey = ZModflowFHBCell::kHeadSeriesKey;
        rows << series;
        // The concentrations come from the period data and not from cell.conc, because they change
        // by period while the cell is one for the whole run.
        QList<double> conc = periodData.cell_conc.value(cell.FHBCellID);
        while (conc.size() < ModflowCell::MaximumSpecies)
            conc.append(ModflowCell::NoValue);
        CellPropertyRow concentrations{QString(), CellConcentrations::text(conc, 'g', 6), QString()};
        concentrations.fieldKey = "conc";
        rows << concentrations;
    }
    if (instance == 0)
        rows << CellPropertyRow::unnamedNone();
    return rows;
}

namespace {

// The flow-and-head boundary cells, the same in every period; their concentrations belong to the
// period's data, keyed by each cell's own key, stored as the period's own when a source changed them.
class FlowHeadSourceCells : public ConcentrationCells
{
public:
    FlowHeadSourceCells(ZModflowFHBPackage& package, int period)
        : package(package), period(period)
    {
        // The object works on its own copies of the stored cells and period data. Changes reach
        // the store through store() and leave the package's m_cells and periodData as they were.
        bool found = false;
        cells = package.GetCells(-1, found);
        data = package.ReadPeriodData(period, found);
    }

protected:
    int count() const override { return cells.size(); }
    int cellIndex(int i) const override { return index3D(package.grid(), cells.at(i)); }
    // The subscript makes an empty entry for a key not yet present, which the caller can then
    // fill; heldConcentrations uses value() and leaves the map unchanged. Cells that share a key
    // share one list, so a change through one shows in the other.
    QList<double>& concentrations(int i) override { return data.cell_conc[cells.at(i).FHBCellID]; }
    QList<double> heldConcentrations(int i) const override { return data.cell_conc.value(cells.at(i).FHBCellID); }
    void store() override { package.SavePeriodData(period, data); }

private:
    // Held by reference, so the package must outlive this object.
    ZModflowFHBPackage& package;
    int period;
    QList<ZModflowFHBCell> cells;
    ZFHBPeriodData data;
};

}  // namespace

std::unique_ptr<ConcentrationCells> ZModflowFHBPackage::concentrationCells(int period)
{
    return std::make_unique<FlowHeadSourceCells>(*this, period);
}
