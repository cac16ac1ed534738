/*
 * Keeps the reservoir package's cells, reservoirs and settings, moves them between memory and
 * storage and offers them to the matrix view, the map and the concentration import. Saving writes
 * a settings document with the counts and reservoirs beside the cells; loading reads that document
 * first, because its cell version decides where the cells are found. Cells and polygons are stored
 * under period -1, while a loaded period of -2 means that nothing is held and makes LoadData read
 * again. Saving takes settings and reservoirs from the members, so these must be current before
 * cells are stored.
 */
#include "core/packages/res/ZModflowRESPackage.h"

#include "core/model/ConcentrationCells.h"
#include "core/packages/base/RecordFieldTable.h"

#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/values/SettingsDocument.h"

#include <QSet>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kReservoirTable = QStringLiteral("ModelData");

// The data tools' key of a variable (the matrix view's arrays).
QString variableKey(int variable)
{
    return QString::fromLatin1(ZModflowRESCell::fields().valueField(variable)->variableKey());
}

// The next child element of the open element, positioned on its start; false at the end.
bool nextChild(QXmlStreamReader& reader)
{
    return reader.readNextStartElement();
}

// The stored settings, in written order; the cell and reservoir counts follow them.
const SettingTable<ZModflowRESPackage>& resSettings()
{
    static const SettingTable<ZModflowRESPackage> table{
        {"CellDataVersion", &ZModflowRESPackage::cellDataVersion, &ZModflowRESPackage::setCellDataVersion},
        {"NRESOP", &ZModflowRESPackage::NRESOP},
        {"TimeSeries", &ZModflowRESPackage::TimeSeries},
    };
    return table;
}

const char* const kCellCount = "numberofCells";
// Both names stand in stored rows: under another spelling the count would fall back to 0 and the
// stored reservoirs would not be read.
const char* const kReservoirCount = "numberofReservoirs";

}  // namespace

ZModflowRESPackage::ZModflowRESPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowFlowPackage(parts, item), RecordDataExchange(this)
{
    setKindIdentity(PackageKind::RES);
    setAllColors(QColor::fromRgba(0xff0000ff));
    m_fOpacity = 90;
    setShapeValueCount(kValuesPerCell);
    setUnloadAfterDrawing(true);
    ownModify = true;
    createOperation = true;
    setPrintFlagDependent(true);
    setCellDataVersion(kCurrentCellDataVersion);
    setPeriodDependent(false);
    joinModel();
    setTwoDimensional(true);
}

ZModflowRESPackage::~ZModflowRESPackage()
{
    // The shared package set must not keep a pointer to a destroyed package.
    if (packageSet().editingData == this)
        packageSet().editingData = nullptr;
    packageSet().forgetPackage(this);
}

ZObjectData::KeyLabelList ZModflowRESPackage::getVariables(int, int, int)
{
    return ZModflowRESCell::fields().variables();
}

const char* ZModflowRESPackage::variableField(const QString& variableKey) const
{
    return ZModflowRESCell::fields().variableField(variableKey);
}

QMap<QString, QList<double>> ZModflowRESPackage::GetDataMap() const
{
    QMap<QString, QList<double>> map;
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return map;
    for (int variable = 0; variable < kVariableCount; ++variable) {
        QList<double> values = QVector<double>(ncol * nrow, 0.0).toList();
        // A separate flag is needed because 0 is also a real value; with it the first cell at a
        // place wins. With 10 columns, row 2 and column 3 give entry 23.
        QVector<bool> taken(ncol * nrow, false);
        for (const ZModflowRESCell& cell : m_cells) {
            if (cell.Layer != grid().currentLayer || cell.Column < 0 || cell.Column >= ncol || cell.Row < 0
                || cell.Row >= nrow || taken.at(cell.Column + cell.Row * ncol))
                continue;
            taken[cell.Column + cell.Row * ncol] = true;
            values[cell.Column + cell.Row * ncol] = variableOf(cell, variable);
        }
        map.insert(variableKey(variable), values);
    }
    return map;
}

void ZModflowRESPackage::SetDataMap(const QMap<QString, QList<double>>& map)
{
    // The present arrays are the reference: only entries that differ from them are written, so
    // untouched values never pass through setVariable. Without a grid size the map is empty and
    // nothing is done.
    const QMap<QString, QList<double>> shown = GetDataMap();
    if (shown.isEmpty())
        return;
    const int ncol = grid().GetNumberOfColumns();
    bool changed = false;
    for (int variable = 0; variable < kVariableCount; ++variable) {
        const QString key = variableKey(variable);
        const QList<double> before = shown.value(key);
        const QList<double> after = map.value(key);
        if (after.size() != before.size())
            continue;
        QSet<int> written;
        for (ZModflowRESCell& cell : m_cells) {
            const int index = cell.Column + cell.Row * ncol;
            if (cell.Layer != grid().currentLayer || index < 0 || index >= after.size() || written.contains(index))
                continue;
            // Recorded even when the value is unchanged, so a second cell at the same place never
            // takes the edit meant for the first.
            written.insert(index);
            if (after.at(index) != before.at(index)) {
                setVariable(cell, variable, after.at(index));
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    setModifiedFlags();
    RefreshDisplayCells(grid().currentStressPeriod);
}

// ---- Storage ----

bool ZModflowRESPackage::SaveData(int, int, int)
{
    SetBasicSettingsXML();
    // Both saves run before their results are combined; joining the calls with && would leave the
    // polygons unsaved after a failed cell save.
    const bool cellsSaved = SaveCellsToDatabase(-1, m_cells);
    const bool polygonsSaved = ZModflowUtility::savePolygonsToDBXML(
        modelId(), kReservoirTable, key() + QStringLiteral("_polygonsXML"), -1, -1, -1, polygons);
    return cellsSaved && polygonsSaved;
}

bool ZModflowRESPackage::LoadData(int, int, int, bool force, bool withPolygons)
{
    if (withPolygons && (shapesPeriod() == -2 || force)) {
        ZModflowUtility::getPolygonsFromDBXML(modelId(), kReservoirTable, key() + QStringLiteral("_polygonsXML"), -1,
                                              -1, -1, polygons);
        setShapesPeriod(-1);
        setShapesLayer(-1);
    }
    if (loadedPeriod() == -2 || force) {
        // This sets the loaded key to -2, so the key is set to -1 only afterwards. Later calls
        // without force then keep the cells in memory, unsaved edits included, and only rebuild
        // the display cells.
        ClearCurrentData();
        const bool loaded = LoadCellsFromDatabase();
        RefreshDisplayCells(-1);
        setLoadedKey(-1, -1, -1);
        setDataLoaded(true);
        return loaded;
    }
    RefreshDisplayCells(-1);
    return true;
}

bool ZModflowRESPackage::LoadPeriodData(int period)
{
    if (!HasPeriodData(period))
        return false;
    ClearCurrentData();
    LoadCellsFromDatabase();
    return true;
}

void ZModflowRESPackage::InitializeData()
{
    ZModflowFlowPackage::InitializeData();
    ZModflowUtility::savePolygonsToDBXML(modelId(), kReservoirTable, key() + QStringLiteral("_polygonsXML"), -1, -1, -1,
                                         polygons);
}

void ZModflowRESPackage::ClearCurrentData()
{
    // NRESOP and TimeSeries are not cleared; loading overwrites them where the stored row holds
    // them.
    m_cells.clear();
    m_reservoirs.clear();
    setLoadedKey(-2, -2, -2);
}

QByteArray ZModflowRESPackage::settingsDocument(int cellCount) const
{
    // Attributes come first, as QXmlStreamWriter takes them only before the element's first child.
    // cellCount is the length of the list being stored, which need not be m_cells.
    return SettingsDocument::write(QStringLiteral("Package"), [&](QXmlStreamWriter& writer) {
        resSettings().write(writer, *this);
        RecordXml::write(writer, kCellCount, cellCount);
        RecordXml::write(writer, kReservoirCount, int(m_reservoirs.size()));
        for (const Reservoir& reservoir : m_reservoirs)
            reservoir.writeXML(writer);
    });
}

bool ZModflowRESPackage::writeCellsHeader(int period, int count)
{
    return writeCellsRow(period, cellsHeaderName(), settingsDocument(count));
}

// The base reads the version; the count is this header's own attribute.
int ZModflowRESPackage::ReadCellsHeader(int period, bool& found)
{
    ZModflowFlowPackage::ReadCellsHeader(period, found);
    if (!found)
        return 0;
    QXmlStreamReader reader(readCellsHeaderDocument(period));
    reader.readNextStartElement();
    return fromBase64Value(reader.attributes().value(QLatin1String(kCellCount)).toString(), 0);
}

bool ZModflowRESPackage::SaveCellsToDatabase(int, const QList<ZModflowRESCell>& cells)
{
    return writeCells(-1, cells, true);
}

bool ZModflowRESPackage::LoadCellsFromDatabase()
{
    m_cells.clear();
    m_reservoirs.clear();
    bool found = false;
    ReadCellsHeader(-1, found);
    if (!found)
        return false;
    // The document must be read first: it sets the version by which readStoredCells picks the
    // format. If it fails, the cell rows are not tried.
    const bool loaded = readSettingsDocument(readCellsHeaderDocument(-1)) && readStoredCells();
    // Runs after a failure too, so that the cells that could be read get indices for the present
    // grid.
    updateCellIndices();
    return loaded;
}

// The settings, then the cells of a version 1.0 row (kept in the document) and the reservoirs.
bool ZModflowRESPackage::readSettingsDocument(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement())
        return false;
    const QXmlStreamAttributes attributes = reader.attributes();
    resSettings().read(attributes, *this);
    const int cellCount = fromBase64Value(attributes.value(QLatin1String(kCellCount)).toString(), 0);
    const int reservoirCount = fromBase64Value(attributes.value(QLatin1String(kReservoirCount)).toString(), 0);
    // Only version 1.0 has cell elements, and they stand before the reservoirs. Later rows still
    // carry a cell count, so without this test their Reservoir elements would be read as cells.
    if (qFuzzyCompare(cellDataVersion(), 1.0)) {
        for (int i = 0; i < cellCount && nextChild(reader); ++i) {
            ZModflowRESCell cell;
            cell.readXML(reader.attributes());
            // A shorter stored list is filled up to one entry per species slot, the added ones
            // marked as not given.
            while (cell.conc.size() < ModflowCell::MaximumSpecies)
                cell.conc.append(ModflowCell::NoValue);
            m_cells.append(cell);
            // Moves to the element's end; otherwise the next nextChild would look for children
            // inside this cell.
            reader.skipCurrentElement();
        }
    }
    for (int i = 0; i < reservoirCount && nextChild(reader); ++i) {
        Reservoir reservoir;
        reservoir.readXML(reader.attributes());
        m_reservoirs.append(reservoir);
        reader.skipCurrentElement();
    }
    // A count larger than the elements present just ends its loop early; only an XML error makes
    // the result false.
    return !reader.hasError();
}

// The cell rows of formats 2.0 (one row) and 2.1 (chunks, counted first; a chunk that does not
// decode is left out and the others still read).
bool ZModflowRESPackage::readStoredCells()
{
    if (qFuzzyCompare(cellDataVersion(), 1.0))
        return true;
    if (qFuzzyCompare(cellDataVersion(), 2.0))
        return decodeCellsInto(cellsSingleRowName());
    bool intact = true;
    const int chunks = countCellChunks(-1);
    // The call stands left of && so that it runs for every chunk, even after one has failed.
    for (int chunk = 0; chunk < chunks; ++chunk)
        intact = decodeCellsInto(cellsChunkName(chunk)) && intact;
    return intact;
}

bool ZModflowRESPackage::decodeCellsInto(const QString& rowName)
{
    return decodeCellsRow(-1, rowName, [this](XDataStream& stream) {
        readAppending(stream, m_cells);
        return stream.status() == QDataStream::Ok;
    });
}

void ZModflowRESPackage::updateCellIndices()
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return;
    for (ZModflowRESCell& cell : m_cells) {
        // Indices are zero-based: with 10 columns and 5 rows, layer 1, row 2, column 3 gives 23
        // within the layer and 73 in the grid.
        cell.cellindex2D = cell.Row * ncol + cell.Column;
        cell.cellindex3D = cell.cellindex2D + cell.Layer * ncol * nrow;
    }
}

void ZModflowRESPackage::RefreshDisplayCells(int)
{
    m_displayCells.clear();
    if (NRESOP < 0 || NRESOP > 2)
        return;
    for (const ZModflowRESCell& cell : qAsConst(m_cells)) {
        if (cell.IRES <= 0)
            continue;
        ModflowCell shown;
        shown.Column = cell.Column;
        shown.Row = cell.Row;
        // IRESL counts layers from 1 and the drawn layer from 0, so IRESL 3 is drawn in layer 2.
        // Option 0 sets no layer here and keeps ModflowCell's initial one.
        if (NRESOP == 1)
            shown.Layer = grid().discretization
                              ? grid().discretization->GetTopActiveLayer(cell.Column, cell.Row, false)
                              : 0;
        else if (NRESOP == 2)
            shown.Layer = cell.IRESL - 1;
        shown.values[0] = cell.IRES;
        m_displayCells.append(shown);
    }
}

namespace {

// The reservoir cells, the same in every period.
class ReservoirSourceCells : public ConcentrationCells
{
public:
    // Works on a copy of the stored cells, so edits the package has not saved are not part of it.
    explicit ReservoirSourceCells(ZModflowRESPackage& package)
        : package(package), cells(package.readStoredData().cells)
    {
    }

    bool sameInEveryPeriod() const override { return true; }

protected:
    int count() const override { return cells.size(); }
    int cellIndex(int i) const override { return index3D(package.grid(), cells.at(i)); }
    QList<double>& concentrations(int i) override { return cells[i].conc; }
    QList<double> heldConcentrations(int i) const override { return cells.at(i).conc; }
    // Saving also writes the package's settings and reservoirs, so the first load puts the stored
    // ones in place; the last load brings the new concentrations into m_cells.
    void store() override
    {
        package.LoadCellsFromDatabase();
        package.SaveCellsToDatabase(-1, cells);
        package.LoadCellsFromDatabase();
    }

private:
    ZModflowRESPackage& package;
    QList<ZModflowRESCell> cells;
};

}  // namespace

std::unique_ptr<ConcentrationCells> ZModflowRESPackage::concentrationCells(int /*period*/)
{
    // The result holds a reference to this package and must not outlive it.
    return std::make_unique<ReservoirSourceCells>(*this);
}
